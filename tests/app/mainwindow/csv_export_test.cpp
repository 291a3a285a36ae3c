// "do CSV" on the main window's lists: the sheet holds exactly what the grid shows, in
// Windows-1250, and reads back cell for cell, whatever the texts hold.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "datasettablemodel.h"
#include "editingbar.h"
#include "listcsvexport.h"
#include "listsfixture.h"
#include "mainwindowtest.h"
#include "scriptedfiledialogs.h"
#include "tfibdataset.h"
#include "win1250.h"

namespace {

// A sheet read back as a spreadsheet reads it: cells in double quotes with a doubled
// quote for a quote, separated by ";", rows ended by CR LF. Anything else fails the test.
QList<QStringList> readSheet(const QByteArray& bytes) {
    // The bytes are decoded as Windows-1250 before parsing, so the cells compare as Unicode text
    // with what the grid shows.
    const QString text = win1250::decode(bytes);
    QList<QStringList> rows;
    QStringList row;
    qsizetype i = 0;
    while (i < text.size()) {
        // An unquoted cell only records a failure; the loop below still starts one character
        // further on, so that character is dropped as if it were the opening quote.
        EXPECT_EQ(text.at(i), QLatin1Char('"')) << "a cell starts with a quote at " << i;
        QString cell;
        for (++i;; ++i) {
            // Running off the end inside a cell means no closing quote: the finished rows are
            // returned and the partial row is dropped.
            if (i >= text.size()) {
                ADD_FAILURE() << "a cell never ends";
                return rows;
            }
            if (text.at(i) != QLatin1Char('"')) {
                cell += text.at(i);
            } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                cell += QLatin1Char('"');
                ++i;
            } else {
                // A lone quote closes the cell; i is left on it.
                break;
            }
        }
        // Steps past the closing quote to whatever follows the cell.
        ++i;
        row << cell;
        // mid rather than at, so that looking past the end gives an empty string instead of an
        // out-of-range read; a semicolon means another cell follows in this row.
        if (text.mid(i, 1) == QStringLiteral(";")) {
            ++i;
        } else {
            // Anything but a semicolon must be CR LF closing the row, the last row included; a
            // bare LF fails here, yet i still advances by two.
            EXPECT_EQ(text.mid(i, 2), QStringLiteral("\r\n")) << "row " << rows.size();
            i += 2;
            rows << row;
            row.clear();
        }
    }
    // An empty file gives no rows at all.
    return rows;
}

// What the grid shows: the titles and every row's cells, in the columns' on-screen order.
QList<QStringList> gridTexts(QTableView* grid) {
    // Lazily loaded rows are fetched first, so the comparison covers every row of the list and not
    // only those loaded so far.
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({})) model->fetchMore({});
    const QHeaderView* header = grid->horizontalHeader();
    QList<QStringList> rows;
    QStringList titles;
    // Walking visual positions and mapping each to its logical column gives the on-screen order: a
    // column dragged to the end comes last, and hidden columns are left out of the titles and of
    // every row alike.
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            titles << model->headerData(header->logicalIndex(visual), Qt::Horizontal).toString();
    rows << titles;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                cells << model->data(model->index(row, logical)).toString();
        }
        rows << cells;
    }
    return rows;
}

// Texts with Polish letters, the separator, quotes and line breaks in a field of every
// list.
const QStringList kAwkwardTexts = {
    "UPDATE FIRMY SET NAZWA='Zakład \"Żółw\"; sp. z o.o.', MIASTO='Kraków' || ASCII_CHAR(13) "
    "|| ASCII_CHAR(10) || 'Nowa Huta' WHERE IDFIRMY=3",
    "UPDATE ZLECENIA SET NAZWA='Ulotki \"A5\"; 2 strony' || ASCII_CHAR(10) || 'kolor `x`' "
    "WHERE IDZLECENIA=1",
    "UPDATE USLUGI SET NAZWA='Papier \"Kreda\"; 170 g', OPISUSLUGI='ryza' || ASCII_CHAR(13) || "
    "ASCII_CHAR(10) || 'ąęśćźżńół' WHERE IDUSLUGI=1",
    "UPDATE OSOBOWA SET NAZWISKO='Nowak; \"Jasiu\"', MIASTO='Łódź' WHERE NREWID='E1'",
    "UPDATE TERMINY SET OPISTERMINU='Spotkanie; \"sala\"' || ASCII_CHAR(10) || 'ĄĘŚ' WHERE "
    "IDTERMINY=1",
};

