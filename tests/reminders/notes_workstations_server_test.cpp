// Two workstations editing the shared notes through the server: neither loses what the
// other saved.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "errorlog.h"
#include "freshdatabase.h"
#include "modalwindows.h"
#include "notestore.h"
#include "scriptedmessages.h"
#include "servertest.h"
#include "tconfigpp.h"
#include "tempappdata.h"
#include "tfnotatki.h"
#include "tmydatabase.h"
#include "tvxutilities.h"
#include "typing.h"

namespace {

// One workstation: its own connection, notes and notes window.
struct Workstation {
    // The display format is set before connecting. connected keeps the result, so the fixture's
    // SetUp can stop on a failed login instead of each test.
    explicit Workstation(const ServerDatabase& database) {
        dataModule.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
        connected =
            dataModule.connect(database.location(), FreshDatabase::kUser, FreshDatabase::kPassword);
    }
    // Opens the notes window, goes to slot n with ">>", types the text and closes.
    void edit(int n, const QString& text) {
        // The handler is queued before editNotes opens the window, because the clicks must happen
        // while that window is up. Slot n is reached with n - 1 clicks on SBNastepna: n = 1 stays
        // on the first slot and n = 3 clicks twice.
        whenModalShows([this, n, text](QWidget* window) {
            for (int step = 1; step < n; ++step)
                QTest::mouseClick(window->findChild<QPushButton*>("SBNastepna"), Qt::LeftButton);
            auto* note = window->findChild<QPlainTextEdit*>("notatka");
            QTest::mouseClick(note->viewport(), Qt::LeftButton);
            // Select-all then Delete clears what the slot held, so the saved slot holds only text.
            QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(note, Qt::Key_Delete);
            type(note, text);
            // SBOk saves and closes the window, which lets editNotes return.
            QTest::mouseClick(window->findChild<QPushButton*>("SBOk"), Qt::LeftButton);
        });
        notatki.editNotes();
    }

    TmyDataBase dataModule;
    bool connected = false;
    TconfigPP options;
    TVXUtilities dates{QLatin1Char('-')};
    NoteStore notes;
    // Declared last because it is built from dataModule, options, dates and notes. Members are
    // built in declaration order and destroyed in reverse, so the window goes before everything it
    // uses.
    TfNotatki notatki{notes, dataModule, options, dates};
};

class NotesOnTwoWorkstations : public ServerTest {
protected:
    // Nothing else is set up when ServerTest skipped the test. Otherwise the error log is pointed
    // at the temporary data folder, one server database is made, and two workstations log in to
    // it.
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped()) return;
        errorlog::setDataFolder(appData.dataFolder());
        database = std::make_unique<ServerDatabase>();
        first = std::make_unique<Workstation>(*database);
        second = std::make_unique<Workstation>(*database);
        ASSERT_TRUE(first->connected && second->connected);
    }
    // The workstations go before the error log folder is cleared, second before first; database
    // and appData stay until the fixture's own members are destroyed.
    void TearDown() override {
        second.reset();
        first.reset();
        errorlog::setDataFolder(QString());
    }

    TempAppData appData;
    ScriptedMessages messages;
    ModalWatchdog watchdog;
    std::unique_ptr<ServerDatabase> database;
    std::unique_ptr<Workstation> first;
    std::unique_ptr<Workstation> second;
};

// First saves slot 1 and second slot 2 on top of notes both loaded earlier. A fresh load on first
// must show both texts, with no message shown on the way.
TEST_F(NotesOnTwoWorkstations, EachKeepsTheNotesItChanged) {
    // Both have the notes loaded after their logins.
    ASSERT_TRUE(first->notes.load(first->dataModule));
    ASSERT_TRUE(second->notes.load(second->dataModule));
    first->edit(1, QStringLiteral("Od pierwszego"));
    second->edit(2, QStringLiteral("Od drugiego"));

    ASSERT_TRUE(first->notes.load(first->dataModule));
    EXPECT_EQ(first->notes.slot(1).text, QStringLiteral("Od pierwszego"));
    EXPECT_EQ(first->notes.slot(2).text, QStringLiteral("Od drugiego"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// The handler runs inside second's open notes window. Within it, first->edit runs a whole cycle of
// its own (queue, open, save slot 3) before second moves to slot 3.
TEST_F(NotesOnTwoWorkstations, ANoteChangedElsewhereWhileEditingIsReportedNotOverwritten) {
    // The second opens the notes, and the first saves note 3 while that window is open.
    whenModalShows([this](QWidget* window) {
        first->edit(3, QStringLiteral("Pierwszy był szybszy"));
        for (int step = 1; step < 3; ++step)
            QTest::mouseClick(window->findChild<QPushButton*>("SBNastepna"), Qt::LeftButton);
        auto* note = window->findChild<QPlainTextEdit*>("notatka");
        QTest::mouseClick(note->viewport(), Qt::LeftButton);
        // No select-all here, so "Drugi" is typed into whatever slot 3 shows on second's screen.
        type(note, QStringLiteral("Drugi"));
        QTest::mouseClick(window->findChild<QPushButton*>("SBOk"), Qt::LeftButton);
    });
    second->notatki.editNotes();

    // The clash on save must bring up exactly one message, and its text must name note 3.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Notatki nr 3 zostały")))
        << messages.shown()[0].text.toStdString();
    // After the clash, second's slot 3 shows first's text and the server still has it, so second's
    // typing was not written over it.
    EXPECT_EQ(second->notes.slot(3).text, QStringLiteral("Pierwszy był szybszy"));
    ASSERT_TRUE(first->notes.load(first->dataModule));
    EXPECT_EQ(first->notes.slot(3).text, QStringLiteral("Pierwszy był szybszy"));
}

}  // namespace
