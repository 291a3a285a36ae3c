/*
 * Performs the employee list's database writes and the checks around them, each write in a
 * transaction on DBFTransaction using the shared DBFWorkingSQL statement. insert and update tell a
 * duplicate evidence number apart from other failures, which they report. update also moves every
 * order, position and history entry from the old number to the new one in the same transaction.
 * numberTaken and referencesOf are the reads done before writing.
 */
#include "employeewrites.h"

#include "auxiliaryread.h"
#include "databaseaction.h"
#include "employeerecord.h"
#include "errorlog.h"
#include "tmydatabase.h"

namespace {

// The server's code for a value that a unique key already holds.
constexpr int kDuplicateKey = -803;

// The change of one reference column from the old number to the new.
struct CarryOver {
    const char* sql;
    const char* column;
};
// Each entry binds the new number under the column's name and the old number under KEY plus that
// name, e.g. OPIEKUN and KEYOPIEKUN.
const CarryOver kCarryOvers[] = {
    {"UPDATE ZLECENIA SET OPIEKUN=:OPIEKUN WHERE OPIEKUN=:KEYOPIEKUN", "OPIEKUN"},
    {"UPDATE POZYCJE SET WYKONAWCA=:WYKONAWCA WHERE WYKONAWCA=:KEYWYKONAWCA", "WYKONAWCA"},
    {"UPDATE HISTORIA SET WYKONAWCA=:WYKONAWCA WHERE WYKONAWCA=:KEYWYKONAWCA", "WYKONAWCA"},
};

// The row of the update was not there: nothing of the work may stay.
struct RowGone {};

}  // namespace

EmployeeWrites::Outcome EmployeeWrites::insert(const EmployeeRecord& record) {
    TFIBQuery& statement = m_dataModule.DBFWorkingSQL;
    try {
        inTransaction(m_dataModule.DBFTransaction, TransactionScope::Leftover::Refused, [&] {
            statement.setSql(m_dataModule.DBFUEmployees.insertSql);
            record.bindTo(statement);
            statement.execute();
        });
    } catch (const DatabaseError& error) {
        // A duplicate is not reported here; the caller shows its own message and lets the user try
        // again.
        if (error.sqlCode() == kDuplicateKey) return Outcome::NumberTaken;
        databaseaction::fail(error, {.code = kInsertErrorCode});
        return Outcome::Failed;
    }
    return Outcome::Stored;
}

EmployeeWrites::Outcome EmployeeWrites::update(const QString& oldNumber,
                                               const EmployeeRecord& record) {
    TFIBQuery& statement = m_dataModule.DBFWorkingSQL;
    try {
        inTransaction(m_dataModule.DBFTransaction, TransactionScope::Leftover::Refused, [&] {
            statement.setSql(m_dataModule.DBFUEmployees.updateSql);
            record.bindTo(statement);
            // Bound after bindTo, so the old number selects the row while NREWID takes the new
            // one.
            statement.setParamText(QStringLiteral("KEYNREWID"), oldNumber);
            statement.execute();
            // Another workstation deleted the employee meanwhile: carrying the number over
            // would hand its orders to a number nobody has.
            if (statement.rowsAffected() == 0) throw RowGone{};
            // These also run when the number is unchanged, and then each update rewrites the
            // values with themselves.
            for (const CarryOver& step : kCarryOvers) {
                const QString column = QLatin1String(step.column);
                // Replacing the text means its parameters are bound anew on each pass.
                statement.setSql({QLatin1String(step.sql)});
                statement.setParamText(column, record.nrewid);
                statement.setParamText(QStringLiteral("KEY") + column, oldNumber);
                statement.execute();
            }
        });
    } catch (const RowGone&) {
        // RowGone is thrown out of the transaction body and reported with kRowGoneText under the
        // update code.
        errorlog::reportError(kRowGoneText, true, kUpdateErrorCode);
        return Outcome::Failed;
    } catch (const DatabaseError& error) {
        if (error.sqlCode() == kDuplicateKey) return Outcome::NumberTaken;
        databaseaction::fail(error, {.code = kUpdateErrorCode});
        return Outcome::Failed;
    }
    return Outcome::Stored;
}

bool EmployeeWrites::remove(const QString& nrewid) {
    TFIBQuery& statement = m_dataModule.DBFWorkingSQL;
    // runInTransaction reports a failure itself under kDeleteErrorCode and returns false; no
    // reference column is touched, so orders and history keep the number.
    return runInTransaction(m_dataModule.DBFTransaction, {.code = kDeleteErrorCode}, [&] {
        statement.setSql(m_dataModule.DBFUEmployees.deleteSql);
        statement.setParamText(QStringLiteral("KEYNREWID"), nrewid);
        statement.execute();
    });
}

bool EmployeeWrites::numberTaken(const QString& nrewid) {
    // exists gives no value when its query fails; value_or(true) counts that as taken, so no write
    // is attempted on an unknown answer.
    return m_dataModule.exists(nrewid, QStringLiteral("OSOBOWA"), QStringLiteral("NREWID"))
        .value_or(true);
}

std::optional<EmployeeReferences> EmployeeWrites::referencesOf(const QString& nrewid) {
    // Three counts in one row from the one-row RDB$DATABASE, all filtered by the same :NREWID
    // parameter.
    return readAuxiliary(
        m_dataModule,
        {QStringLiteral("SELECT"),
         QStringLiteral("(SELECT COUNT(*) FROM ZLECENIA WHERE OPIEKUN = :NREWID),"),
         QStringLiteral("(SELECT COUNT(*) FROM POZYCJE WHERE WYKONAWCA = :NREWID),"),
         QStringLiteral("(SELECT COUNT(*) FROM HISTORIA WHERE WYKONAWCA = :NREWID)"),
         QStringLiteral("FROM RDB$DATABASE")},
        {.code = kReferenceCountErrorCode}, [&](TFIBQuery& query) {
            query.setParamText(QStringLiteral("NREWID"), nrewid);
            query.execute();
            // The fields come in the order orders, positions, history, which is how
            // EmployeeReferences is built here.
            return EmployeeReferences{int(query.field(0).asInteger()),
                                      int(query.field(1).asInteger()),
                                      int(query.field(2).asInteger())};
        });
}