// One main-window list for the parameterised test: a name for the test, the list, the left-hand
// buttons clicked in this order to bring it up, and the file name the save dialog must suggest,
// without ".csv".
struct ListCase {
    const char* name;
    MainList list;
    std::vector<const char*> buttons;  // the left-hand buttons that show it
    const char* suggested;
};

class CsvExport : public MainWindowTest, public ::testing::WithParamInterface<ListCase> {
protected:
    // The awkward texts run after listRows because they update rows it inserts; the reminders are
    // switched off before startAs, so the login opens no reminder windows.
    void SetUp() override {
        MainWindowTest::SetUp();
        run(listRows());
        run(kAwkwardTexts);
        // The rows hold a note and deadlines due on the test's day; these tests are not
        // about the reminders a login shows.
        storeOptions([](TconfigPP& o) {
            o.sprawdzajNotatki = false;
            o.sprawdzajZdarzenia = false;
        });
        ASSERT_TRUE(startAs());
        main().show();
    }
    void TearDown() override {
        // Puts the shared progress delay back to 400 ms, because one test sets it to 0 and it
        // would otherwise carry into later tests.
        g_csvProgressDelayMs = 400;
        MainWindowTest::TearDown();
    }
    // The buttons are clicked in order, so Employees clicks SBSlowniki and then SBOsobowa before
    // the grid is taken.
    QTableView* show(const ListCase& c) {
        for (const char* button : c.buttons)
            QTest::mouseClick(main().findChild<QAbstractButton*>(button), Qt::LeftButton);
        return main().grid(c.list);
    }
    void clickDoCsv() {
        QPushButton* button = main().editingBar().csv;
        // An expectation rather than an assertion: the click still happens, so the rest of the
        // test shows what the button did.
        EXPECT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as no bytes, which readSheet turns into no rows.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedFileDialogs dialogs;
};

TEST_P(CsvExport, TheSheetReadsBackAsTheGridShowsIt) {
    const ListCase& c = GetParam();
    QTableView* grid = show(c);
    // Two rows at least, so that row 1 can be made current apart from the first row.
    ASSERT_GE(grid->model()->rowCount(), 2);
    // The user's own column order and current row.
    grid->horizontalHeader()->setSectionsMovable(true);
    // Moves the first column to the last place: with five columns it ends at visual position 4, so
    // an export in the model's column order would not match gridTexts.
    grid->horizontalHeader()->moveSection(0, grid->model()->columnCount() - 1);
    // A click in row 1 makes it current, and the data set's record number follows it, as checked
    // next.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    TFIBDataSet* rows = qobject_cast<DataSetTableModel*>(grid->model())->dataSet();
    ASSERT_EQ(rows->recNo(), 1);

    const QString path = folder.filePath(QStringLiteral("lista.csv"));
    // The next save dialog is answered with this path instead of being shown.
    dialogs.answerNext(path);
    clickDoCsv();

    // Exactly one dialog is asked for, and its title, filters, suffix and suggested name are
    // checked against the expected ones.
    ASSERT_EQ(dialogs.requests().size(), 1);
    const FileDialogRequest& asked = dialogs.requests().first();
    EXPECT_EQ(asked.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(asked.title, "Eksportuj dane do arkusza .CSV");
    EXPECT_EQ(asked.filters, (QStringList{"Arkusz .CSV (*.csv)", "Wszystkie pliki (*.*)"}));
    EXPECT_EQ(asked.defaultSuffix, "csv");
    EXPECT_EQ(asked.fileName, QString::fromLatin1(c.suggested) + ".csv");
    EXPECT_EQ(messages.texts(), QStringList{"Eksport zakończony poprawnie"});

    const QByteArray bytes = contents(path);
    // Decoding and encoding again must give back the same bytes, which holds only where each byte
    // of the file survives the round trip through Windows-1250.
    EXPECT_EQ(win1250::encode(win1250::decode(bytes)), bytes) << "Windows-1250 throughout";
    EXPECT_EQ(readSheet(bytes), gridTexts(grid));
    // The export leaves the current record and the grid's current row where the user put them.
    EXPECT_EQ(rows->recNo(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // The folder holds only the chosen file afterwards.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lista.csv"})
        << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    EveryList, CsvExport,
    ::testing::Values(
        ListCase{"Orders", MainList::Orders, {"SBZlecenia"}, "zleceniaTab"},
        ListCase{"Deadlines", MainList::Deadlines, {"SBTerminarz"}, "terminarzTab"},
        ListCase{"Services", MainList::Services, {"SBUslugi"}, "uslugiTab"},
        ListCase{"Employees", MainList::Employees, {"SBSlowniki", "SBOsobowa"}, "osobowa"},
        ListCase{"Contractors", MainList::Contractors, {"SBSlowniki", "SBFirms"}, "Firmy"}),
    [](const auto& info) { return std::string(info.param.name); });

using CsvExportOfOrders = CsvExport;

TEST_F(CsvExportOfOrders, AnEmptyListGivesTheTitlesAlone) {
    // All services are deleted before the list is shown, so its grid comes up with no rows.
    run({"DELETE FROM USLUGI"});
    QTableView* grid = show({"Services", MainList::Services, {"SBUslugi"}, "uslugiTab"});
    ASSERT_EQ(grid->model()->rowCount(), 0);
    const QString path = folder.filePath(QStringLiteral("puste.csv"));
    dialogs.answerNext(path);
    clickDoCsv();
    EXPECT_EQ(readSheet(contents(path)), gridTexts(grid));
    // The sheet is then the row of titles alone.
    EXPECT_EQ(readSheet(contents(path)).size(), 1);
}

TEST_F(CsvExportOfOrders, ACancelledDialogWritesNothing) {
    show({"Orders", MainList::Orders, {"SBZlecenia"}, "zleceniaTab"});
    // An empty answer stands for a cancelled dialog: no message and no file may follow.
    dialogs.answerNext(QString());
    clickDoCsv();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(CsvExportOfOrders, AnsweringAnInProgressCancelLeavesNoFileAndTheOldOneAsItWas) {
    show({"Orders", MainList::Orders, {"SBZlecenia"}, "zleceniaTab"});
    const QString path = folder.filePath(QStringLiteral("zlecenia.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("poprzedni arkusz");
    }
    // With no delay the progress window shows as soon as the export starts, before it can finish.
    g_csvProgressDelayMs = 0;
    bool clicked = false;
    // The progress window comes up at once; its "Anuluj" is clicked as soon as it shows.
    QTimer poll;
    // A zero-interval timer fires on each pass of the event loop while the export runs; the flag
    // keeps Anuluj from being clicked a second time.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = main().findChild<QProgressDialog*>(QStringLiteral("csvProgress"));
        if (!progress || !progress->isVisible() || clicked) return;
        // The progress window's first push button is taken to be its cancel button, and its text
        // confirms it.
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Anuluj");
        QTest::mouseClick(cancel, Qt::LeftButton);
        clicked = true;
    });
    poll.start(0);
    dialogs.answerNext(path);
    clickDoCsv();
    // The timer is stopped only once clickDoCsv has returned, that is once the export has ended
    // one way or the other.
    poll.stop();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(messages.texts().isEmpty());
    // The old sheet keeps its contents and no other file is left beside it.
    EXPECT_EQ(contents(path), "poprzedni arkusz");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"zlecenia.csv"});
}

TEST_F(CsvExportOfOrders, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    show({"Orders", MainList::Orders, {"SBZlecenia"}, "zleceniaTab"});
    // A folder where the name must go is a file.
    QFile blocker(folder.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs.answerNext(folder.filePath(QStringLiteral("plik/zlecenia.csv")));
    clickDoCsv();
    EXPECT_EQ(messages.texts(), QStringList{"Nie udało się wyeksportować danych"});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"plik"});
}

// The order editor's three lists export as the main window's do, and print their rows.
TEST_F(CsvExportOfOrders, TheOrderEditorsListsExportAndPrintTheirRows) {
    // The report module is pointed at the program folder so that the print below can run.
    windows->raporty.setProgramFolder(QStringLiteral(QUILVANE_PROGRAM_DIR));
    QTableView* orders = show({"Orders", MainList::Orders, {"SBZlecenia"}, "zleceniaTab"});
    int row = 0;
    while (orders->model()->index(row, 0).data().toString() != "2/03/2010") ++row;
    struct Tab {
        const char* grid;
        const char* csv;
        const char* suggested;
    };
    // For each list tab of the order editor: the grid's object name, its CSV button and the name
    // the save dialog must suggest.
    const Tab tabs[] = {{"pozycjeGrid", "SBCSVPozycje", "Pozycje zlecenia"},
                        {"terminyGrid", "SBCSVTermin", "Terminy"},
                        {"historiaGrid", "SBCSVHistorie", "Historia"}};
    bool edited = false;
    QString printedSubject;
    whenModalShows([&](QWidget* editor) {
        edited = true;
        auto* pages = editor->findChild<QTabWidget*>();
        for (const Tab& tab : tabs) {
            auto* grid = editor->findChild<QTableView*>(tab.grid);
            QWidget* page = grid->parentWidget();
            while (pages->indexOf(page) < 0) page = page->parentWidget();
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(page)).center());
            const QString path = folder.filePath(QString::fromLatin1(tab.grid) + ".csv");
            dialogs.answerNext(path);
            QTest::mouseClick(editor->findChild<QPushButton*>(tab.csv), Qt::LeftButton);
            EXPECT_EQ(dialogs.requests().last().fileName,
                      QString::fromUtf8(tab.suggested) + ".csv");
            EXPECT_GE(grid->model()->rowCount(), 2) << tab.grid;
            EXPECT_EQ(readSheet(contents(path)), gridTexts(grid)) << tab.grid;
        }
        // The positions tab is shown again before its print button is clicked.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                          pages->tabBar()
                              ->tabRect(pages->indexOf(
                                  editor->findChild<QTableView*>("pozycjeGrid")->parentWidget()))
                              .center());
        // The print preview is modal too: this nested handler records the subject as the report
        // module holds it while the preview is up, then Escape closes the preview.
        whenModalShows([&](QWidget* preview) {
            printedSubject = windows->raporty.Temat;
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        QTest::mouseClick(editor->findChild<QPushButton*>("SBDrukujPozycje"), Qt::LeftButton);
        // Escape closes the editor, so the Return below returns.
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    // Row of the order made current, then Return opens the order editor on it.
    QTest::mouseClick(orders->viewport(), Qt::LeftButton, {},
                      orders->visualRect(orders->model()->index(row, 0)).center());
    QTest::keyClick(orders, Qt::Key_Return);
    EXPECT_TRUE(edited);
    // One success message for each of the three tabs.
    EXPECT_EQ(messages.texts(), QStringList(3, "Eksport zakończony poprawnie"));
    EXPECT_EQ(printedSubject, "Pozycja zlecenia");
    EXPECT_TRUE(windows->raporty.Tresc.startsWith("\rNazwa: "));
}

}  // namespace
