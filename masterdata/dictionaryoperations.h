#pragma once

#include <QString>
#include <optional>

class TmyDataBase;

// The writes of the dictionary window: one SLOWNIK entry added, changed or deleted, each
// a committed write (committedwrite.h) of the texts of DBFUDictionary. A database error
// rolls back and is reported with the operation's code.
// Nothing here looks at the records that use an entry: SLOWNIK has no foreign keys, and
// a record whose entry is gone simply shows an empty text.
class DictionaryOperations {
public:
    static constexpr qint64 kWriteErrorCode = 50;
    static constexpr qint64 kDeleteErrorCode = 51;
    static constexpr int kKeyType = 2;
    static inline const QString kNoKeyText =
        QStringLiteral("Nie udało się pobrać nowego klucza dla słowników");

    explicit DictionaryOperations(TmyDataBase& dataModule) : m_dataModule(dataModule) {}

    // The new entry's key, or nothing after the report (of an error, or of no key). UZUP2
    // is written empty.
    std::optional<qint64> addEntry(const QString& dictionaryCode, const QString& opis,
                                   const QString& uzup1);
    // Rewrites the entry KOD; UZUP2 is written empty.
    bool updateEntry(qint64 kod, const QString& dictionaryCode, const QString& opis,
                     const QString& uzup1);
    bool deleteEntry(qint64 kod);

private:
    TmyDataBase& m_dataModule;
};
