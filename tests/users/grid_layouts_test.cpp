/*
 * Checks how table column widths are kept in the DBGRID section of an ini file through
 * TVXGridStorage, which holds one comma-separated entry per registered grid key. A parameterised
 * fixture writes an entry, registers a grid under its key, loads, and compares the widths against
 * the designed 50, 60 and 70. The fixture also covers saving and restoring the designed widths.
 * The full-program tests check that widths survive a restart, that a menu entry brings the
 * designed width back, and that every column starts wide enough for its title and its usual
 * values.
 */
#include <QFontMetrics>
#include <QHeaderView>
#include <QStandardItemModel>

#include <QDir>
#include "datasettablemodel.h"
#include "inifile.h"
#include "tvxgridstorage.h"
#include "userstest.h"

namespace {

// One loading case: a test name, the stored entry text and the widths expected after load.
struct StoredWidths {
    const char* name;
    QString value;
    QList<int> widths;  // after loading, from the designed 50, 60, 70
};

class LoadingWidths : public ::testing::TestWithParam<StoredWidths> {
protected:
    // Zero rows and three columns; the designed widths 50, 60 and 70 are set before any storage
    // touches the grid.
    LoadingWidths() : model(0, 3), file(QDir(folder.path()).filePath("Quilvane.ini")) {
        grid.setModel(&model);
        for (int column = 0; column < 3; ++column) grid.setColumnWidth(column, 50 + 10 * column);
    }
    // The reader and writer go to the DBGRID section of the temporary ini file. Both lambdas
    // capture this, so the returned storage must not outlive the fixture.
    TVXGridStorage storage() {
        return TVXGridStorage(
            [this](const QString& key) { return file.readString("DBGRID", key, QString()); },
            [this](const QList<std::pair<QString, QString>>& values) {
                return file.writeStrings("DBGRID", values);
            });
    }
    QList<int> widths() const {
        return {grid.columnWidth(0), grid.columnWidth(1), grid.columnWidth(2)};
    }

