#pragma once

#include <QString>
#include <optional>

#include "deadlinerecord.h"

class TmyDataBase;

// The writes of a deadline through the data module's DBFUTerminy, each committed at once:
// the order's tab and the main window's deadline list share them, each reporting a
// failure with a code of its own. A database error is rolled back and reported.
namespace deadlinewrites {

inline constexpr int kKeyType = 5;  // GET_KEY: TERMINY
inline const QString kNoKeyMessage =
    QStringLiteral("Nie udało się pobrać nowego klucza dla tabeli TERMINY");

// The new deadline's key; none when nothing was written.
std::optional<qint64> insertDeadline(TmyDataBase& dataModule, qint64 idzlecenia,
                                     const DeadlineRecord& deadline, qint64 errorCode);
bool updateDeadline(TmyDataBase& dataModule, qint64 idterminy, const DeadlineRecord& deadline,
                    qint64 errorCode);
bool deleteDeadline(TmyDataBase& dataModule, qint64 idterminy, qint64 errorCode);

}  // namespace deadlinewrites
