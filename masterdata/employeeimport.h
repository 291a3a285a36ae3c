#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "csvsheet.h"
#include "employeerecord.h"

class TmyDataBase;

// Employees read from a CSV sheet: which sheet column holds which field, the check of
// every row against the employee file and against the other rows, and the insert of all
// of them in one transaction.
namespace employeeimport {

inline constexpr int kFieldCount = 13;
// The failures of reading a sheet and of reading the employee file to check it against.
inline constexpr qint64 kFormatErrorCode = 802;
inline constexpr qint64 kOpenErrorCode = 809;

struct ImportField {
    const char* label;
    QString EmployeeRecord::*member;
    int maxLength;
    bool required;
};
// The thirteen fields in the order of the assignment lists.
const std::array<ImportField, kFieldCount>& fields();

// For each field the sheet column (1-based) that holds it; 0 for none.
using Assignment = std::array<int, kFieldCount>;

// The verdict on one record of the sheet.
struct RowVerdict {
    int sheetRow = 0;  // index into CsvSheet::rows
    bool ok = false;
    QString remark;
};

struct Verification {
    QList<RowVerdict> verdicts;     // every data row checked, in order
    QList<EmployeeRecord> records;  // the rows that passed, in order
    QList<int> recordRows;          // the sheet row of each record
    bool passed() const { return errors == 0; }
    int errors = 0;
    // "wiersz 7: Brak nazwiska", for the first rows that failed.
    QStringList summary;
};

// Checks every record from the first data row (the second when the first holds the
// headers); a record whose cells are all blank is no employee and is passed over. The
// number and the surname must be there, no value may be longer than its column or hold
// what Windows-1250 lacks, and no number may be one the employee file or an earlier row
// holds. nullopt when the employee file could not be read (reported).
std::optional<Verification> verify(TmyDataBase& dataModule, const CsvSheet& sheet,
                                   const Assignment& assignment, bool skipFirst);

struct ImportOutcome {
    int added = 0;
    bool cancelled = false;
    // The record that failed (index into the records) with the reason; -1 for none.
    int failedRecord = -1;
    QString failure;
};

// Inserts every record in one transaction: all of them, or - after a failure or when
// progress answers false (cancelled) - none. progress is told how many records are in.
ImportOutcome importRecords(TmyDataBase& dataModule, const QList<EmployeeRecord>& records,
                            const std::function<bool(int done)>& progress = {});

}  // namespace employeeimport