    QTemporaryDir folder;
    QStandardItemModel model;
    QTableView grid;
    IniFile file;
};

TEST_P(LoadingWidths, TakesOnlyAnEntryThatFitsTheColumnsAndOnlyItsSaneWidths) {
    const StoredWidths& c = GetParam();
    // The entry is written before the grid is registered and loaded, so load finds it under the
    // grid's key.
    ASSERT_TRUE(file.writeString("DBGRID", "zleceniaGrid", c.value));
    TVXGridStorage store = storage();
    store.addDataGrid(&grid, "zleceniaGrid");
    store.load();
    EXPECT_EQ(widths(), c.widths);
}

// An entry whose number of values differs from the column count is ignored as a whole. In an entry
// that fits, a value that is not a number, is negative or is as large as 99999 leaves only that
// column at its designed width.
INSTANTIATE_TEST_SUITE_P(Entries, LoadingWidths,
                         ::testing::Values(StoredWidths{"AsSaved", "40,200,45", {40, 200, 45}},
                                           StoredWidths{"Missing", "", {50, 60, 70}},
                                           StoredWidths{"FewerColumns", "40,45", {50, 60, 70}},
                                           StoredWidths{"MoreColumns", "40,45,90,95", {50, 60, 70}},
                                           StoredWidths{"NotANumber", "40,abc,45", {40, 60, 45}},
                                           StoredWidths{"Negative", "-5,45,90", {50, 45, 90}},
                                           StoredWidths{"Absurd", "40,45,99999", {40, 45, 70}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid is registered while its widths are 50, 60 and 70, and restoreDefaults goes back to
// those after column 1 was set to 222. Save writes the widths comma-separated in column order.
TEST_F(LoadingWidths, SavesEveryListAndPutsTheDesignedWidthsBack) {
    TVXGridStorage store = storage();
    store.addDataGrid(&grid, "firmsGrid");
    grid.setColumnWidth(1, 222);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(file.readString("DBGRID", "firmsGrid", QString()), "50,222,70");
    store.restoreDefaults();
    EXPECT_EQ(widths(), (QList<int>{50, 60, 70}));
    // Restoring writes nothing; the next save does.
    EXPECT_EQ(file.readString("DBGRID", "firmsGrid", QString()), "50,222,70");
}

using GridLayouts = UsersTest;

TEST_F(GridLayouts, WidthsChangedInARunComeBackAtTheNextStartAndTheMenuRestoresTheDesign) {
    storeOptions([](TconfigPP& o) { o.pytajPrzedZamknieciem = false; });
    ASSERT_TRUE(startAs());
    QTableView* orders = main().grid(MainList::Orders);
    const int designed = orders->columnWidth(0);
    orders->setColumnWidth(0, 333);
    // Closing the main window writes the options file in the data folder: zleceniaGrid starts with
    // the 333 set above, and each of the other listed keys holds a non-empty entry.
    ASSERT_TRUE(main().close());
    const QString saved = IniFile(optionsFilePath(appData.dataFolder()))
                              .readString("DBGRID", "zleceniaGrid", QString());
    EXPECT_TRUE(saved.startsWith("333,")) << saved.toStdString();
    for (const char* key :
         {"firmsGridfKontrahenciPrompt", "UserzyGRIDfUserzy", "pozycjeGridfZlecenia",
          "terminyGridfZlecenia", "historiaGridfZlecenia", "firmsGrid", "terminarzGrid"})
        EXPECT_FALSE(IniFile(optionsFilePath(appData.dataFolder()))
                         .readString("DBGRID", QString::fromLatin1(key), QString())
                         .isEmpty())
            << key;

    // Dropping the windows and resetting the end state lets startAs run a second time in the same
    // test, reading the widths back from the file.
    windows.reset();
    resetApplicationEnd();
    ASSERT_TRUE(startAs());
    orders = main().grid(MainList::Orders);
    EXPECT_EQ(orders->columnWidth(0), 333);
    // The list read again keeps the user's widths.
    main().SBZleceniaClick();
    EXPECT_EQ(orders->columnWidth(0), 333);
    // menuDomyslneSzerokosci puts back the width the column had at start, before it was set to
    // 333.
    main().findChild<QAction*>(QStringLiteral("menuDomyslneSzerokosci"))->trigger();
    EXPECT_EQ(orders->columnWidth(0), designed);
}

// A column's designed width holds its title and the longest value it usually shows.
struct Fit {
    const char* grid;
    const char* field;
    QString longest;
};

TEST_F(GridLayouts, EveryColumnStartsWideEnoughForItsTitleAndItsLongestUsualValue) {
    ASSERT_TRUE(startAs());
    const QString date = QStringLiteral("28-12-2010");
    const QString status = QStringLiteral("W przygotowaniu");
    const QString amount = QStringLiteral("99 999,99");
    const QList<Fit> fits = {
        {"zleceniaGrid", "DATAZLECENIA", date}, {"zleceniaGrid", "O_STATU", status},
        {"zleceniaGrid", "TERMIN", date},       {"zleceniaGrid", "ZBRUTTO", amount},
        {"pozycjeGrid", "O_STATP", status},     {"pozycjeGrid", "DATAOD", date},
        {"terminyGrid", "DATATERMINU", date},   {"historiaGrid", "DATACZYNNOSCI", date},
        {"terminarzGrid", "DATATERMINU", date}, {"firmsGrid", "NIP", "123-456-78-90"},
        {"osobowaGrid", "NIP", "123-456-78-90"},  {"osobowaGrid", "TELEFON", "+48 601 234 567"},
        {"uslugiGrid", "NETTO", amount},          {"uslugiGrid", "BRUTTO", amount},
    };
    // The five lists of the main window plus the positions, deadlines and history tabs of the
    // zlecenia window: eight grids in all.
    QList<QTableView*> grids = {main().grid(MainList::Orders), main().grid(MainList::Deadlines),
                                main().grid(MainList::Contractors),
                                main().grid(MainList::Employees), main().grid(MainList::Services)};
    for (auto list : {TfZlecenia::ListTab::Positions, TfZlecenia::ListTab::Deadlines,
                      TfZlecenia::ListTab::History})
        grids << windows->zlecenia.listTab(list).grid;
    for (QTableView* grid : grids) {
        auto* model = qobject_cast<DataSetTableModel*>(grid->model());
        ASSERT_NE(model, nullptr);
        ASSERT_GT(model->columnCount(), 0) << grid->objectName().toStdString();
        // Values are measured with the grid's font and titles with the header's font; each must
        // fit with 8 pixels to spare.
        const QFontMetrics metrics(grid->font());
        const QFontMetrics titles(grid->horizontalHeader()->font());
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(grid->columnWidth(column), titles.horizontalAdvance(title) + 8)
                << grid->objectName().toStdString() << " " << title.toStdString();
        }
        for (const Fit& fit : fits) {
            if (grid->objectName() != QLatin1String(fit.grid)) continue;
            // fieldColumn finds a column by field name; the assertion makes a field missing from
            // the model fail the test rather than check column -1.
            const int column = model->fieldColumn(QString::fromLatin1(fit.field));
            ASSERT_GE(column, 0) << fit.field;
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(fit.longest) + 8)
                << fit.grid << " " << fit.field;
        }
    }
}

}  // namespace
