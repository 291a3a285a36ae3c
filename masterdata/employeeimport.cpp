/*
 * Checks the rows of a CSV sheet as new employees and inserts the rows that pass. fields() gives
 * each of the thirteen import fields its EmployeeRecord member, length limit and required flag, in
 * the index order of an Assignment. verify reads every stored NREWID once, then builds a record
 * for each non-blank row, collects its problems, and keeps the passing records together with their
 * sheet rows. importRecords inserts those records through DBFWorkingSQL inside one transaction.
 */
#include "employeeimport.h"

#include <QSet>

#include "auxiliaryread.h"
#include "databaseaction.h"
#include "tmydatabase.h"
#include "win1250.h"

namespace employeeimport {

namespace {

constexpr int kSummaryRows = 10;
// The server's code for a value already held by a unique key; it maps to the number-taken message.
constexpr int kDuplicateKey = -803;

// The server compares VARCHAR values without their trailing blanks.
QString comparable(QString number) {
    while (number.endsWith(QLatin1Char(' '))) number.chop(1);
    return number;
}

// Thrown out of the transaction body when progress answers false, and caught in importRecords to
// report a cancel.
struct Cancelled {};

}  // namespace

// This order is the order of an Assignment; verify tests index 0 as the number and index 2 as the
// surname by position.
const std::array<ImportField, kFieldCount>& fields() {
    static const std::array<ImportField, kFieldCount> list = {{
        {"Numer ewidencyjny", &EmployeeRecord::nrewid, 20, true},
        {"Imię", &EmployeeRecord::imie, 30, false},
        {"Nazwisko", &EmployeeRecord::nazwisko, 50, true},
        {"NIP", &EmployeeRecord::nip, 13, false},
        {"Email", &EmployeeRecord::email, 100, false},
        {"Ulica", &EmployeeRecord::adres, 50, false},
        {"Numer domu", &EmployeeRecord::numer, 10, false},
        {"Miasto", &EmployeeRecord::miasto, 50, false},
        {"Kod pocztowy", &EmployeeRecord::kod, 10, false},
        {"Kraj", &EmployeeRecord::kraj, 30, false},
        {"Telefon (-y)", &EmployeeRecord::telefon, 100, false},
        {"Adres korespondencyjny", &EmployeeRecord::kontakt, 2000, false},
        {"Inne", &EmployeeRecord::inne, 2000, false},
    }};
    return list;
}

std::optional<Verification> verify(TmyDataBase& dataModule, const CsvSheet& sheet,
                                   const Assignment& assignment, bool skipFirst) {
    // All stored numbers are read once into a set, so rows are checked without further queries; a
    // read failure is reported under kFormatErrorCode and ends verify with nullopt.
    const std::optional<QSet<QString>> stored =
        readAuxiliary(dataModule, {QStringLiteral("SELECT NREWID FROM OSOBOWA")},
                      {.code = kFormatErrorCode}, [](TFIBQuery& query) {
                          QSet<QString> numbers;
                          for (query.execute(); !query.eof(); query.next())
                              numbers.insert(comparable(query.field(0).asString()));
                          return numbers;
                      });
    if (!stored) return std::nullopt;

    Verification result;
    QHash<QString, int> firstLineOf;
    // With skipFirst, checking starts at row 1 and passes over the header row.
    for (int row = skipFirst ? 1 : 0; row < sheet.rows.size(); ++row) {
        const QStringList& cells = sheet.rows[row];
        // A row of only blank cells gets no verdict and does not count as an error.
        if (std::all_of(cells.begin(), cells.end(),
                        [](const QString& cell) { return cell.trimmed().isEmpty(); }))
            continue;
        EmployeeRecord record;
        QStringList problems;
        for (int f = 0; f < kFieldCount; ++f) {
            const ImportField& field = fields()[f];
            const int column = assignment[f];
            // Columns are 1-based and 0 means none; a column past the end of the row's cells gives
            // an empty value through value().
            const QString value = column > 0 ? cells.value(column - 1).trimmed() : QString();
            record.*field.member = value;
            const QString name = QString::fromUtf8(field.label);
            // Length is counted on the trimmed value, e.g. a 21-character number against the limit
            // of 20 adds one problem.
            if (value.size() > field.maxLength)
                problems << QStringLiteral(
                                "wartość pola \"%1\" jest za długa (%2 znaków, najwyżej %3)")
                                .arg(name)
                                .arg(value.size())
                                .arg(field.maxLength);
            if (!win1250::canEncode(value))
                problems << QStringLiteral(
                                "pole \"%1\" zawiera znaki spoza strony kodowej "
                                "Windows-1250: %2")
                                .arg(name, win1250::unencodableCharacters(value));
        }
        // Number problems are put first so that a row's remark starts with them.
        if (assignment[0] == 0 || record.nrewid.isEmpty())
            problems.prepend(QStringLiteral("Brak numeru ewidencyjnego"));
        else if (record.nrewid.contains(QLatin1Char('"')))
            problems.prepend(QStringLiteral("Numer ewidencyjny zawiera znak cudzysłowia"));
        if (assignment[2] == 0 || record.nazwisko.isEmpty())
            problems << QStringLiteral("Brak nazwiska");
        // A row that fails for other reasons still claims its number, so a later row with the same
        // number is flagged as repeating it.
        if (!record.nrewid.isEmpty()) {
            const QString key = comparable(record.nrewid);
            if (stored->contains(key))
                problems << QStringLiteral("Pracownik o podanym numerze ewidencyjnym już istnieje");
            else if (firstLineOf.contains(key))
                problems << QStringLiteral("Numer ewidencyjny powtarza się (wiersz %1)")
                                .arg(firstLineOf.value(key));
            else
                firstLineOf.insert(key, sheet.lines.value(row));
        }
        // All of a row's problems are joined with "; " into its remark.
        RowVerdict verdict{row, problems.isEmpty(), problems.join(QStringLiteral("; "))};
        if (verdict.ok) {
            result.records.append(record);
            result.recordRows.append(row);
        } else {
            ++result.errors;
            // Every error is counted, but only the first ten get a summary line.
            if (result.summary.size() < kSummaryRows)
                result.summary << QStringLiteral("wiersz %1: %2")
                                      .arg(sheet.lines.value(row))
                                      .arg(verdict.remark);
        }
        result.verdicts.append(verdict);
    }
    return result;
}

ImportOutcome importRecords(TmyDataBase& dataModule, const QList<EmployeeRecord>& records,
                            const std::function<bool(int done)>& progress) {
    ImportOutcome outcome;
    TFIBQuery& statement = dataModule.DBFWorkingSQL;
    // current names the record being inserted so a DatabaseError can point at it; it is reset to
    // -1 after the loop, so a failure in the final progress call or later names no record.
    int current = -1;
    try {
        inTransaction(dataModule.DBFTransaction, TransactionScope::Leftover::Refused, [&] {
            statement.setSql(dataModule.DBFUEmployees.insertSql);
            for (current = 0; current < records.size(); ++current) {
                // progress is asked before records 0, 50, 100 and so on are inserted, and once
                // more with the total after the last one.
                if (progress && current % 50 == 0 && !progress(current)) throw Cancelled{};
                records[current].bindTo(statement);
                statement.execute();
            }
            current = -1;
            if (progress && !progress(int(records.size()))) throw Cancelled{};
        });
    } catch (const Cancelled&) {
        outcome.cancelled = true;
        return outcome;
    } catch (const DatabaseError& error) {
        outcome.failedRecord = current;
        // A duplicate number, for example one stored elsewhere since verify, gets its own message;
        // other errors carry the server's text.
        outcome.failure = error.sqlCode() == kDuplicateKey
                              ? QStringLiteral("Istnieje już osoba o podanym numerze ewidencyjnym")
                              : QStringLiteral("Błąd bazy danych ") + error.text();
        return outcome;
    }
    // Reached only when the transaction ran through, so every record counts as added.
    outcome.added = int(records.size());
    return outcome;
}

}  // namespace employeeimport
