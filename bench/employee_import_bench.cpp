// Times the employee import on a new program database: a Windows-1250 sheet of N
// employees (10,000 by default) read and split, every row checked against the file and
// the table, and all of them inserted in one transaction, as the import window does it.
//
//   employee_import_bench [rows]
//
// Ends with exit code 3 when the whole takes 5 s or more.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "creationscript.h"
#include "csvsheet.h"
#include "databasecreator.h"
#include "embeddedlocks.h"
#include "employeeimport.h"
#include "errorlog.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tmydatabase.h"
#include "win1250.h"

namespace {

constexpr const char* kUser = "SYSDBA";
constexpr const char* kPassword = "lanternox";

// Builds the header and one row per employee, then encodes the text in Windows-1250. Each address
// is quoted and holds a CRLF, so every row spans two lines and the parser must keep line breaks
// inside quotes. For n = 7, surnames[7] and names[2] give: P000007;Król;Małgorzata;Łódź;+48 600
// 000007;"ul. Długa 7 (CRLF) 90-001 Łódź". After the first arg() fills %1, the two-string arg()
// fills %2 and %3.
QByteArray sheetOf(int rows) {
    const QStringList surnames = {"Nowak", "Wiśniewska", "Wójcik", "Kowalczyk", "Żółkiewski",
                                  "Łęcka", "Zając",      "Król",   "Dąbrowski", "Gęsicka"};
    const QStringList names = {"Jan", "Łukasz", "Małgorzata", "Żaneta", "Ścibor"};
    QString text = QStringLiteral("Numer;Nazwisko;Imię;Miasto;Telefon;Adres\r\n");
    for (int n = 1; n <= rows; ++n)
        text += QStringLiteral("P%1;%2;%3;Łódź;+48 600 %4;\"ul. Długa %5\r\n90-001 Łódź\"\r\n")
                    .arg(n, 6, 10, QLatin1Char('0'))
                    .arg(surnames[n % surnames.size()], names[n % names.size()])
                    .arg(n % 1000000, 6, 10, QLatin1Char('0'))
                    .arg(n % 200);
    return win1250::encode(text);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A non-numeric argument converts to 0 rows.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    useWritableLockFolder();
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("debug"));
    errorlog::setDataFolder(folder.path());
    const QString path = folder.filePath(QStringLiteral("import.fdb"));
    {
        TFIBDatabase database;
        TFIBTransaction transaction(&database);
        TFIBQuery statement(&database, &transaction);
        if (!createDatabaseFromScript(
                database, transaction, statement,
                {path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)},
                creationScript())) {
            out << "the creation script failed\n";
            return 1;
        }
    }
    const QString sheetPath = folder.filePath(QStringLiteral("pracownicy.csv"));
    {
        QFile file(sheetPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(sheetOf(rows)) < 0) return 1;
    }
    TmyDataBase dataModule;
    if (!dataModule.connect(path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)))
        return 1;

    // total covers reading, checking and inserting. step is restarted after each stage, so the
    // three printed parts add up to roughly the whole.
    QElapsedTimer total;
    total.start();
    QElapsedTimer step;
    step.start();
    QFile file(sheetPath);
    file.open(QIODevice::ReadOnly);
    const std::optional<CsvSheet> sheet =
        csvsheet::parse(csvsheet::decode(file.readAll()), QLatin1Char(';'), nullptr);
    // The reading time is taken before the parse result is checked, so a failed parse still ends
    // the run with code 1 afterwards.
    const qint64 reading = step.restart();
    if (!sheet) return 1;
    // Number, first name, surname, then street, town and telephone.
    const employeeimport::Assignment assignment = {1, 3, 2, 0, 0, 6, 0, 4, 0, 0, 5, 0, 0};
    const std::optional<employeeimport::Verification> verification =
        employeeimport::verify(dataModule, *sheet, assignment, true);
    const qint64 checking = step.restart();
    // verify returning nothing and a verification that did not pass both end the run with code 1.
    // The summary is printed only when a verification exists.
    if (!verification || !verification->passed()) {
        out << "the sheet did not pass: " << (verification ? verification->summary.join("; ") : "")
            << '\n';
        return 1;
    }
    const employeeimport::ImportOutcome outcome =
        employeeimport::importRecords(dataModule, verification->records);
    const qint64 inserting = step.elapsed();
    const qint64 whole = total.elapsed();

    out << "employees: " << rows << ", file " << QFileInfo(sheetPath).size() / 1024 << " KB\n"
        << "read and split: " << reading << " ms\n"
        << "checked against the file and the table: " << checking << " ms\n"
        << "inserted in one transaction: " << inserting << " ms (" << outcome.added << " rows)\n"
        << "whole import: " << whole << " ms\n";
    out.flush();
    // A count of added rows that differs from the generated count is a failure (exit 1), checked
    // before the 5 s limit.
    if (outcome.added != rows) return 1;
    return whole >= 5000 ? 3 : 0;
}
