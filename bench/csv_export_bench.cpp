// Times "do CSV" of the order list on a large database as the program runs it: the list
// opened and shown in its grid, then the whole list written through the export with its
// progress window. Prints the rows, the seconds and the sheet's size.
//
//   csv_export_bench DATABASE [--out FILE]   (DATABASE made by make_bench_database)
//
// The database is upgraded first, as the login does; the file stays upgraded.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include "databaseupgrade.h"
#include "datasettablemodel.h"
#include "datasetview.h"
#include "embeddedlocks.h"
#include "filedialogs.h"
#include "listcsvexport.h"
#include "messagescript.h"
#include "orderlistcolumns.h"
#include "resourceusage.h"
#include "tmydatabase.h"

namespace {

// Answers every message the program would show by printing its title and text to standard error
// and returning false, so the run never stops at a dialog.
class PrintedMessages : public MessageScript {
public:
    bool answer(const ShownMessage& message) override {
        QTextStream(stderr) << message.title << ": " << message.text << '\n';
        return false;
    }
};

// Answers every file dialog with the one path given at construction, so the export writes its
// sheet there without asking.
class FixedFile : public FileDialogScript {
public:
    explicit FixedFile(QString path) : m_path(std::move(path)) {}
    QString answer(const FileDialogRequest&) override { return m_path; }

private:
    QString m_path;
};

}  // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform only when neither a platform nor an X display is set,
    // so the grid can also be shown on a machine without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the order list's CSV export."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATABASE"), QStringLiteral("The database file."));
    const QCommandLineOption outFile(QStringLiteral("out"),
                                     QStringLiteral("Keeps the sheet in this file."),
                                     QStringLiteral("FILE"));
    parser.addOption(outFile);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();

    useWritableLockFolder();
    PrintedMessages messages;
    // Installed before the connection and the upgrade, so messages raised by those steps also go
    // to standard error.
    installMessageScript(&messages);
    TmyDataBase data;
    data.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
    if (!data.connect(path, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) return 1;
    if (!databaseupgrade::upgradeDatabase(data)) return 1;

    QTableView view;
    view.setObjectName(QStringLiteral("zleceniaGrid"));
    view.resize(1280, 800);
    DataSetTableModel model(&data.DBFZlecenia);
    model.setColumns(orderListColumns());
    bindToView(model, view);
    view.show();
    // Set before refreshList, so the list it opens uses this sort column.
    data.queryParam(ListId::Zlecenia).sortColumn = QStringLiteral("NRZLECENIA");
    if (!data.refreshList(ListId::Zlecenia)) return 1;
    // Lets the shown grid handle its pending events before the clock starts, so that work is not
    // counted in the export time.
    QCoreApplication::processEvents();

    QTemporaryDir folder;
    // With --out the sheet is kept. Otherwise it goes into the temporary folder and is removed
    // with it when folder is destroyed at the end of main.
    const QString sheet = parser.isSet(outFile) ? parser.value(outFile)
                                                : folder.filePath(QStringLiteral("zlecenia.csv"));
    FixedFile dialog(sheet);
    installFileDialogScript(&dialog);
    // CPU seconds of the whole process at the start; the difference printed below is the export's
    // share.
    const double cpu = resourceusage::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    exportListToCsv(view, QStringLiteral("zleceniaTab"));
    // elapsed() is in milliseconds; for example, 8450 ms is printed as 8.45 s.
    const double seconds = clock.elapsed() / 1000.0;
    out << "rows exported:   " << data.DBFZlecenia.recordCount() << '\n'
        << "exported in:     " << QString::number(seconds, 'f', 2) << " s (CPU "
        << QString::number(resourceusage::processCpuSeconds() - cpu, 'f', 2) << " s, limit 10 s)\n"
        << "sheet:           " << QFileInfo(sheet).size() / 1024 << " KB\n"
        << "memory, peak:    " << QString::number(resourceusage::peakMemoryMb(), 'f', 0) << " MB\n";
    // Removed while dialog is still alive, because the installed script refers to this local
    // object.
    installFileDialogScript(nullptr);
    data.closeAll();
    // Exit code 3 marks a wall-clock time of 10 s or more; the CPU time is only printed.
    return seconds < 10 ? 0 : 3;
}
