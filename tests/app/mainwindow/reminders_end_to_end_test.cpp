// The reminders, the start page's summary and the column sums through the program's own
// windows, as the user meets them after a login.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "mainmenu.h"
#include "mainwindowtest.h"
#include "qtprinters.h"

namespace {

// Adds to the main-window fixture a way to write the tips file and to find a window's children by
// object name.
class RemindersEndToEnd : public MainWindowTest {
protected:
    // Writes the given bytes as the whole tips file in the data folder, since opening with
    // WriteOnly truncates it; the file is flushed and closed when it leaves scope, before the test
    // starts the program. A failed open stops only this helper, not the test that called it.
    void writeTips(const QByteArray& lines) {
        QFile tips(appData.dataFolder() + QStringLiteral("/porady.dat"));
        ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
        tips.write(lines);
    }
    // Searches the window's whole tree of children by object name and returns nullptr when nothing
    // of that type has the name.
    template <typename T>
    static T* child(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QAbstractButton* mainButton(const char* name) { return child<QAbstractButton>(&main(), name); }
};

TEST_F(RemindersEndToEnd, FirstPaintShowsTheTipThenTheDeadlinesThenTheDueNote) {
    // Two tips, one per CRLF-ended line; either may be shown, so the check inside the handler
    // accepts both.
    writeTips("Pierwsza porada\r\nDruga porada\r\n");
    storeOptions([](TconfigPP& o) { o.pokazujPoradeDnia = true; });
    // One active deadline and one note, which feed the deadline report and the note window opened
    // during the first paint.
    run(
        {"INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, OPISTERMINU, AKT) "
         "VALUES (1, 0, 20100312, 'Odebrać toner', 'T')",
         "INSERT INTO NOTATKI (IDNOTATKI, DATA, OPIS) VALUES (1, '11-03-2010', 'Zadzwonić')"});
    ASSERT_TRUE(startAs());

    QStringList seen;
    // The note handler is registered from inside the tip handler, so it only answers the modal
    // window that opens after the tip; the order of titles in seen records that sequence.
    whenModalShows([this, &seen](QWidget* tip) {
        seen << tip->windowTitle();
        EXPECT_FALSE(windows->sprawdzenieDat.isVisible());
        const QString shown = child<QLabel>(tip, "porada")->text();
        EXPECT_TRUE(shown == "Pierwsza porada" || shown == "Druga porada") << shown.toStdString();
        // Ticking this before OK is what must leave the tip-of-the-day option off once the
        // sequence ends.
        QTest::mouseClick(child<QCheckBox>(tip, "niePokazuj"), Qt::LeftButton);
        whenModalShows([this, &seen](QWidget* note) {
            seen << note->windowTitle();
            // The deadline check ran before the notes, and stays open beside the main window.
            EXPECT_TRUE(windows->sprawdzenieDat.isVisible());
            EXPECT_EQ(child<QPlainTextEdit>(note, "notatka")->toPlainText(),
                      QStringLiteral("Zadzwonić"));
            QTest::mouseClick(child<QPushButton>(note, "SBOk"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(tip, "SBOk"), Qt::LeftButton);
    });
    // Runs the first-paint steps at once; both handlers run inside this call, so seen is complete
    // when it returns.
    windows->startup.runFirstPaint();

    EXPECT_EQ(seen, (QStringList{"Porada dnia", "Notatka"}));
    EXPECT_FALSE(main().options().pokazujPoradeDnia);
    const QString report = child<QPlainTextEdit>(&windows->sprawdzenieDat, "output")->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Termin na dzień: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("Odebrać toner")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(RemindersEndToEnd, CheckingFromTheMenuWithNothingDueSaysSo) {
    ASSERT_TRUE(startAs());
    // With no deadlines stored, the command reports through a message and leaves the deadline
    // window closed.
    main().menu().checkDeadlines->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nie znaleziono żadnych terminów.")});
    EXPECT_FALSE(windows->sprawdzenieDat.isVisible());
}

TEST_F(RemindersEndToEnd, TheScratchPadOpensWithItsTwoLinesFromTheLeftHandButton) {
    ASSERT_TRUE(startAs());
    main().show();
    QTest::mouseClick(mainButton("SBFiszka"), Qt::LeftButton);
    EXPECT_TRUE(windows->fiszka.isVisible());
    EXPECT_EQ(windows->fiszka.text(),
              QStringLiteral("To jest notatnik, w którym możesz zapisywać informacje "
                             "tymczasowe.\nZawartość tego notatnika czyszczona jest po "
                             "zakończeniu pracy."));
}

TEST_F(RemindersEndToEnd, TheStartPageShowsTheOrderFigures) {
    // Status 4 is counted as in preparation and 5 as in realisation: one row with 4 and two with 5
    // give the figures 1 and 2 checked below.
    run(
        {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, CZYZAPLACONO, DOZAPLATY) "
         "VALUES (1, 1, 1, 4, 'N', 0)",
         "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, CZYZAPLACONO, DOZAPLATY) "
         "VALUES (2, 2, 1, 5, 'N', 0)",
         "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, CZYZAPLACONO, DOZAPLATY) "
         "VALUES (3, 3, 1, 5, 'N', 0)"});
    ASSERT_TRUE(startAs());
    EXPECT_EQ(child<QLabel>(&main(), "infoZlecPrzyg")->text(),
              QStringLiteral("Zleceń w przygotowaniu: 1"));
    EXPECT_EQ(child<QLabel>(&main(), "infoZlecRealiz")->text(),
              QStringLiteral("Zleceń w trakcie realizacji: 2"));

    // Another workstation's order shows when the start page is shown again.
    run(
        {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, CZYZAPLACONO, DOZAPLATY) "
         "VALUES (4, 4, 1, 4, 'N', 0)"});
    // Clicking the start button recomputes the figures, so the fourth row, with status 4, raises
    // the first one from 1 to 2.
    main().show();
    QTest::mouseClick(mainButton("SBStart"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(&main(), "infoZlecPrzyg")->text(),
              QStringLiteral("Zleceń w przygotowaniu: 2"));
}

TEST_F(RemindersEndToEnd, PrzeliczSumyOnTheOrdersPageShowsTheirSums) {
    run(
        {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, CZYZAPLACONO, DOZAPLATY) "
         "VALUES (1, 1, 1, 4, 'N', 0)"});
    ASSERT_TRUE(startAs());
    main().show();
    // The orders page is opened first so that the sums button works on that list, whose table name
    // the title then carries.
    QTest::mouseClick(mainButton("SBZlecenia"), Qt::LeftButton);
    QTest::mouseClick(mainButton("SBSumy"), Qt::LeftButton);
    EXPECT_TRUE(windows->sumy.isVisible());
    EXPECT_EQ(windows->sumy.windowTitle(), QStringLiteral("Sumy dla tabeli Zlecenia"));
}

}  // namespace
