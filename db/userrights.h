#pragma once

#include <QString>
#include <bitset>

class TmyDataBase;

// The codes of UPRAWNIENIA.UPR that the program consults; the rights window shows them
// in this order.
enum class Right {
    Administrator = 0,
    OrdersRead = 1,
    OrdersWrite = 2,
    ServicesRead = 3,
    ServicesWrite = 4,
    DeadlinesRead = 5,
    DeadlinesWrite = 6,
    DictionaryRead = 7,
    DictionaryWrite = 8,
    EmployeesRead = 9,
    EmployeesWrite = 10,
    ContractorsRead = 11,
    ContractorsWrite = 12,
    OrderSummary = 13,
    OwnCompany = 14,
    Reports = 15,
    GlobalSettings = 16,
    DeadlineChecks = 17,
    Notes = 18,
};

// The rights of the logged-in user for the run: one flag for each code 0-100. Codes
// above 18 are stored and granted like the others, for rights to come.
class UserRights {
public:
    static constexpr int kCount = 101;
    static constexpr qint64 kLoadErrorCode = 121842;
    static inline const QString kAdministratorName = QStringLiteral("admin");

    // "admin" (exactly) has every right whatever UPRAWNIENIA holds; anyone else has the
    // codes of their rows that read as whole numbers 0-100. A database error is
    // reported and leaves the user without rights.
    void load(TmyDataBase& dataModule, const QString& userName);
    void clear() { m_flags.reset(); }
    void grantAll() { m_flags.set(); }

    bool has(int code) const { return code >= 0 && code < kCount && m_flags.test(code); }
    bool has(Right right) const { return has(static_cast<int>(right)); }

private:
    std::bitset<kCount> m_flags;
};
