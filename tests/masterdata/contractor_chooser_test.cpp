#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

#include "contractortest.h"
#include "tfkontrahenciprompt.h"
#include "typing.h"

namespace {

// The chooser over the contractors of the test, with the main window's list beside it.
class ContractorChooser : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        addKind(101, "Hurtownia");
        addKind(102, "Detal");
        addContractor(10, "Alfa Druk", "101, 'Łódź', 'PL-123'", "RDKON, MIASTO, NIP");
        addContractor(11, "alfabet", "102, 'Kraków', 'pl-999'", "RDKON, MIASTO, NIP");
        addContractor(12, "Bar \"Pod Dębem\" O'Neill", "101, 'Łomża', '555'", "RDKON, MIASTO, NIP");
        addContractor(13, "100% Jakości_", "NULL, 'ŁÓDŹ', '1234567890123'", "RDKON, MIASTO, NIP");
        showList();
    }

    QLineEdit* filter(const char* name) {
        return chooser.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    LookupCombo* kindFilter() { return chooser.findChild<LookupCombo*>("filtrRDKON"); }
    QTableView* chooserGrid() { return chooser.grid(); }

    // Opens the chooser with the preset key, runs the action on it, and gives whether
    // a contractor was chosen.
    bool choose(qint64 preset, std::function<void()> action) {
        ModalWatchdog watchdog;
        whenModalShows([action](QWidget*) { action(); });
        const bool chosen = chooser.choose(preset);
        EXPECT_FALSE(watchdog.fired) << "the chooser was left open";
        return chosen;
    }
    // The names the chooser lists, top to bottom.
    QStringList listed() {
        QStringList shown;
        QAbstractItemModel* m = chooserGrid()->model();
        while (m->canFetchMore({})) m->fetchMore({});
        for (int row = 0; row < m->rowCount(); ++row) shown << m->index(row, 1).data().toString();
        return shown;
    }
    // Types into a filter field and presses Enter, as a person narrows the list.
    void typeAndEnter(const char* name, const QString& text) {
        QLineEdit* field = filter(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeText(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void escape() { QTest::keyClick(chooserGrid(), Qt::Key_Escape); }

    TfKontrahenciPrompt chooser{dataModule};
};

TEST_F(ContractorChooser, ShowsItsFiltersAndTheContractorsWithoutTheOwnCompany) {
    QStringList shown;
    choose(0, [&] {
        shown = listed();
        escape();
    });
    EXPECT_EQ(chooser.windowTitle(), "Wybierz kontrahenta");
    EXPECT_EQ(chooser.findChild<QLabel*>("heading")->text(), "Wybierz kontrahenta");
    // Without a character set the server sorts by the bytes.
    EXPECT_EQ(shown,
              QStringList({"100% Jakości_", "Alfa Druk", "Bar \"Pod Dębem\" O'Neill", "alfabet"}));
    struct Control {
        const char* name;
        QString label;
        QString hint;
        int maxLength;
    };
    QHash<QWidget*, QString> labels;
    for (QLabel* label : chooser.findChildren<QLabel*>())
        if (label->buddy()) labels.insert(label->buddy(), label->text());
    for (const Control& c : {Control{"filtrNAZWA", "Nazwa", "Nazwa kontrahenta", 254},
                             Control{"filtrNIP", "NIP", "Numer NIP", 13},
                             Control{"filtrMIASTO", "Miasto", "Miasto", 10}}) {
        ASSERT_NE(filter(c.name), nullptr) << c.name;
        EXPECT_EQ(labels.value(filter(c.name)), c.label);
        EXPECT_EQ(filter(c.name)->accessibleName(), c.label);
        EXPECT_EQ(filter(c.name)->toolTip(), c.hint);
        EXPECT_EQ(filter(c.name)->maxLength(), c.maxLength);
    }
    EXPECT_EQ(labels.value(kindFilter()), "Rodzaj kontr.");
    EXPECT_EQ(kindFilter()->toolTip(), "Rodzaj kontrahenta");
    const auto button = [this](const char* name) {
        return chooser.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(button("SBSzukaj")->text(), "&Szukaj");
    EXPECT_EQ(button("SBSzukaj")->toolTip(), "Szukaj kontrahenta wg podanego filtra");
    EXPECT_EQ(button("SBZapisz")->text(), "&Zapisz");
    EXPECT_EQ(button("SBZapisz")->toolTip(), "Zapisz zmiany");
    EXPECT_EQ(button("SBAnuluj")->text(), "&Anuluj");
    EXPECT_EQ(button("SBAnuluj")->toolTip(), "Anuluj zmiany");
    EXPECT_EQ(chooser.findChild<QToolButton*>("SBBrakRodzaju")->toolTip(),
              "Nie wskazuj żadnego rodzaju");

    EXPECT_EQ(chooserGrid()->objectName(), "firmsGrid");
    EXPECT_EQ(TfKontrahenciPrompt::kGridLayoutName, "firmsGridfKontrahenciPrompt");
    QAbstractItemModel* m = chooserGrid()->model();
    ASSERT_EQ(m->columnCount(), 9);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "!");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Nazwa firmy");
    // The mark is centred but not red in the chooser.
    EXPECT_FALSE(m->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(chooserGrid()->horizontalHeader()->sectionsMovable());
    expectNoReport();
}

// The typed text reaches the server only as a parameter: quotation marks are plain
// characters, while "%" and "_" keep their meaning of any text and any one character.
// Only a-z are folded to capitals in the name and town filters; the tax number is
// compared as typed.
struct FilterCase {
    const char* name;
    const char* field;
    QString typed;
    QStringList listed;
};

void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.name;
}

class ChooserFilter : public ContractorChooser, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ChooserFilter, NarrowsTheListAsTyped) {
    const FilterCase& c = GetParam();
    QStringList shown;
    choose(0, [&] {
        typeAndEnter(c.field, c.typed);
        shown = listed();
        escape();
    });
    EXPECT_EQ(shown, c.listed);
    expectNoReport();
}

const char* const kName = "filtrNAZWA";
const char* const kNip = "filtrNIP";
const char* const kTown = "filtrMIASTO";
const QString kBar = QStringLiteral("Bar \"Pod Dębem\" O'Neill");
const QString kHundred = QStringLiteral("100% Jakości_");

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserFilter,
    ::testing::Values(
        FilterCase{"NameAnywhereAnyAsciiCase", kName, "LFA", {"Alfa Druk", "alfabet"}},
        FilterCase{"NameLowerFindsUpper", kName, "druk", {"Alfa Druk"}},
        FilterCase{"DoubleQuote", kName, "\"pod", {kBar}},
        FilterCase{"SingleQuote", kName, "o'neill", {kBar}},
        FilterCase{"QuotesAroundAnOr", kName, "' OR '1'='1", {}},
        FilterCase{"PolishLetterSameCase", kName, "dęb", {kBar}},
        FilterCase{"PolishLetterOtherCase", kName, "DĘB", {}},
        FilterCase{"PolishLetterLowerFindsOnlyLower", kName, "ści", {kHundred}},
        FilterCase{"PercentIsAnyText", kName, "0%J", {kHundred}},
        FilterCase{
            "PercentAloneIsEverything", kName, "%", {kHundred, "Alfa Druk", kBar, "alfabet"}},
        FilterCase{"UnderscoreIsAnyOneCharacter", kName, "a_d", {"Alfa Druk"}},
        FilterCase{"BlanksAreNoFilter", kName, "   ", {kHundred, "Alfa Druk", kBar, "alfabet"}},
        FilterCase{"TownPolishCapitals", kTown, "ŁÓDŹ", {kHundred}},
        FilterCase{"TownPolishMixed", kTown, "Łódź", {"Alfa Druk"}},
        FilterCase{"TownAsciiFolded", kTown, "KRAK", {"alfabet"}},
        FilterCase{"TownFirstLetterOfThree", kTown, "Ł", {kHundred, "Alfa Druk", kBar}},
        FilterCase{"NipIsCaseSensitive", kNip, "pl", {"alfabet"}},
        // As long as the fields allow: the patterns are longer than the columns.
        FilterCase{"NipFullLength", kNip, "1234567890123", {kHundred}},
        FilterCase{"NipOneShort", kNip, "234567890123", {kHundred}},
        FilterCase{"NameFullLength", kName, QString(254, QLatin1Char('a')), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorChooser, TheKindFilterAndItsClearButton) {
    QStringList byKind, afterClear;
    QString remembered;
    choose(0, [&] {
        LookupCombo* kind = kindFilter();
        kind->setFocus();
        kind->setCurrentIndex(kind->findText("Hurtownia"));
        // Enter with the list closed applies the kind.
        QTest::keyClick(kind, Qt::Key_Return);
        byKind = listed();
        remembered = dataModule.firmsFilter.kind;
        chooser.findChild<QToolButton*>("SBBrakRodzaju")->click();
        afterClear = listed();
        escape();
    });
    EXPECT_EQ(byKind, QStringList({"Alfa Druk", kBar}));
    EXPECT_EQ(remembered, "101");
    EXPECT_EQ(afterClear, QStringList({kHundred, "Alfa Druk", kBar, "alfabet"}));
    EXPECT_TRUE(kindFilter()->currentText().isEmpty());
}

TEST_F(ContractorChooser, FiltersCombineAndLeavingAFieldAppliesIt) {
    QStringList shown;
    choose(0, [&] {
        LookupCombo* kind = kindFilter();
        kind->setCurrentIndex(kind->findText("Hurtownia"));
        filter(kTown)->setFocus();
        typeText(filter(kTown), QStringLiteral("Ł"));
        // Tab leaves the town field for the search button.
        QTest::keyClick(filter(kTown), Qt::Key_Tab);
        shown = listed();
        escape();
    });
    EXPECT_EQ(shown, QStringList({"Alfa Druk", kBar}));
}

// Choosing takes the current row's key; an empty list offers nothing to choose and the
// window stays open.
struct ChoiceCase {
    const char* name;
    std::function<void(TfKontrahenciPrompt&)> act;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class ChooserChoice : public ContractorChooser, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChooserChoice, TakesTheCurrentContractor) {
    const bool chosen = choose(0, [this] {
        ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFFirms, "IDFIRMY", 11));
        GetParam().act(chooser);
    });
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(chooser.chosen());
    EXPECT_EQ(chooser.resultKey(), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChooserChoice,
    ::testing::Values(
        ChoiceCase{"Zapisz",
                   [](TfKontrahenciPrompt& c) {
                       QTest::mouseClick(c.findChild<QPushButton*>("SBZapisz"), Qt::LeftButton);
                   }},
        ChoiceCase{"EnterInTheGrid",
                   [](TfKontrahenciPrompt& c) { QTest::keyClick(c.grid(), Qt::Key_Return); }},
        ChoiceCase{"DoubleClick",
                   [](TfKontrahenciPrompt& c) {
                       // As a mouse does it: the list acts on a double
                       // click only where the press was.
                       QTableView* view = c.grid();
                       QWidget* port = view->viewport();
                       const QPoint at = view->visualRect(view->currentIndex()).center();
                       QTest::mouseClick(port, Qt::LeftButton, {}, at);
                       QTest::mousePress(port, Qt::LeftButton, {}, at);
                       QTest::mouseDClick(port, Qt::LeftButton, {}, at);
                       QTest::mouseRelease(port, Qt::LeftButton, {}, at);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorChooser, ChoosingFromAnEmptyListDoesNothing) {
    bool stayedOpen = false;
    const bool chosen = choose(12, [&] {
        typeAndEnter(kName, QStringLiteral("nikt"));
        QTest::keyClick(chooserGrid(), Qt::Key_Return);
        QTest::mouseClick(chooser.findChild<QPushButton*>("SBZapisz"), Qt::LeftButton);
        stayedOpen = chooser.isVisible();
        escape();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(chooser.resultKey(), 12) << "the preset stands";
}

TEST_F(ContractorChooser, CancellingChoosesNothingHoweverItIsDone) {
    const QList<std::function<void()>> cancels = {
        [this] { QTest::keyClick(filter(kName), Qt::Key_Escape); },
        [this] { QTest::keyClick(kindFilter(), Qt::Key_Escape); },
        [this] { QTest::keyClick(chooserGrid(), Qt::Key_Escape); },
        [this] { chooser.findChild<QPushButton*>("SBAnuluj")->click(); },
        [this] { chooser.close(); },
    };
    for (int n = 0; n < cancels.size(); ++n) {
        // A choice made last time must not count for this one.
        choose(0, [this] { QTest::keyClick(chooserGrid(), Qt::Key_Return); });
        ASSERT_TRUE(chooser.chosen());
        EXPECT_FALSE(choose(10, cancels[n])) << n;
    }
}

TEST_F(ContractorChooser, OpensOnThePresetContractorOrAtTheTop) {
    qint64 current = 0;
    choose(11, [&] {
        current = currentKey();
        escape();
    });
    EXPECT_EQ(current, 11);
    choose(0, [&] {
        current = currentKey();
        escape();
    });
    EXPECT_EQ(current, 13);
    // A preset that the filters keep out: the top of what is listed.
    filter(kName)->setText(QStringLiteral("alf"));
    choose(12, [&] {
        current = currentKey();
        escape();
    });
    EXPECT_EQ(current, 10);
}

// The filters hold only while the chooser is open: the main window's list, sharing the
// data set, shows everyone again, however the chooser was closed - also from a field
// whose text was changed and never applied. The fields keep their texts and kind for the
// next opening, where they apply at once.
TEST_F(ContractorChooser, ItsFiltersEndWithItButItsFieldsKeepTheirTexts) {
    const QStringList everyone{kHundred, "Alfa Druk", kBar, "alfabet"};
    choose(0, [&] {
        LookupCombo* kind = kindFilter();
        kind->setCurrentIndex(kind->findText("Hurtownia"));
        typeAndEnter(kName, QStringLiteral("alf"));
        // Active, so that closing takes the focus out of the town field.
        chooser.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
        filter(kTown)->setFocus();
        typeText(filter(kTown), QStringLiteral("x"));
        QTest::keyClick(filter(kTown), Qt::Key_Escape);
    });
    EXPECT_EQ(names(), everyone);
    EXPECT_TRUE(dataModule.firmsFilter.name.isEmpty());
    EXPECT_TRUE(dataModule.firmsFilter.kind.isEmpty());
    EXPECT_TRUE(dataModule.firmsFilter.town.isEmpty());

    QStringList reopened;
    choose(0, [&] {
        reopened = listed();
        escape();
    });
    EXPECT_EQ(kindFilter()->currentText(), "Hurtownia");
    EXPECT_EQ(filter(kName)->text(), "alf");
    EXPECT_EQ(reopened, QStringList{});  // Hurtownia, "alf" and "x" together: nobody
    EXPECT_EQ(names(), everyone);
}

TEST_F(ContractorChooser, ATitleClickSortsTheFilteredListAndTheSharedState) {
    QStringList sorted;
    choose(0, [&] {
        typeAndEnter(kName, QStringLiteral("a"));
        clickColumnTitle(chooserGrid()->horizontalHeader(), 4);  // Miasto
        sorted = listed();
        escape();
    });
    // Compared by their Windows-1250 bytes: "Ł" after "K", "o" before "Ó" before "ó".
    const QStringList byTown{"alfabet", kBar, kHundred, "Alfa Druk"};
    EXPECT_EQ(sorted, byTown);
    const TqueryParam& state = dataModule.queryParam(ListId::Firms);
    EXPECT_EQ(state.sortColumn, "MIASTO");
    EXPECT_TRUE(state.ascending);
    // The main list follows the shared sort, and marks it when shown again.
    showList();
    EXPECT_EQ(names(), byTown);
    EXPECT_EQ(model.sortMark(), "MIASTO");
}

}  // namespace
