/*
 * Turns the bytes of an import file into text, the text into a sheet of records, and rows back
 * into bytes. decode picks the encoding from a byte-order mark, or else by trying UTF-8. parse
 * makes a single pass over the characters, tracking whether it is inside quotes (inQuotes) and
 * whether the field began with a quote (quotedStart). It closes a field at the separator and a
 * record at CR, LF or CR LF, and notes the line each record starts on. write leaves the encoding
 * of each row to TVXExportToCSV.
 */
#include "csvsheet.h"

#include <QStringDecoder>

#include "tvxexporttocsv.h"
#include "win1250.h"

namespace csvsheet {

QString decode(const QByteArray& bytes) {
    // The three-byte UTF-8 mark is removed before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    // Stateless, so one call decodes the whole buffer and hasError covers all of it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // Polish letters in Windows-1250 are almost never valid UTF-8, so a file that reads
    // cleanly as UTF-8 is one.
    if (!utf8.hasError()) return text;
    return win1250::decode(bytes);
}

std::optional<CsvSheet> parse(const QString& text, QChar separator, CsvFailure* failure) {
    // failure may be null; the reason is stored only when it is given.
    const auto fail = [failure](const QString& why) -> std::optional<CsvSheet> {
        if (failure) failure->text = why;
        return std::nullopt;
    };
    const QChar quote = QLatin1Char('"');
    CsvSheet sheet;
    QStringList record;
    QString field;
    int line = 1;
    int recordLine = 1;
    bool inQuotes = false;
    bool quotedStart = false;  // the field began with a quote (and may have ended it)
    const qsizetype length = text.size();
    const auto endField = [&] {
        record.append(field);
        field.clear();
        quotedStart = false;
    };
    const auto endRecord = [&] {
        endField();
        sheet.columnCount = std::max(sheet.columnCount, int(record.size()));
        sheet.rows.append(record);
        sheet.lines.append(recordLine);
        record.clear();
    };
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        // This is checked before the quote state, so a NUL character fails even inside a quoted
        // field.
        if (c.isNull())
            return fail(QStringLiteral("wiersz %1: plik nie jest arkuszem tekstowym").arg(line));
        if (inQuotes) {
            if (c == quote) {
                // A doubled quote inside quotes becomes one quote, and the second one is skipped.
                if (i + 1 < length && text.at(i + 1) == quote) {
                    field.append(quote);
                    ++i;
                } else {
                    // The closing quote ends quoting but not the field; any characters after it,
                    // up to the separator, are added as plain text.
                    inQuotes = false;
                }
            } else {
                // Inside quotes only LF advances the count; a lone CR there does not.
                if (c == QLatin1Char('\n')) ++line;
                field.append(c);
            }
            continue;
        }
        // A quote opens quoting only at the very start of a field. quotedStart stops a field such
        // as "" from reopening quotes on a following quote.
        if (c == quote && field.isEmpty() && !quotedStart) {
            inQuotes = true;
            quotedStart = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF ends one record and counts as one line.
            if (c == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
            ++line;
            recordLine = line;
        } else {
            field.append(c);
        }
    }
    // The reported line is the one where the unclosed record began.
    if (inQuotes)
        return fail(QStringLiteral("wiersz %1: cudzysłów otwierający pole nie został zamknięty")
                        .arg(recordLine));
    // After a final line break the field and record are empty, so no extra record is made. A last
    // line without a break, or a trailing "", still makes one. Empty text gives no rows and
    // columnCount 0.
    if (!field.isEmpty() || !record.isEmpty() || quotedStart) endRecord();
    return sheet;
}

QByteArray write(const QList<QStringList>& rows) {
    QByteArray bytes;
    // The encoded rows are simply joined, in order.
    for (const QStringList& row : rows) bytes += TVXExportToCSV::encodeRow(row);
    return bytes;
}

}  // namespace csvsheet
