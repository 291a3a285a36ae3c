#pragma once

#include <QString>
#include <optional>

struct EmployeeRecord;
class TmyDataBase;

// How many rows name an employee by the evidence number: orders as their caretaker,
// positions and history entries as the one who did the work.
struct EmployeeReferences {
    int orders = 0;
    int positions = 0;
    int history = 0;

    int total() const { return orders + positions + history; }
};

// The writes of the employee operations, in the data module's write transaction. A
// database error rolls back and is reported with the operation's code, except a number
// that another employee holds, which the caller tells the user in its own words.
class EmployeeWrites {
public:
    static constexpr qint64 kInsertErrorCode = 9;
    static constexpr qint64 kUpdateErrorCode = 15;
    static constexpr qint64 kDeleteErrorCode = 16;
    // Counting the rows that name an employee before it is deleted.
    static constexpr qint64 kReferenceCountErrorCode = 1601;
    static inline const QString kRowGoneText = QStringLiteral(
        "Nie zapisano zmian: tego rekordu nie ma już w tabeli OSOBOWA (mógł zostać usunięty na "
        "innym stanowisku).");

    enum class Outcome { Stored, NumberTaken, Failed };

    explicit EmployeeWrites(TmyDataBase& dataModule) : m_dataModule(dataModule) {}

    Outcome insert(const EmployeeRecord& record);
    // Rewrites the row found by its old number and carries the new number over to every
    // order, position and history entry that named the old one - all of it or none.
    Outcome update(const QString& oldNumber, const EmployeeRecord& record);
    bool remove(const QString& nrewid);

    // Whether an employee has this number, as the server compares it. A test that fails
    // counts as taken: two employees of one number would share each other's orders.
    bool numberTaken(const QString& nrewid);
    // nullopt after the error report.
    std::optional<EmployeeReferences> referencesOf(const QString& nrewid);

private:
    TmyDataBase& m_dataModule;
};
