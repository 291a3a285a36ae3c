#pragma once

#include <QString>
#include <optional>

#include "historyrecord.h"

class TmyDataBase;

// The writes of a history entry through the data module's DBFUHistoria, each committed
// at once; a database error is rolled back and reported with the code given.
namespace historywrites {

inline constexpr int kKeyType = 6;  // GET_KEY: HISTORIA
inline const QString kNoKeyMessage =
    QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli HISTORIA");

// The new entry's key; none when nothing was written.
std::optional<qint64> insertEntry(TmyDataBase& dataModule, qint64 idzlecenia,
                                  const HistoryRecord& entry, qint64 errorCode);
bool updateEntry(TmyDataBase& dataModule, qint64 idhistoria, const HistoryRecord& entry,
                 qint64 errorCode);
bool deleteEntry(TmyDataBase& dataModule, qint64 idhistoria, qint64 errorCode);

}  // namespace historywrites
