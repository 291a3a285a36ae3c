/*
 * Runs the account and rights statements through the data module's datasets and queries. Reads go
 * through runDatabaseAction, and writes through runInTransaction or inTransaction, each with its
 * own error code. Every write uses the one DBFWorkingSQL query and the one DBFTransaction, so each
 * sets its SQL and parameters afresh before executing. A dataset is closed before it is opened
 * with new parameters and closed again afterwards; on a failure the cleanup closes it too.
 */
#include "useroperations.h"

#include "databaseaction.h"
#include "tmydatabase.h"

namespace {

const QString kNazwa = QStringLiteral("NAZWA");

// The insert and update SQL of DBFUUsers both take the parameters NAZWA, HASLO and OPIS, so one
// binder serves both.
void bindAccount(TFIBQuery& statement, const QString& name, const QString& password,
                 const QString& description) {
    statement.setParamText(kNazwa, name);
    statement.setParamText(QStringLiteral("HASLO"), password);
    statement.setParamText(QStringLiteral("OPIS"), description);
}

// Inside the caller's DBFTransaction.
void grant(TmyDataBase& data, const QString& name, int code) {
    // The existence check makes granting a code the user already has do nothing, instead of adding
    // a second row with the same code.
    TFIBDataSet& found = data.DBFFindRights;
    found.close();
    found.setParamText(kNazwa, name);
    found.setParamText(QStringLiteral("UPR"), QString::number(code));
    found.open();
    const bool present = !found.isEmpty();
    found.close();
    if (present) return;
    TFIBQuery& statement = data.DBFWorkingSQL;
    statement.setSql(data.DBFURights.insertSql);
    statement.setParamText(kNazwa, name);
    statement.setParamText(QStringLiteral("UPR"), QString::number(code));
    statement.execute();
}

}  // namespace

bool UserOperations::readUsers() {
    TFIBDataSet& users = m_dataModule.DBFUsers;
    return runDatabaseAction({.code = kListErrorCode, .cleanup = [&] { users.close(); }}, [&] {
        users.close();
        users.open();
    });
}

UserOperations::AddResult UserOperations::addUser(const QString& name, const QString& password,
                                                  const QString& description) {
    TmyDataBase& data = m_dataModule;
    try {
        // inTransaction lets the DatabaseError reach the catch below, so a duplicate name can be
        // told apart from other failures before anything is reported.
        inTransaction(data.DBFTransaction, TransactionScope::Leftover::Refused, [&] {
            TFIBQuery& statement = data.DBFWorkingSQL;
            statement.setSql(data.DBFUUsers.insertSql);
            bindAccount(statement, name, password, description);
            statement.execute();
        });
    } catch (const DatabaseError& error) {
        if (error.sqlCode() == kDuplicateKeySqlCode) return AddResult::DuplicateName;
        databaseaction::fail(error, {.code = kAddErrorCode});
        return AddResult::Failed;
    }
    // The result of the reread is not checked. The grants run even when the list could not be
    // read.
    readUsers();
    // Each code gets its own transaction, so codes 1 to 18 mean 18 commits. A failing grant is
    // reported and the loop goes on with the next code, and the result is still Added.
    for (int code = kFirstGrantedCode; code <= kLastGrantedCode; ++code)
        runInTransaction(data.DBFTransaction, {.code = kStoreRightErrorCode},
                         [&] { grant(data, name, code); });
    return AddResult::Added;
}

UserOperations::WriteResult UserOperations::updateUser(const QString& name, const QString& password,
                                                       const QString& description) {
    TmyDataBase& data = m_dataModule;
    const std::optional<int> rows =
        runInTransaction(data.DBFTransaction, {.code = kEditErrorCode}, [&] {
            TFIBQuery& statement = data.DBFWorkingSQL;
            statement.setSql(data.DBFUUsers.updateSql);
            bindAccount(statement, name, password, description);
            statement.execute();
            return statement.rowsAffected();
        });
    if (!rows) return WriteResult::Failed;
    // Zero affected rows means no account with that name was there to update.
    return *rows == 0 ? WriteResult::Gone : WriteResult::Written;
}

bool UserOperations::deleteUser(const QString& name) {
    TmyDataBase& data = m_dataModule;
    return runInTransaction(data.DBFTransaction, {.code = kDeleteErrorCode}, [&] {
        TFIBQuery& statement = data.DBFWorkingSQL;
        // The account row is deleted first and then all its rights rows, both inside the one
        // transaction the lambda runs in.
        for (const QStringList* sql : {&data.DBFUUsers.deleteSql, &data.DBFUAllRights.deleteSql}) {
            statement.setSql(*sql);
            statement.setParamText(kNazwa, name);
            statement.execute();
        }
    });
}

std::optional<QList<int>> UserOperations::rightCodes(const QString& name) {
    TFIBDataSet& rows = m_dataModule.DBFRights;
    return runDatabaseAction({.code = kRightsErrorCode, .cleanup = [&] { rows.close(); }}, [&] {
        QList<int> codes;
        rows.close();
        rows.setParamText(kNazwa, name);
        rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            bool isNumber = false;
            // Codes are trimmed before they are read, so " 7 " gives 7. A value that is not a
            // whole number, such as "x", is dropped without a report.
            const int code =
                rows.field(QStringLiteral("UPR")).asString().trimmed().toInt(&isNumber);
            if (isNumber) codes.append(code);
        }
        rows.close();
        return codes;
    });
}

bool UserOperations::storeRight(const QString& name, int code, bool on) {
    TmyDataBase& data = m_dataModule;
    // The cleanup closes DBFFindRights, which grant may leave open when its lookup fails.
    const ActionFailure failure{.code = kStoreRightErrorCode,
                                .cleanup = [&] { data.DBFFindRights.close(); }};
    return runInTransaction(data.DBFTransaction, failure, [&] {
        if (on) {
            grant(data, name, code);
            return;
        }
        TFIBQuery& statement = data.DBFWorkingSQL;
        statement.setSql(data.DBFURights.deleteSql);
        statement.setParamText(kNazwa, name);
        statement.setParamText(QStringLiteral("UPR"), QString::number(code));
        statement.execute();
    });
}

std::optional<QString> UserOperations::description(const QString& name) {
    TFIBDataSet& user = m_dataModule.DBFUser;
    // The outer optional tells whether the read succeeded, and the inner one whether a row was
    // found. value_or turns both kinds of miss into nullopt.
    const std::optional<std::optional<QString>> read =
        runDatabaseAction({.code = kDescriptionErrorCode, .cleanup = [&] { user.close(); }},
                          [&]() -> std::optional<QString> {
                              user.close();
                              user.setParamText(kNazwa, name);
                              user.open();
                              std::optional<QString> opis;
                              if (!user.isEmpty())
                                  opis = user.field(QStringLiteral("OPIS")).asString();
                              user.close();
                              return opis;
                          });
    return read.value_or(std::nullopt);
}
