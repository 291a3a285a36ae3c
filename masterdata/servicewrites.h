#pragma once

#include <QString>
#include <optional>

struct ServiceRecord;
class TmyDataBase;

// The writes of the service operations, each a committed write (committedwrite.h) of the
// texts of DBFUUslugi. A database error rolls back and is reported with the operation's
// code; the caller is told by the result.
class ServiceWrites {
public:
    static constexpr int kKeyType = 7;
    static constexpr qint64 kInsertErrorCode = 81920;
    static constexpr qint64 kUpdateErrorCode = 81940;
    static constexpr qint64 kDeleteErrorCode = 81903;
    static inline const QString kNoKeyText =
        QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli USLUGI");
    static inline const QString kRowGoneText = QStringLiteral(
        "Nie zapisano zmian: tego rekordu nie ma już w tabeli USLUGI (mógł zostać usunięty na "
        "innym stanowisku).");

    explicit ServiceWrites(TmyDataBase& dataModule) : m_dataModule(dataModule) {}

    // The new entry's key, or nothing after the report (of an error, or of no key).
    std::optional<qint64> insert(const ServiceRecord& record);
    // A row that is no longer there is reported (kRowGoneText); the result is false then.
    bool update(qint64 iduslugi, const ServiceRecord& record);
    bool remove(qint64 iduslugi);

private:
    TmyDataBase& m_dataModule;
};
