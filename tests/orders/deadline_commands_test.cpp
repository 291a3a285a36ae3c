// The commands of the order editor's deadline and history tabs as the user reaches them:
// the keys and the double click of each list, which act on the tab shown only, the
// buttons and popup entries in an edit and in a preview of the order, and sorting.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>

#include "deadlinestest.h"
#include "unbuiltcommands.h"

namespace {

using Tab = TfZlecenia::ListTab;

// Opens order 1 in the editor with one row on each of the three list tabs. UnbuiltCommandsOverride
// switches on the commands that are otherwise off, so their buttons and entries can be checked
// here.
class DeadlineCommands : public DeadlinesTest {
protected:
    // The printout and the export of the lists are not built; these tests hold for their
    // buttons and entries once they are. unbuilt_commands_test.cpp checks them off now.
    UnbuiltCommandsOverride everythingBuilt;

    // One deadline, one history entry and one position for order 1. TabKeys checks that this total
    // of three rows is unchanged after every key, cancel and refused delete.
    void SetUp() override {
        DeadlinesTest::SetUp();
        addDeadline(5, 1, 20100320);
        addHistoryEntry(5, 1, "Telefon");
        run(
            {"INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, NAZWA, STATP) VALUES (5, 1, "
             "0, 'Projekt', 8)"});
        showOrders(1);
    }
    // Maps a list tab to its editor page by its offset from the Positions page. TabKeys assumes
    // the ListTab values are 0 for Positions, 1 for Deadlines and 2 for History, which puts
    // Deadlines one page after Positions.
    static TfZlecenia::Tab pageOf(Tab which) {
        return TfZlecenia::Tab(int(TfZlecenia::Tab::Positions) + int(which));
    }
    // Finds a popup entry by object name; if it is missing, the failure names the entry that was
    // looked for.
    QAction* entry(Tab which, const QString& name) {
        auto* found = tab(which).popup->findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

// One user action on one list tab, and what it must show. When doubleClick is set, key and
// modifiers are not used.
struct KeyCase {
    const char* name;
    Tab tab;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool doubleClick;
    // Which window showed what: the text of its first field, whether it could save.
    const char* shownText;  // nullptr: no window
    bool saveShown;
    // When set, the action must ask one question, which the test answers no.
    bool asked;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class TabKeys : public DeadlineCommands, public ::testing::WithParamInterface<KeyCase> {};

// The three list tabs share their keys; each key acts on the list of the tab shown and
// opens that list's window only.
TEST_P(TabKeys, RunTheirCommandOnTheListShown) {
    const KeyCase& c = GetParam();
    // A counter on each of the three windows lets the test check that only the shown tab's window
    // opened.
    ShowCounter positionShows(pozycje.get());
    ShowCounter deadlineShows(terminy.get());
    ShowCounter entryShows(historia.get());
    QDialog* window = c.tab == Tab::Positions   ? static_cast<QDialog*>(pozycje.get())
                      : c.tab == Tab::Deadlines ? static_cast<QDialog*>(terminy.get())
                                                : static_cast<QDialog*>(historia.get());
    // The deadline window's first field is fINNE; the position and history windows start with
    // fNAZWA.
    const char* firstField = c.tab == Tab::Deadlines ? "fINNE" : "fNAZWA";
    QString text;
    bool saveShown = false;
    // Answering no to the deletion question keeps the row, so the three-row total still holds at
    // the end.
    if (c.asked) messages.answerNext(false);
    // The handler runs once EditOrder opens the editor. The window handler is registered before
    // the key is sent, because the window is modal and blocks until it is closed.
    onEditor({[&](TfZlecenia& e) {
        e.showTab(pageOf(c.tab));
        QTableView* grid = tab(c.tab).grid;
        grid->setFocus();
        // Reads the first field and whether Save is visible, then rejects the window so nothing is
        // saved.
        onWindow(window, {[&](QDialog& w) {
                     text = itemText(firstField);
                     saveShown = item<QWidget>("SBZapisz")->isVisible();
                     w.reject();
                 }});
        if (c.doubleClick) {
            QWidget* rows = grid->viewport();
            // The centre of row 0, column 1, in the grid's viewport coordinates.
            const QPoint cell = grid->visualRect(tab(c.tab).model->index(0, 1)).center();
            // A person's double click: QTest's own sends the second press only.
            QTest::mouseClick(rows, Qt::LeftButton, {}, cell);
            QTest::mouseDClick(rows, Qt::LeftButton, {}, cell);
        } else {
            QTest::keyClick(grid, c.key, c.modifiers);
        }
        // When no window is expected, a short wait gives a wrongly opened window time to show and
        // be counted before the editor is cancelled.
        if (!c.shownText) QTest::qWait(50);
        // Cancelling closes the editor without writing.
        click("SBAnuluj");
    }});
    operations->EditOrder();
    // The array is indexed in ListTab order, so shows[int(c.tab)] is the count for the tab under
    // test.
    const int shows[] = {positionShows.shown, deadlineShows.shown, entryShows.shown};
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(shows[t], c.shownText && t == int(c.tab) ? 1 : 0) << "tab " << t;
    if (c.shownText) {
        EXPECT_EQ(text, QString::fromUtf8(c.shownText));
        EXPECT_EQ(saveShown, c.saveShown);
    }
    EXPECT_EQ(messages.shown().size(), c.asked ? 1 : 0);
    EXPECT_EQ(rows("TERMINY") + rows("HISTORIA") + rows("POZYCJE"), 3);
    // Logged() is read here as holding any error-log lines, and must stay empty for every key.
    EXPECT_TRUE(logged().isEmpty());
}

// Short names keep the case table on few lines.
const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// Insert opens an empty window that can save. F2, Enter, a double click and Ctrl+C open the
// current row, "Pokój 2" or "Telefon", with Save. Ctrl+O opens it without Save. Del opens nothing
// and asks once. Each case takes its test name from its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabKeys,
    ::testing::Values(
        KeyCase{"DeadlineInsertAdds", Tab::Deadlines, Qt::Key_Insert, kNone, false, "", true,
                false},
        KeyCase{"DeadlineF2Edits", Tab::Deadlines, Qt::Key_F2, kNone, false, "Pokój 2", true,
                false},
        KeyCase{"DeadlineEnterEdits", Tab::Deadlines, Qt::Key_Return, kNone, false, "Pokój 2", true,
                false},
        KeyCase{"DeadlineDoubleClickEdits", Tab::Deadlines, Qt::Key_unknown, kNone, true, "Pokój 2",
                true, false},
        KeyCase{"DeadlineCtrlCCopies", Tab::Deadlines, Qt::Key_C, kCtrl, false, "Pokój 2", true,
                false},
        KeyCase{"DeadlineCtrlOPreviews", Tab::Deadlines, Qt::Key_O, kCtrl, false, "Pokój 2", false,
                false},
        KeyCase{"DeadlineDelAsks", Tab::Deadlines, Qt::Key_Delete, kNone, false, nullptr, false,
                true},
        KeyCase{"HistoryInsertAdds", Tab::History, Qt::Key_Insert, kNone, false, "", true, false},
        KeyCase{"HistoryEnterEdits", Tab::History, Qt::Key_Return, kNone, false, "Telefon", true,
                false},
        KeyCase{"HistoryCtrlOPreviews", Tab::History, Qt::Key_O, kCtrl, false, "Telefon", false,
                false},
        KeyCase{"HistoryDelAsks", Tab::History, Qt::Key_Delete, kNone, false, nullptr, false, true},
        KeyCase{"PositionInsertAdds", Tab::Positions, Qt::Key_Insert, kNone, false, "", true,
                false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// In a preview of the order the lists can be looked at, exported and printed, not changed.
TEST_F(DeadlineCommands, PreviewOfTheOrderLeavesOnlyLookingExportingAndPrinting) {
    // Builds object names from two suffixes. For deadlines, the preview button is SBPodgladTerminu
    // and the CSV button is SBCSVTermin.
    struct Names {
        Tab tab;
        QString of;
        QString item;
    };
    const Names lists[] = {{Tab::Deadlines, "Terminu", "Termin"},
                           {Tab::History, "Historii", "Historie"}};
    // Whatever the mode, the preview, CSV and print controls stay visible and enabled. Add, edit,
    // delete and copy are shown and enabled only when editing.
    const auto check = [&](bool editing) {
        for (const Names& n : lists) {
            SCOPED_TRACE(n.item.toStdString() + (editing ? " editing" : " preview"));
            for (const QString& name : {"SBPodglad" + n.of, "SBCSV" + n.item, "SBDrukuj" + n.item})
                EXPECT_FALSE(control<QWidget>(name.toLatin1().constData())->isHidden())
                    << name.toStdString();
            for (const QString& name :
                 {"SBDodaj" + n.item, "SBEdytuj" + n.item, "SBUsun" + n.item, "SBKopiuj" + n.item})
                EXPECT_EQ(control<QWidget>(name.toLatin1().constData())->isHidden(), !editing)
                    << name.toStdString();
            for (const QString& name : {"popupDodaj" + n.item, "popupEdytuj" + n.item,
                                        "popupUsun" + n.item, "popupKopiuj" + n.item})
                EXPECT_EQ(entry(n.tab, name)->isEnabled(), editing) << name.toStdString();
            EXPECT_TRUE(entry(n.tab, "popupPodglad" + n.of)->isEnabled());
            EXPECT_TRUE(entry(n.tab, "popupCSV" + n.of)->isEnabled());
            EXPECT_TRUE(entry(n.tab, "popupDrukuj" + n.item)->isEnabled());
        }
    };
    ShowCounter deadlineShows(terminy.get());
    onEditor({[&](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Deadlines);
        check(false);
        QTableView* grid = tab(Tab::Deadlines).grid;
        grid->setFocus();
        // In a preview, Insert, F2 and Delete must neither open the deadline window nor ask
        // anything.
        for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Delete}) QTest::keyClick(grid, key);
        EXPECT_EQ(deadlineShows.shown, 0);
        EXPECT_TRUE(messages.shown().isEmpty());
        // Registered before Enter is sent, since the deadline window is modal; it must hide Save,
        // and is then cancelled.
        onDeadline({[this](QDialog&) {
            EXPECT_TRUE(item<QWidget>("SBZapisz")->isHidden());
            clickIn("SBAnuluj");
        }});
        // Enter shows the deadline read-only.
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(deadlineShows.shown, 1);
        // Escape on the grid closes the whole preview editor, not just the list.
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
    }});
    // PreviewOrder opens the editor that runs the first handler; afterwards the deadline is still
    // stored.
    operations->PreviewOrder();
    EXPECT_EQ(rows("TERMINY"), 1);

    // A second pass opens the same order for editing and checks the history tab with editing on,
    // then cancels.
    onEditor({[&](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::History);
        check(true);
        click("SBAnuluj");
    }});
    operations->EditOrder();
}

// Compares the captions of both tabs' button bars and popup entries, in order, together with the
// entries' shortcuts. "Zapisz do CSV" has no shortcut, so its key is the empty string.
TEST_F(DeadlineCommands, ButtonsAndEntriesCarryTheCaptionsOfTheirRow) {
    for (Tab which : {Tab::Deadlines, Tab::History}) {
        QStringList buttons;
        for (const QPushButton* b : tab(which).buttonBar->findChildren<QPushButton*>())
            buttons << b->text();
        EXPECT_EQ(buttons, (QStringList{"Podgląd", "Dodaj", "Edytuj", "Usuń", "Kopiuj", "do CSV",
                                        "Drukuj"}));
        QStringList entries;
        QStringList keys;
        for (const QAction* action : tab(which).popup->actions()) {
            entries << action->text();
            keys << action->shortcut().toString();
        }
        EXPECT_EQ(entries,
                  (QStringList{"Podgląd", "Dodaj pozycję", "Edytuj pozycję", "Usuń pozycję",
                               "Kopiuj pozycję", "Zapisz do CSV", "Drukuj"}));
        EXPECT_EQ(keys, (QStringList{"Ctrl+O", "Ins", "F2", "Del", "Ctrl+C", "", "Ctrl+P"}));
    }
}

// The deadlines start sorted by date; a second click on a title turns the direction round
// and a click on another title keeps it.
TEST_F(DeadlineCommands, TitleClicksSortTheDeadlines) {
    // With the SetUp deadline of 20 March ("Zadzwonić"), date order gives 1 March "Bbb", 10 March
    // "Aaa", then 20 March.
    addDeadline(6, 1, 20100301, true, 202, "Bbb");
    addDeadline(7, 1, 20100310, false, 0, "Aaa");
    onEditor({[this](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Deadlines);
        const auto descriptions = [this] { return column(Tab::Deadlines, 3); };
        EXPECT_EQ(descriptions(), (QStringList{"Bbb", "Aaa", "Zadzwonić"}));
        QHeaderView* titles = tab(Tab::Deadlines).grid->horizontalHeader();
        // Clicks the middle of a header section in viewport coordinates, as a user would click the
        // title.
        const auto clickTitle = [titles](int column) {
            const QPoint at(
                titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                titles->height() / 2);
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
        };
        // A first click on the description column sorts it ascending, and the model's sort mark
        // names the OPISTERMINU field.
        clickTitle(3);
        EXPECT_EQ(descriptions(), (QStringList{"Aaa", "Bbb", "Zadzwonić"}));
        EXPECT_EQ(tab(Tab::Deadlines).model->sortMark(), QStringLiteral("OPISTERMINU"));
        // A second click on the same title turns the order round: Zadzwonić, Bbb, Aaa.
        clickTitle(3);
        EXPECT_EQ(descriptions(), (QStringList{"Zadzwonić", "Bbb", "Aaa"}));
        // The date title keeps the descending direction: 20, 10 and then 1 March give Zadzwonić,
        // Aaa, Bbb.
        clickTitle(1);
        EXPECT_EQ(descriptions(), (QStringList{"Zadzwonić", "Aaa", "Bbb"}));
        click("SBAnuluj");
    }});
    operations->EditOrder();
}

}  // namespace
