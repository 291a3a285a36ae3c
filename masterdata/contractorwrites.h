#pragma once

#include <QString>
#include <optional>

struct ContractorRecord;
class TmyDataBase;

// The writes of the contractor operations, each a committed write (committedwrite.h) of
// the texts of DBFUFirms. A database error rolls back and is reported with the operation's
// code; the caller is told by the result.
class ContractorWrites {
public:
    static constexpr int kKeyType = 1;
    static constexpr qint64 kOwnCompanyKey = 1;
    static constexpr qint64 kInsertErrorCode = 231403;
    static constexpr qint64 kUpdateErrorCode = 231417;
    static constexpr qint64 kDeleteErrorCode = 231421;
    static constexpr qint64 kOwnCompanyErrorCode = 171942;
    // Counting the orders of a contractor before it is deleted.
    static constexpr qint64 kOrderCountErrorCode = 231422;
    static inline const QString kNoKeyText =
        QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli FIRMY");
    static inline const QString kRowGoneText = QStringLiteral(
        "Nie zapisano zmian: tego rekordu nie ma już w tabeli FIRMY (mógł zostać usunięty na "
        "innym stanowisku).");

    explicit ContractorWrites(TmyDataBase& dataModule) : m_dataModule(dataModule) {}

    // The new contractor's key, or nothing after the report (of an error, or of no key).
    std::optional<qint64> insert(const ContractorRecord& record);
    // Rewrites every column of the row; errorCode tells the contractor list's edit from
    // the own company's. A row that is no longer there is reported (kRowGoneText), not a
    // quiet nothing; the result is false then, as after an error.
    bool update(qint64 idfirmy, const ContractorRecord& record, qint64 errorCode);
    bool remove(qint64 idfirmy);

    // Whether a FIRMY row other than the one being edited (none when adding) has this
    // name, compared by the server as the existence test compares it. A test that fails
    // counts as taken: refusing a name is better than a second contractor of that name.
    bool nameTaken(const QString& nazwa, std::optional<qint64> editedKey = std::nullopt);

    // How many orders name the contractor as their client; nullopt after the error report.
    std::optional<int> ordersOf(qint64 idfirmy);

private:
    TmyDataBase& m_dataModule;
};
