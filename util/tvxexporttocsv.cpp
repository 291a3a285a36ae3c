/*
 * Writes a sheet through a QSaveFile in the order open, addRow per row, then commit or cancel, and
 * Write runs that order for a whole table. The shared m_failed flag ties them together: once any
 * open or write fails, addRow writes nothing more and commit turns into cancel.
 */
#include "tvxexporttocsv.h"

#include "win1250.h"

QByteArray TVXExportToCSV::encodeRow(const QStringList& cells) {
    const QChar quote = QLatin1Char('"');
    QString line;
    for (qsizetype n = 0; n < cells.size(); ++n) {
        if (n > 0) line += QLatin1Char(';');
        line += quote;
        // The cell is copied before replace, which changes its object; a"b becomes "a""b" in the
        // file.
        line += QString(cells[n]).replace(quote, QStringLiteral("\"\""));
        line += quote;
    }
    line += QStringLiteral("\r\n");
    return win1250::encode(line);
}

bool TVXExportToCSV::open(const QString& fileName) {
    m_failed = false;
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_failed = true;
        return false;
    }
    return true;
}

bool TVXExportToCSV::addRow(const QStringList& cells) {
    if (m_failed) return false;
    const QByteArray bytes = encodeRow(cells);
    // A short write counts as a failure just as an error does.
    if (m_file.write(bytes) != bytes.size()) m_failed = true;
    return !m_failed;
}

bool TVXExportToCSV::commit() {
    if (m_failed || !m_file.isOpen()) {
        cancel();
        return false;
    }
    return m_file.commit();
}

void TVXExportToCSV::cancel() {
    // Without an open file there is nothing to drop.
    if (!m_file.isOpen()) return;
    m_file.cancelWriting();
    m_file.commit();  // with writing cancelled this only removes the temporary file
}

bool TVXExportToCSV::Write(const QList<QStringList>& table, const QString& fileName) {
    if (!open(fileName)) return false;
    for (const QStringList& row : table)
        if (!addRow(row)) break;
    return commit();
}
