/*
 * Builds the deadline check's text report by running each switched-on check data set in turn and
 * turning each row into a block of lines. A Section ties a check's option, data set, error code,
 * parameter setter and block builder together. The loop closes the set, sets its parameters, opens
 * it and walks its rows inside runDatabaseAction, using the section's code. RowReader gives the
 * block builders the current row's columns as text, dates or amounts.
 */
#include "deadlinereport.h"

#include <functional>

#include "amounts.h"
#include "databaseaction.h"
#include "reminderrange.h"
#include "tconfigpp.h"
#include "tmydatabase.h"
#include "tvxutilities.h"

namespace {

// These 51 dashes close every row's block, after an empty line.
const QString kSeparatorLine = QString(51, u'-');

// Reads the current row of a check's data set in the report's forms.
class RowReader {
public:
    RowReader(const TFIBDataSet& dataSet, const TVXUtilities& dates, const QString& separator)
        : m_dataSet(dataSet), m_dates(dates), m_separator(separator) {}

    QString text(const char* column) const {
        return m_dataSet.field(QString::fromLatin1(column)).asString();
    }
    QString date(const char* column) const {
        const qint64 value = m_dataSet.field(QString::fromLatin1(column)).asInteger();
        // Only values from 1 to 99999999 pass through, so the int cast cannot overflow. For
        // example, 12345 passes as it is, while 0, -5 and 100000000 all go to IntToDateText as 0.
        return m_dates.IntToDateText(value > 0 && value <= 99999999 ? int(value) : 0, true);
    }
    QString amount(const char* column) const {
        return amounts::formatted(m_dataSet.field(QString::fromLatin1(column)).asFloat(),
                                  m_separator);
    }

private:
    const TFIBDataSet& m_dataSet;
    const TVXUtilities& m_dates;
    // Every member is a reference, so a reader must not outlive the data set, the utilities or the
    // separator it was built from. deadlineReport builds each reader inside the action and drops
    // it there.
    const QString& m_separator;
};

using Block = std::function<QStringList(const RowReader&)>;

QStringList deadlineEntry(const RowReader& row) {
    QStringList lines{QStringLiteral("Termin na dzień: ") + row.date("DATATERMINU")};
    const auto optional = [&](const QString& label, const char* column) {
        const QString value = row.text(column);
        if (!value.isEmpty()) lines.append(label + value);
    };
    optional(QStringLiteral("Rodzaj terminu: "), "O_RDTER");
    optional(QStringLiteral("Nr zlecenia: "), "NRZLECENIA");
    optional(QStringLiteral("Nazwa Zlecenia: "), "NAZWA");
    // The description line is always added, trimmed, even when it is empty, whereas each labelled
    // line above appears only when its column has text.
    lines.append(row.text("OPISTERMINU").trimmed());
    return lines;
}

// The three lines that name the order a due date belongs to.
QStringList orderNamed(const RowReader& row) {
    return {QStringLiteral("Nr zlecenia: ") + row.text("NRZLECENIA"),
            QStringLiteral("Nazwa zlecenia: ") + row.text("ZNAZWA"),
            QStringLiteral("Zleceniodawca: ") + row.text("O_ZLECENIODAWCA")};
}

QStringList orderDeadline(const RowReader& row) {
    return QStringList{QStringLiteral("Dnia ") + row.date("TERMIN") +
                       QStringLiteral(" upływa termin realizacji zlecenia:")} +
           orderNamed(row);
}

QStringList positionDeadline(const RowReader& row) {
    return QStringList{QStringLiteral("Dnia ") + row.date("PTERMIN") +
                       QStringLiteral(" upływa termin realizacji pozycji zlecenia:")} +
           orderNamed(row) + QStringList{QStringLiteral("Nazwa pozycji: ") + row.text("PNAZWA")};
}

QStringList overduePayment(const RowReader& row) {
    return QStringList{QStringLiteral("Dnia ") + row.date("TERMINPLAT") +
                       QStringLiteral(" upływa termin płatności za zlecenie:")} +
           orderNamed(row) + QStringList{QStringLiteral("Do zapłaty: ") + row.amount("DOZAPLATY")};
}

QStringList lowStock(const RowReader& row) {
    return {QStringLiteral("Kończy się ilość towaru w magazynie:"),
            QStringLiteral("Nazwa towaru: ") + row.text("NAZWA"),
            QStringLiteral("Ilość: ") + row.amount("ILOSC")};
}

}  // namespace

QStringList deadlineReport(TmyDataBase& dataModule, const TconfigPP& options, int today,
                           const TVXUtilities& dates, const QString& decimalSeparator) {
    // The range is worked out from today and the two day-count options. Its upper end feeds
    // :IDATAOD and its lower end feeds :IDATADO.
    const ReminderRange range =
        ReminderRange::around(today, options.dataWsteczna, options.dataWstecznaMin, dates);
    struct Section {
        bool included;
        TFIBDataSet& dataSet;
        qint64 errorCode;
        std::function<void(TFIBDataSet&)> setParameters;
        Block block;
    };
    const auto inRange = [&](TFIBDataSet& dataSet) {
        dataSet.setParamInteger(QStringLiteral("IDATAOD"), range.upper);
        dataSet.setParamInteger(QStringLiteral("IDATADO"), range.lower);
    };
    // The order of these entries is the order of the sections in the report. Each included flag is
    // read from the options here, once per report.
    const Section sections[] = {
        {options.sprawdzajTerminarz, dataModule.DBFCheckTerminarz, kDeadlineCheckErrorCode, inRange,
         deadlineEntry},
        {options.sprawdzajTerminZlecen, dataModule.DBFCheckTerminZlecen, kDeadlineCheckErrorCode,
         inRange, orderDeadline},
        {options.sprawdzajTerminPozycji, dataModule.DBFCheckTerminPozycji, kDeadlineCheckErrorCode,
         inRange, positionDeadline},
        // Payments are due from their day on, not some days before it.
        {options.sprawdzajPlatnosciPrzeterminowane, dataModule.DBFCheckPlatnosciPrzeterminowane,
         kDeadlineCheckErrorCode,
         [today](TFIBDataSet& dataSet) {
             dataSet.setParamInteger(QStringLiteral("IDATAOD"), today);
         },
         overduePayment},
        {options.sprawdzajStanMagazynowy, dataModule.DBFCheckStanMagazynowy, kStockCheckErrorCode,
         [](TFIBDataSet&) {}, lowStock},
    };

    QStringList report;
    for (const Section& section : sections) {
        if (!section.included) continue;
        TFIBDataSet& dataSet = section.dataSet;
        // A failure while the rows are walked drops the section's lines gathered so far,
        // so that the report never holds half a section.
        const std::optional<QStringList> lines = runDatabaseAction(
            {.code = section.errorCode, .cleanup = [&] { dataSet.close(); }}, [&] {
                // Closing the set first means the new parameters always take effect on a fresh
                // open, even if an earlier use left the set open.
                dataSet.close();
                section.setParameters(dataSet);
                dataSet.open();
                // One reader serves every row, since it always reads whichever row first() and
                // next() have moved the data set to.
                const RowReader row(dataSet, dates, decimalSeparator);
                QStringList gathered;
                for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
                    gathered += section.block(row);
                    // For example, two order-deadline rows give 4 lines, an empty line and the
                    // dashes, then the same again: 12 lines in all.
                    gathered << QString() << kSeparatorLine;
                }
                dataSet.close();
                return gathered;
            });
        // A failed section yields no value, so it adds no lines, and the loop goes on to the next
        // section.
        if (lines) report += *lines;
    }
    return report;
}
