#pragma once

#include <QList>
#include <QString>
#include <optional>

class TmyDataBase;

// The accounts and their rights rows: each write in a transaction of its own, committed
// at once. Database errors are reported with the operation's code and give an empty or
// false result, unless said otherwise.
class UserOperations {
public:
    static constexpr qint64 kListErrorCode = 121735;
    static constexpr qint64 kAddErrorCode = 121737;
    static constexpr qint64 kEditErrorCode = 121741;
    static constexpr qint64 kDeleteErrorCode = 121742;
    static constexpr qint64 kRightsErrorCode = 121755;
    static constexpr qint64 kStoreRightErrorCode = 121757;
    static constexpr qint64 kDescriptionErrorCode = 121836;
    // The server's answer to a second account of the same name.
    static constexpr int kDuplicateKeySqlCode = -803;
    // A new account may do everything but manage users and delete in bulk.
    static constexpr int kFirstGrantedCode = 1;
    static constexpr int kLastGrantedCode = 18;

    explicit UserOperations(TmyDataBase& dataModule) : m_dataModule(dataModule) {}

    // DBFUsers read again; false after the reported failure.
    bool readUsers();

    enum class AddResult { Added, DuplicateName, Failed };
    // The account (SUPERVISOR "N") and then the codes 1-18, each in a transaction of its
    // own. A duplicate name is not reported: the caller tells the user.
    AddResult addUser(const QString& name, const QString& password, const QString& description);

    enum class WriteResult { Written, Gone, Failed };
    // Gone: another workstation deleted the account meanwhile; nothing was written.
    WriteResult updateUser(const QString& name, const QString& password,
                           const QString& description);
    // The account with all its rights rows, in one transaction.
    bool deleteUser(const QString& name);

    // The user's UPR codes that read as whole numbers; nullopt after the reported failure.
    std::optional<QList<int>> rightCodes(const QString& name);
    // Grants (on) or withdraws one code. A failure is reported and gives false: the
    // caller shows what is stored.
    bool storeRight(const QString& name, int code, bool on);
    // USERZY.OPIS of the account; nullopt after the reported failure or for no account.
    std::optional<QString> description(const QString& name);

private:
    TmyDataBase& m_dataModule;
};
