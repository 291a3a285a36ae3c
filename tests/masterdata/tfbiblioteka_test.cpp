/*
 * Tests the dictionary window. A list chooses one of seven dictionaries, each shown on its own
 * stacked page with a one-column grid of OPIS texts, and buttons and a popup menu add, edit,
 * delete and copy entries. The fixture inserts entries, shows the window on a code and reads back
 * the grid and the focus. Modal parts are answered from whenModalShows callbacks, while
 * ModalWatchdog and ModalRefuser record whether a modal loop overran or was started at all.
 * dataModule.DBFDictionary is expected to be closed whenever the window is not shown. A subclass
 * loads rights rows to test how right 8 switches the commands.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QWheelEvent>

#include "dictionarywindowtest.h"
#include "recordwindow.h"

namespace {

// Checks the window's captions, the seven list items in display order, the five buttons with their
// hints, and the popup's four actions in order with their shortcuts.
TEST_F(DictionaryWindowTest, OpensWithItsCaptionListButtonsAndPopup) {
    showOn(QStringLiteral("RDTER"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Biblioteka"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("heading"))->text(),
              QStringLiteral("Biblioteka"));

    QStringList items;
    for (int i = 0; i < list()->count(); ++i) items.append(list()->itemText(i));
    EXPECT_EQ(items, QStringList({"Rodzaje terminów", "Rodzaje zleceń", "Rodzaje: Usługi / Towary",
                                  "Rodzaje kontrahentów", "Nazwy zleceń", "Nazwy pozycji zleceń",
                                  "Stawki VAT"}));
    EXPECT_EQ(list()->toolTip(), QStringLiteral("Wybierz słownik"));
    EXPECT_FALSE(list()->accessibleName().isEmpty());

    struct Control {
        const char* name;
        QString caption;
        QString hint;
    };
    // SBZamknij has an empty tooltip, unlike the four entry commands.
    for (const Control& c : {
             Control{"SBDodaj", "Dodaj", "Dodaj nową pozycję"},
             Control{"SBEdytuj", "Edytuj", "Edytuj wskazaną pozycję"},
             Control{"SBUsun", "Usuń", "Usuń wskazaną pozycję"},
             Control{"SBKopiuj", "Kopiuj", "Stwórz kopię zaznaczonej pozycji"},
             Control{"SBZamknij", "Zamknij", ""},
         }) {
        ASSERT_NE(button(c.name), nullptr) << c.name;
        EXPECT_EQ(button(c.name)->text(), c.caption);
        EXPECT_EQ(button(c.name)->toolTip(), c.hint);
        EXPECT_TRUE(button(c.name)->isVisible());
    }

    struct PopupEntry {
        const char* name;
        QString caption;
        QKeySequence key;
    };
    auto* popup = window.findChild<QMenu*>(QStringLiteral("PopupMenu"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 4);
    int position = 0;
    for (const PopupEntry& e : {
             PopupEntry{"popupDodaj", "Dodaj pozycję", QKeySequence(Qt::Key_Insert)},
             PopupEntry{"popupEdytuj", "Edytuj pozycję", QKeySequence(Qt::Key_F2)},
             PopupEntry{"popupUsun", "Usuń pozycję", QKeySequence(Qt::Key_Delete)},
             PopupEntry{"popupKopiuj", "Kopiuj pozycję", QKeySequence(Qt::CTRL | Qt::Key_C)},
         }) {
        // Comparing pointers at each position checks both that the named action exists and that it
        // sits in this place of the menu.
        EXPECT_EQ(popup->actions()[position++], popupEntry(e.name)) << e.name;
        EXPECT_EQ(popupEntry(e.name)->text(), e.caption);
        EXPECT_EQ(popupEntry(e.name)->shortcut(), e.key) << e.name;
    }
}

// One of the seven dictionaries: its code, the list item's text, the grid's accessible name and
// header, and the page's object name without the Tab suffix.
struct DictionaryCase {
    const char* code;
    QString title;
    QString gridTitle;
    const char* pageName;
    // What the grid lists after the test's three entries were added: the database's
    // own rates come first for VATST.
    QStringList shown;
};

void PrintTo(const DictionaryCase& c, std::ostream* out) {
    *out << c.code;
}

class EachDictionary : public DictionaryWindowTest,
                       public ::testing::WithParamInterface<DictionaryCase> {};

TEST_P(EachDictionary, IsShownOnItsOwnPageOrderedByText) {
    const DictionaryCase& c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    // Entries go in as Łódź, Beta, Alfa and come out as Alfa, Beta, Łódź, so the order follows the
    // text, not the key or the insertion.
    insertEntry(51, code, QStringLiteral("Łódź"));
    insertEntry(52, code, QStringLiteral("Beta"), QStringLiteral("u1"));
    insertEntry(53, code, QStringLiteral("Alfa"));
    // Neighbours in other dictionaries stay out.
    insertEntry(54, code == "RDTER" ? QStringLiteral("RDZLE") : QStringLiteral("RDTER"),
                QStringLiteral("Obcy"));

    showOn(code);
    EXPECT_EQ(window.currentDictionary().code, code);
    // The list shows the dictionary's title, its page becomes current, and its grid opens visible
    // and focused, carrying gridTitle as its accessible name.
    EXPECT_EQ(list()->currentText(), c.title);
    auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("SlownikiPageControl"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(c.pageName) + "Tab");
    QTableView* view = grid(QString::fromLatin1(c.pageName));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(window.focusWidget(), view);
    EXPECT_EQ(view->accessibleName(), c.gridTitle);

    // For VATST the stored rates sort as text, 0, 23, 5, 8, and digits come before letters, so the
    // three new entries follow them.
    EXPECT_EQ(shownTexts(), c.shown);
    // One column, OPIS, under the dictionary's title.
    ASSERT_EQ(view->model()->columnCount(), 1);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), c.gridTitle);
    // The first shown entry is the current one on opening.
    EXPECT_EQ(currentText(), c.shown.first());
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(
    SevenDictionaries, EachDictionary,
    ::testing::Values(
        DictionaryCase{
            "RDTER", "Rodzaje terminów", "Rodzaje terminów", "rdter", {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{
            "RDZLE", "Rodzaje zleceń", "Rodzaje zleceń", "rdzle", {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{"RDUSL",
                       "Rodzaje: Usługi / Towary",
                       "Rodzaj usług / towarów",
                       "rdusl",
                       {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{"RDKON",
                       "Rodzaje kontrahentów",
                       "Rodzaj kontrahentów",
                       "rdkon",
                       {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{"NAZZL", "Nazwy zleceń", "Nazwy zleceń", "nazzl", {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{"NAZPO",
                       "Nazwy pozycji zleceń",
                       "Nazwy pozycji zleceń",
                       "nazpo",
                       {"Alfa", "Beta", "Łódź"}},
        DictionaryCase{"VATST",
                       "Stawki VAT",
                       "Stawki VAT",
                       "vatst",
                       {"0", "23", "5", "8", "Alfa", "Beta", "Łódź"}}),
    [](const ::testing::TestParamInfo<DictionaryCase>& info) {
        return std::string(info.param.code);
    });

TEST_F(DictionaryWindowTest, TheFixedDictionariesCannotBeOpened) {
    ModalRefuser modals;
    // Codes outside the seven, the empty one included, are refused by both calls without starting
    // a modal loop, showing the window or opening the dictionary dataset.
    for (const char* code : {"STATU", "STATP", "USLTO", "XXXXX", ""}) {
        EXPECT_FALSE(window.editDictionary(QString::fromLatin1(code))) << code;
        EXPECT_FALSE(window.selectDictionary(QString::fromLatin1(code))) << code;
    }
    EXPECT_EQ(modals.refused(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(dataModule.DBFDictionary.isOpen());
}

TEST_F(DictionaryWindowTest, TheLibraryOpensModallyOnDeadlineKindsAndEscapeClosesIt) {
    insertEntry(51, QStringLiteral("RDTER"), QStringLiteral("Odbiór"));
    // Whatever an editor's shortcut chose last time.
    window.selectDictionary(QStringLiteral("VATST"));
    ModalWatchdog watchdog;
    QString shownCode;
    QStringList shown;
    whenModalShows([&](QWidget* modal) {
        EXPECT_EQ(modal, &window);
        shownCode = window.currentDictionary().code;
        shown = shownTexts();
        EXPECT_EQ(window.focusWidget(), currentGrid());
        QTest::keyClick(currentGrid(), Qt::Key_Escape);
    });
    // showLibrary opens on RDTER whatever selectDictionary picked before, with the focus on the
    // grid, and Escape there ends the modal loop before the watchdog fires.
    window.showLibrary();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(shownCode, QStringLiteral("RDTER"));
    EXPECT_EQ(shown, QStringList{"Odbiór"});
    EXPECT_FALSE(window.isVisible());
    // The entries are not held open while nobody looks at them.
    EXPECT_FALSE(dataModule.DBFDictionary.isOpen());
}

TEST_F(DictionaryWindowTest, ZamknijClosesTheWindowAndItsEntries) {
    showOn(QStringLiteral("VATST"));
    ASSERT_TRUE(dataModule.DBFDictionary.isOpen());
    // Zamknij both hides the window and closes the dictionary dataset it had opened.
    QTest::mouseClick(button("SBZamknij"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(dataModule.DBFDictionary.isOpen());
}

// The edge case of an order editor: "[...]" on order kinds, an entry added there, and
// the editor's own lookup reloaded afterwards offers it at once.
TEST_F(DictionaryWindowTest, AnEditorsShortcutOpensItsDictionaryAndItsLookupOffersTheNewEntry) {
    ModalWatchdog watchdog;
    QString shownCode;
    whenModalShows([&](QWidget*) {
        shownCode = window.currentDictionary().code;
        // The entry editor's answer is queued before SBDodaj opens it, so the add completes inside
        // this callback; SBZamknij then ends the modal window.
        answerEditorWith(QStringLiteral("Pilne"));
        QTest::mouseClick(button("SBDodaj"), Qt::LeftButton);
        QTest::mouseClick(button("SBZamknij"), Qt::LeftButton);
    });
    ASSERT_TRUE(window.editDictionary(QStringLiteral("RDZLE")));
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(shownCode, QStringLiteral("RDZLE"));

    // The order editor's own dataset is refreshed on its own, and the new entry must be found
    // there by its OPIS.
    ASSERT_TRUE(dataModule.refreshDataSet(dataModule.DBFRodzajZlecenia));
    ASSERT_TRUE(dataModule.locateText(dataModule.DBFRodzajZlecenia, QStringLiteral("OPIS"),
                                      QStringLiteral("Pilne")));
    EXPECT_GT(dataModule.DBFRodzajZlecenia.field(QStringLiteral("KOD")).asInteger(), 100);
    expectNoReport();
}

TEST_F(DictionaryWindowTest, ChoosingInTheListShowsTheChosenDictionary) {
    insertEntry(51, QStringLiteral("RDZLE"), QStringLiteral("Pilne"));
    showOn(QStringLiteral("RDTER"));
    activate();
    list()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list());

    // A change made with the keys while the list is closed.
    QTest::keyClick(list(), Qt::Key_Down);
    // Down moves from the first item to the next, RDZLE, and the grid on its page takes the focus.
    EXPECT_EQ(window.currentDictionary().code, QStringLiteral("RDZLE"));
    EXPECT_EQ(shownTexts(), QStringList{"Pilne"});
    EXPECT_EQ(QApplication::focusWidget(), grid(QStringLiteral("rdzle")));

    // Enter in the list and leaving it read the dictionary again, as another
    // workstation may have added to it.
    insertEntry(52, QStringLiteral("RDZLE"), QStringLiteral("Zwykłe"));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList({"Pilne", "Zwykłe"}));
    EXPECT_EQ(QApplication::focusWidget(), grid(QStringLiteral("rdzle")));
    EXPECT_TRUE(window.isVisible());

    insertEntry(53, QStringLiteral("RDZLE"), QStringLiteral("Gwarancja"));
    list()->setFocus();
    // Focus leaving the list for a button also rereads the dictionary, so Gwarancja appears first
    // in text order, and the focus still ends on the grid.
    button("SBDodaj")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(shownTexts(), QStringList({"Gwarancja", "Pilne", "Zwykłe"}));
    EXPECT_EQ(QApplication::focusWidget(), grid(QStringLiteral("rdzle")));
    expectNoReport();
}

TEST_F(DictionaryWindowTest, TheWheelMovesTheCurrentRowOfTheGrid) {
    showOn(QStringLiteral("VATST"));
    ASSERT_EQ(currentText(), QStringLiteral("0"));
    QWidget* viewport = currentGrid()->viewport();
    const QPoint at = viewport->rect().center();
    // An angleDelta of -120 is one notch towards the user. It moves the current row one down, from
    // 0 to 23, and the dataset's current record follows.
    QWheelEvent notch(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &notch);
    EXPECT_EQ(currentText(), QStringLiteral("23"));
    EXPECT_EQ(dataModule.DBFDictionary.field(QStringLiteral("OPIS")).asString(), "23");
}

TEST_F(DictionaryWindowTest, AnErrorReadingTheDictionaryIsReportedWithItsCode) {
    // Dropping UZUP2 makes reading the dictionary fail. The failure is reported once with code 36,
    // yet the window still shows, with an empty grid.
    run({QStringLiteral("ALTER TABLE SLOWNIK DROP UZUP2")});
    showOn(QStringLiteral("RDKON"));
    expectOneReport(36);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(shownTexts().isEmpty());
    // Nothing to act on: the commands leave the empty list alone.
    messages.clear();
    ModalRefuser modals;
    // With no rows, copy, edit and delete open no editor and show no message.
    window.copyEntry();
    window.editEntry();
    window.deleteEntry();
    EXPECT_EQ(modals.refused(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Rights: right 8 of the logged-in user, applied each time the window is shown.
class DictionaryRightsTest : public DictionaryWindowTest {
protected:
    // An account with the given rights rows, loaded as the login loads them.
    void loadUserWith(const QStringList& codes) {
        // Inserts a non-supervisor account with one UPRAWNIENIA row per code, then loads its
        // rights through UserRights::load as the login does.
        run(
            {QStringLiteral("INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) "
                            "VALUES ('ola', 'sekret', 'Ola', 'N')")});
        for (const QString& code : codes)
            run({QStringLiteral("INSERT INTO UPRAWNIENIA (NAZWA, UPR) VALUES ('ola', '%1')")
                     .arg(code)});
        rights.load(dataModule, QStringLiteral("ola"));
    }

    // The eight entry commands, as four buttons and four popup actions; SBZamknij is checked
    // apart, as it must stay enabled.
    QList<QObject*> commands() {
        return {button("SBDodaj"),       button("SBEdytuj"),       button("SBUsun"),
                button("SBKopiuj"),      popupEntry("popupDodaj"), popupEntry("popupEdytuj"),
                popupEntry("popupUsun"), popupEntry("popupKopiuj")};
    }
    void expectCommandsEnabled(bool enabled) {
        for (QObject* command : commands()) {
            // QAction is not a QWidget, so each command is cast to whichever it is before
            // isEnabled is read.
            const bool on = qobject_cast<QAction*>(command)
                                ? qobject_cast<QAction*>(command)->isEnabled()
                                : qobject_cast<QWidget*>(command)->isEnabled();
            EXPECT_EQ(on, enabled) << command->objectName().toStdString();
        }
        EXPECT_TRUE(button("SBZamknij")->isEnabled());
    }
};

TEST_F(DictionaryRightsTest, WithoutRightEightTheCommandsAreDisabledAndTheirKeysDoNothing) {
    // Rights row 7 alone leaves the commands off. Every way in, by mouse, by keys on the grid or
    // by direct calls, must open no editor, show no message and change no entry.
    loadUserWith({"7"});
    insertEntry(51, QStringLiteral("RDKON"), QStringLiteral("Hurt"));
    showOn(QStringLiteral("RDKON"));
    activate();
    expectCommandsEnabled(false);

    const QList<Entry> before = entries(QStringLiteral("RDKON"));
    ModalRefuser modals;
    QTableView* view = currentGrid();
    doubleClickCurrentRow();
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClick(view, Qt::Key_Insert);
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    window.editEntry();
    window.addEntry();
    window.copyEntry();
    window.deleteEntry();
    EXPECT_EQ(modals.refused(), 0) << "a command opened the editor";
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(entries(QStringLiteral("RDKON")), before);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DictionaryRightsTest, RightsAreAppliedEachTimeTheWindowIsShown) {
    // Rights are applied again on each showOn. Losing row 8 disables the commands, grantAll
    // enables them, and a null rights pointer counts as no rights.
    loadUserWith({"7", "8"});
    showOn(QStringLiteral("RDTER"));
    expectCommandsEnabled(true);

    // The user window took right 8 away meanwhile.
    run({QStringLiteral("DELETE FROM UPRAWNIENIA WHERE NAZWA='ola' AND UPR='8'")});
    rights.load(dataModule, QStringLiteral("ola"));
    showOn(QStringLiteral("RDTER"));
    expectCommandsEnabled(false);

    rights.grantAll();
    showOn(QStringLiteral("RDTER"));
    expectCommandsEnabled(true);

    window.setRights(nullptr);
    showOn(QStringLiteral("RDTER"));
    expectCommandsEnabled(false);
}

TEST_F(DictionaryRightsTest, AnEditorsShortcutIsVisibleOnlyWhileEditingWithRightEight) {
    loadUserWith({"8"});
    UserRights none;
    // The shortcut shows only when right 8 and editing both hold; rights without 8 and a null
    // pointer both hide it.
    EXPECT_TRUE(RecordWindow::dictionaryShortcutVisible(&rights, true));
    EXPECT_FALSE(RecordWindow::dictionaryShortcutVisible(&rights, false));
    EXPECT_FALSE(RecordWindow::dictionaryShortcutVisible(&none, true));
    EXPECT_FALSE(RecordWindow::dictionaryShortcutVisible(nullptr, true));
}

}  // namespace
