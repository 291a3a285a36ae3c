#pragma once

#include <QString>

class TmyDataBase;

// The writes of the dictionary window: one SLOWNIK entry added, changed or deleted, each
// in one write transaction through the data module's write statement and the texts of
// DBFUDictionary. A database error rolls back and is reported with the operation's code.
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

    // The new entry's key, or -1 after the error report. UZUP2 is written empty.
    int addEntry(const QString& dictionaryCode, const QString& opis, const QString& uzup1);
    // Rewrites the entry KOD; UZUP2 is written empty.
    bool updateEntry(qint64 kod, const QString& dictionaryCode, const QString& opis,
                     const QString& uzup1);
    bool deleteEntry(qint64 kod);

private:
    TmyDataBase& m_dataModule;
};
