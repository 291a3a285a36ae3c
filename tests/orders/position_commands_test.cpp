// The commands of the order editor's positions tab as the user reaches them: the keys and
// the double click of the list, the buttons and popup entries in an edit and in a preview
// of the order, sorting by a column title, and Escape closing the editor.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>

#include "positionstest.h"
#include "unbuiltcommands.h"
#include "wiringfaults.h"

namespace {

class PositionCommands : public PositionsTest {
protected:
    // The printout and the export of the list are not built; these tests hold for their
    // buttons and entries once they are. unbuilt_commands_test.cpp checks them off now.
    UnbuiltCommandsOverride everythingBuilt;

    void SetUp() override {
        PositionsTest::SetUp();
        addPosition(5, 1, 3, "Projekt");
        showOrders(1);
        positions->setPrint([this] { ++printed; });
    }
    // The step acts on the editor open on order 1, its positions tab shown and the focus in
    // the list; the editor is closed afterwards unless the step closed it.
    void onPositionsTab(const std::function<void(TfZlecenia&)>& step) {
        onEditor({[this, step](TfZlecenia& e) {
            e.showTab(TfZlecenia::Tab::Positions);
            grid()->setFocus();
            step(e);
            if (e.isVisible()) click("SBAnuluj");
        }});
    }
    QAction* entry(const char* name) {
        auto* found = editor->listTab(TfZlecenia::ListTab::Positions)
                          .popup->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList names() {
        QStringList shown;
        for (int row = 0; row < gridModel()->rowCount(); ++row) shown << this->shown(row, 2);
        return shown;
    }

    int printed = 0;
};

// Typed into the window opened by Insert and saved by Enter, the position is in the list;
// Escape in the list then closes the editor without its own fields.
TEST_F(PositionCommands, PositionAddedThroughTheKeysIsListedAndStaysAfterEscape) {
    onEditor({[this](TfZlecenia& e) {
        type("fNRDOKUMENTU", "FV 9");
        e.showTab(TfZlecenia::Tab::Positions);
        grid()->setFocus();
        onPosition({[this](TfPozycje&) {
            typeInto("fNAZWA", "Oprawa");
            typeInto("fLP", "2");
            typeInto("fILOSC", "4");
            typeInto("fNETTO", "50");
            pressIn("fNETTO", Qt::Key_Return);
        }});
        QTest::keyClick(grid(), Qt::Key_Insert);
        EXPECT_EQ(names(), (QStringList{"Oprawa", "Projekt"}));
        EXPECT_EQ(grid()->currentIndex().row(), 0);
        EXPECT_EQ(shown(0, 0), QStringLiteral("2"));
        EXPECT_EQ(shown(0, 9), QStringLiteral("50,00"));
        EXPECT_EQ(shown(0, 10), QStringLiteral("4,00"));
        QTest::keyClick(grid(), Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
    }});
    operations->EditOrder();
    EXPECT_FALSE(editor->confirmed());
    expectNoReport();
    EXPECT_EQ(storedOrder(1).nrDokumentu, QString());
    EXPECT_EQ(positionCount("IDZLECENIA = 1 AND NAZWA = 'Oprawa' AND LP = 2 AND ILOSC = 4 AND "
                            "NETTO = 50 AND VAT = 0 AND BRUTTO = 50 AND STATP = 8"),
              1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool doubleClick;
    // What the position window showed (nullptr: it was not shown) and whether it could save.
    const char* windowName;
    bool saveShown;
    int positionsAfter;  // Enter in the window saves what it shows
    bool asked;
    int printed;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ListKeys : public PositionCommands, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListKeys, RunTheirCommandOnThePositionsTabOnly) {
    const KeyCase& c = GetParam();
    ShowCounter shows(window.get());
    QString windowName;
    bool saveShown = false;
    if (c.asked) messages.answerNext(false);
    onPositionsTab([&](TfZlecenia& e) {
        // Elsewhere in the editor the list's keys are silent.
        e.showTab(TfZlecenia::Tab::Details);
        QTabBar* tabs = e.findChild<QTabBar*>();
        tabs->setFocus();
        if (!c.doubleClick) QTest::keyClick(tabs, c.key, c.modifiers);
        EXPECT_EQ(shows.shown, 0);
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(printed, 0);

        e.showTab(TfZlecenia::Tab::Positions);
        grid()->setFocus();
        onPosition({[&](TfPozycje& w) {
            windowName = itemText("fNAZWA");
            saveShown = item<QWidget>("SBZapisz")->isVisible();
            if (saveShown && windowName.isEmpty()) typeInto("fNAZWA", "Nowa");
            pressIn("fLP", Qt::Key_Return);
            if (w.isVisible()) clickIn("SBAnuluj");
        }});
        if (c.doubleClick) {
            QWidget* rows = grid()->viewport();
            const QPoint cell = grid()->visualRect(gridModel()->index(0, 2)).center();
            // A person's double click: QTest's own sends the second press only.
            QTest::mouseClick(rows, Qt::LeftButton, {}, cell);
            QTest::mouseDClick(rows, Qt::LeftButton, {}, cell);
        } else {
            QTest::keyClick(grid(), c.key, c.modifiers);
        }
        if (!c.windowName) QTest::qWait(50);
    });
    operations->EditOrder();
    EXPECT_EQ(shows.shown, c.windowName ? 1 : 0);
    if (c.windowName) {
        EXPECT_EQ(windowName, QString::fromUtf8(c.windowName));
        EXPECT_EQ(saveShown, c.saveShown);
    }
    EXPECT_EQ(positionCount("IDZLECENIA = 1"), c.positionsAfter);
    EXPECT_EQ(messages.shown().size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(messages.shown().value(0).text,
                  QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"));
    }
    EXPECT_EQ(printed, c.printed);
    EXPECT_TRUE(logged().isEmpty());
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Cases, ListKeys,
    ::testing::Values(
        KeyCase{"InsertAdds", Qt::Key_Insert, kNone, false, "", true, 2, false, 0},
        KeyCase{"F2Edits", Qt::Key_F2, kNone, false, "Projekt", true, 1, false, 0},
        KeyCase{"EnterEdits", Qt::Key_Return, kNone, false, "Projekt", true, 1, false, 0},
        KeyCase{"DoubleClickEdits", Qt::Key_unknown, kNone, true, "Projekt", true, 1, false, 0},
        KeyCase{"CtrlCCopies", Qt::Key_C, kCtrl, false, "Projekt", true, 2, false, 0},
        KeyCase{"CtrlOPreviews", Qt::Key_O, kCtrl, false, "Projekt", false, 1, false, 0},
        KeyCase{"DelAsks", Qt::Key_Delete, kNone, false, nullptr, false, 1, true, 0},
        KeyCase{"CtrlPPrints", Qt::Key_P, kCtrl, false, nullptr, false, 1, false, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// In a preview of the order the list can be looked at, exported and printed, not changed:
// Enter shows the position read-only and the editing keys are silent.
TEST_F(PositionCommands, PreviewOfTheOrderLeavesOnlyLookingExportingAndPrinting) {
    const char* const looking[] = {"SBPodgladPozycji", "SBCSVPozycje", "SBDrukujPozycje"};
    const char* const changing[] = {"SBDodajPozycje", "SBEdytujPozycje", "SBUsunPozycje",
                                    "SBKopiujPozycje"};
    const char* const editingEntries[] = {"popupDodajPozycje", "popupEdytujPozycje",
                                          "popupUsunPozycje", "popupKopiujPozycje"};
    ShowCounter shows(window.get());
    onEditor({[&](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Positions);
        grid()->setFocus();
        for (const char* name : looking) EXPECT_TRUE(control<QWidget>(name)->isVisible()) << name;
        for (const char* name : changing) EXPECT_TRUE(control<QWidget>(name)->isHidden()) << name;
        for (const char* name : editingEntries) EXPECT_FALSE(entry(name)->isEnabled()) << name;
        EXPECT_TRUE(entry("popupPodgladPozycji")->isEnabled());
        EXPECT_TRUE(entry("popupCSVPozycji")->isEnabled());
        EXPECT_TRUE(entry("popupDrukujPozycje")->isEnabled());
        for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Delete})
            QTest::keyClick(grid(), key);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(shows.shown, 0);
        EXPECT_TRUE(messages.shown().isEmpty());

        onPosition({[this](TfPozycje&) {
            EXPECT_TRUE(item<QWidget>("SBZapisz")->isHidden());
            EXPECT_TRUE(item<QLineEdit>("fLP")->isReadOnly());
            EXPECT_EQ(item<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&OK"));
            clickIn("SBAnuluj");
        }});
        QTest::keyClick(grid(), Qt::Key_Return);
        EXPECT_EQ(shows.shown, 1);
        control<QAbstractButton>("SBDrukujPozycje")->click();
        EXPECT_EQ(printed, 1);
        QTest::keyClick(grid(), Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
    }});
    operations->PreviewOrder();
    EXPECT_EQ(positionCount(), 1);

    // Editing again, every command is back.
    onPositionsTab([&](TfZlecenia&) {
        for (const char* name : looking) EXPECT_TRUE(control<QWidget>(name)->isVisible()) << name;
        for (const char* name : changing) EXPECT_TRUE(control<QWidget>(name)->isVisible()) << name;
        for (const char* name : editingEntries) EXPECT_TRUE(entry(name)->isEnabled()) << name;
    });
    operations->EditOrder();
}

TEST_F(PositionCommands, ButtonsAndEntriesCarryTheirCaptionsHintsAndKeys) {
    struct Command {
        const char* button;
        const char* caption;
        const char* hint;
        const char* entry;
        const char* entryCaption;
        const char* keys;
    };
    const Command commands[] = {
        {"SBPodgladPozycji", "Podgląd", "Podgląd danych", "popupPodgladPozycji", "Podgląd",
         "Ctrl+O"},
        {"SBDodajPozycje", "Dodaj", "Dodaj nową pozycję", "popupDodajPozycje", "Dodaj pozycję",
         "Ins"},
        {"SBEdytujPozycje", "Edytuj", "Edytuj wskazaną pozycję", "popupEdytujPozycje",
         "Edytuj pozycję", "F2"},
        {"SBUsunPozycje", "Usuń", "Usuń wskazaną pozycję", "popupUsunPozycje", "Usuń pozycję",
         "Del"},
        {"SBKopiujPozycje", "Kopiuj", "Stwórz kopię zaznaczonej pozycji (Ctrl+C)",
         "popupKopiujPozycje", "Kopiuj pozycję", "Ctrl+C"},
        {"SBCSVPozycje", "do CSV", "Zapisz tabelę do arkusza CSV", "popupCSVPozycji",
         "Zapisz do CSV", ""},
        {"SBDrukujPozycje", "Drukuj", "Drukuj wskazaną pozycję", "popupDrukujPozycje", "Drukuj",
         "Ctrl+P"},
    };
    QStringList entries;
    for (const QAction* action : editor->listTab(TfZlecenia::ListTab::Positions).popup->actions())
        entries << action->text();
    QStringList expectedEntries;
    for (const Command& c : commands) {
        auto* b = control<QAbstractButton>(c.button);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.button;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.hint)) << c.button;
        EXPECT_EQ(entry(c.entry)->text(), QString::fromUtf8(c.entryCaption)) << c.entry;
        EXPECT_EQ(entry(c.entry)->shortcut().toString(), QString::fromUtf8(c.keys)) << c.entry;
        expectedEntries << QString::fromUtf8(c.entryCaption);
    }
    EXPECT_EQ(entries, expectedEntries);
}

TEST_F(PositionCommands, ExportAndPrintCallTheirHooksAndReportAWiringFaultWithoutThem) {
    positions->setPrint({});
    {
        WiringFaultRecorder faults;
        control<QAbstractButton>("SBCSVPozycje")->click();
        control<QAbstractButton>("SBDrukujPozycje")->click();
        entry("popupCSVPozycji")->trigger();
        EXPECT_EQ(faults.take(),
                  (QStringList{"ListTabOperations::exportCsv", "ListTabOperations::print",
                               "ListTabOperations::exportCsv"}));
    }

    int exported = 0;
    positions->setExportCsv([&] { ++exported; });
    positions->setPrint([this] { ++printed; });
    control<QAbstractButton>("SBCSVPozycje")->click();
    entry("popupCSVPozycji")->trigger();
    control<QAbstractButton>("SBDrukujPozycje")->click();
    entry("popupDrukujPozycje")->trigger();
    EXPECT_EQ(exported, 2);
    EXPECT_EQ(printed, 2);
}

// A second click on a title turns the direction round; a click on another title keeps it.
TEST_F(PositionCommands, TitleClicksSortTheList) {
    addPosition(7, 1, 1, "Zszywanie");
    addPosition(8, 1, 2, "Druk");
    onPositionsTab([this](TfZlecenia&) {
        EXPECT_EQ(names(), (QStringList{"Zszywanie", "Druk", "Projekt"}));
        QHeaderView* titles = grid()->horizontalHeader();
        const auto clickTitle = [titles](int column) {
            // The middle of the title: its edges resize the column.
            const QPoint at(
                titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                titles->height() / 2);
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
        };
        clickTitle(2);
        EXPECT_EQ(names(), (QStringList{"Druk", "Projekt", "Zszywanie"}));
        EXPECT_EQ(gridModel()->sortMark(), QStringLiteral("PNAZWA"));
        clickTitle(2);
        EXPECT_EQ(names(), (QStringList{"Zszywanie", "Projekt", "Druk"}));
        clickTitle(0);
        EXPECT_EQ(names(), (QStringList{"Projekt", "Druk", "Zszywanie"}));
        EXPECT_EQ(gridModel()->sortMark(), QStringLiteral("LP"));
    });
    operations->EditOrder();
}

}  // namespace
