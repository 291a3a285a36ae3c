#pragma once

#include <QByteArray>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// The CSV sheet writer of the lists' export and of the employee import's result sheet:
// every cell between double quotes, a double quote inside a cell doubled, cells separated
// by a semicolon, rows ended by CR LF, in Windows-1250. A cell holding the separator, a
// quote or a line break therefore reads back as one cell in a spreadsheet.
//
// The sheet goes to a temporary file beside the chosen one and takes its name only when
// every row has been written, so that a failure or a cancel leaves no half sheet and an
// older file of that name untouched.
class TVXExportToCSV {
public:
    // One row as the file holds it, line end included.
    static QByteArray encodeRow(const QStringList& cells);

    // Starts the sheet; false when the temporary file cannot be made.
    bool open(const QString& fileName);
    // false once any write has failed; later rows are then not written.
    bool addRow(const QStringList& cells);
    // Gives the sheet its name; false (and no file) when any write failed.
    bool commit();
    // Drops what was written: no file is left.
    void cancel();

    // The whole table at once: true when the sheet was written and named.
    bool Write(const QList<QStringList>& table, const QString& fileName);

private:
    QSaveFile m_file;
    bool m_failed = false;
};
