/*
 * Tests the contractor list wired into the real main window. The fixture builds the program's
 * windows, then creates a TfFirma editor and a ContractorList over the main window's contractors
 * grid and model. It registers the list's commands and the own-company service, logs in, and
 * switches pages. Tests press main-window buttons or keys, and lookAtEditorAndCancel records what
 * the editor showed and closes it with Escape.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "contractorlist.h"
#include "datasettablemodel.h"
#include "editingbar.h"
#include "mainwindowtest.h"
#include "tffirma.h"

namespace {

// The program's windows with the contractor list wired into the main window as the
// program wires it, after a login of the given user.
class ContractorsInTheMainWindow : public MainWindowTest {
protected:
    // The editor needs the windows' data module, and the list needs both, so makeWindows comes
    // first. The commands and the own-company service are wired before the login so the main
    // window can use them as soon as it shows the page.
    void start(const QString& user = QStringLiteral("admin"),
               const QString& password = QStringLiteral("tulip")) {
        makeWindows();
        TfMain& m = main();
        editor = std::make_unique<TfFirma>(windows->dataModule);
        editor->setRights(&m.rights());
        editor->setDictionaryEditor(
            [this](const QString& code) { return windows->biblioteka.editDictionary(code); });
        contractors = std::make_unique<ContractorList>(
            windows->dataModule, *m.grid(MainList::Contractors), *m.model(MainList::Contractors),
            m.options(), &m.rights(), *editor, &m, [&m] { return m.takeCopyMode(); });
        contractors->fillCommands(m.services().lists[static_cast<int>(MainList::Contractors)]);
        m.services().editOwnCompany = [this] { contractors->editOwnCompany(); };
        ASSERT_TRUE(startAs(user, password));
        m.SBSlownikiClick();
        m.SBFirmsClick();
    }
    TFIBDataSet& firms() { return windows->dataModule.DBFFirms; }
    QStringList names() {
        firms().fetchAll();
        QStringList shown;
        for (int row = 0; row < firms().recordCount(); ++row)
            shown << firms().value(row, firms().fieldIndex("NAZWA")).asString();
        return shown;
    }
    // What the editor showed when it came up; then Escape.
    struct Seen {
        bool shown = false;
        QString name;
        QString cancelCaption;
        bool readOnly = false;
    };
    // The handler is set before the command runs. If no modal window appears, seen.shown stays
    // false.
    Seen lookAtEditorAndCancel(const std::function<void()>& command) {
        Seen seen;
        whenModalShows([&](QWidget* modal) {
            auto* nazwa = modal->findChild<QLineEdit*>("fNAZWA");
            seen = {true, nazwa->text(), modal->findChild<QPushButton*>("SBAnuluj")->text(),
                    nazwa->isReadOnly()};
            QTest::keyClick(nazwa, Qt::Key_Escape);
        });
        command();
        return seen;
    }

    std::unique_ptr<TfFirma> editor;
    std::unique_ptr<ContractorList> contractors;
};

TEST_F(ContractorsInTheMainWindow, KopiujOpensTheEditorOnACopyOfTheCurrentRow) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (10, 'Alfa')"});
    start();
    EXPECT_EQ(names(), QStringList{"Alfa"});
    EXPECT_EQ(main().model(MainList::Contractors)->sortMark(), "NAZWA");
    // Copy runs first. Its add takes the copy mode, so the add that follows opens on an empty
    // name.
    const Seen copy = lookAtEditorAndCancel([this] { main().SBKopiujClick(); });
    EXPECT_TRUE(copy.shown);
    EXPECT_EQ(copy.name, "Alfa");
    EXPECT_FALSE(main().copyMode()) << "taken by the add operation";
    const Seen add = lookAtEditorAndCancel([this] { main().SBDodajClick(); });
    EXPECT_EQ(add.name, QString());
}

// A user who may read the contractors but not change them: Enter opens the preview.
TEST_F(ContractorsInTheMainWindow, WithoutTheWriteRightEnterPreviews) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (10, 'Alfa')"});
    // jan has only right 11, without the write right, so Dodaj is disabled.
    addUser(QStringLiteral("jan"), {11});
    start(QStringLiteral("jan"), QStringLiteral("abc"));
    EXPECT_FALSE(main().editingBar().dodaj->isEnabled());
    QTableView* grid = main().grid(MainList::Contractors);
    // Return in the grid opens the read-only preview instead of the editor, shown by the OK
    // caption.
    const Seen seen = lookAtEditorAndCancel([grid] { QTest::keyClick(grid, Qt::Key_Return); });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.name, "Alfa");
    EXPECT_EQ(seen.cancelCaption, "&OK");
    EXPECT_TRUE(seen.readOnly);
}

TEST_F(ContractorsInTheMainWindow, DaneFirmyOpensTheOwnCompany) {
    start();
    const Seen seen = lookAtEditorAndCancel([this] { main().SBDaneFirmyClick(); });
    EXPECT_EQ(seen.name, "Właściciel");
}

// "[...]" opens the dictionary window on the contractor kinds; a kind added there can be
// chosen as soon as it closes.
TEST_F(ContractorsInTheMainWindow, TheDictionaryButtonOpensTheContractorKinds) {
    // Three showings nest: the editor, the dictionary library opened from it, and a modal window
    // after the library closes, whose kind combo is read.
    start();
    bool libraryShown = false;
    QString dictionary;
    QStringList kinds;
    whenModalShows([&](QWidget* modal) {
        ASSERT_EQ(modal, editor.get());
        // Clicked once this action has returned: the library's own loop then runs.
        QTimer::singleShot(0, editor->findChild<QToolButton*>("goToSlownik"), &QToolButton::click);
        whenModalShows([&](QWidget* library) {
            libraryShown = library == &windows->biblioteka;
            dictionary = windows->biblioteka.currentDictionary().code;
            // The kind is inserted while the library is open, so finding it afterwards shows the
            // combo was refilled after the library closed.
            run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (150, 'RDKON', 'Nowy')"});
            library->close();
            whenModalShows([&](QWidget* again) {
                auto* kind = again->findChild<QComboBox*>("fRDKON");
                for (int i = 0; i < kind->count(); ++i) kinds << kind->itemText(i);
                again->close();
            });
        });
    });
    main().SBDodajClick();
    EXPECT_TRUE(libraryShown);
    EXPECT_EQ(dictionary, "RDKON");
    // Only the new kind is listed, so the database started with no other contractor kinds.
    EXPECT_EQ(kinds, QStringList{"Nowy"});
}

}  // namespace
