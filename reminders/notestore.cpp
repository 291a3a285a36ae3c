/*
 * Holds the note slots in memory beside a copy of what was last read from NOTATKI, so that save
 * writes only the slots changed here. load fills both copies, and setSlot changes only the working
 * copy. save rereads the table in a transaction, merges each slot, writes, and then makes the
 * merged result both copies. A slot changed both here and elsewhere keeps the stored note and is
 * returned as a conflict.
 */
#include "notestore.h"

#include <algorithm>

#include "databaseaction.h"
#include "tmydatabase.h"

namespace {

// Every note read is cut to 10, 255 and 10 characters before it is kept or compared with the notes
// in memory.
Note cut(const QString& date, const QString& text, const QString& reserved) {
    return {date.left(10), text.left(255), reserved.left(10)};
}

}  // namespace

NoteStore::Slots NoteStore::readStored(TmyDataBase& dataModule, bool* keyedOneToThirty) {
    TFIBQuery& query = dataModule.mySQL;
    query.close();
    query.setSql({QStringLiteral("SELECT * FROM NOTATKI ORDER BY IDNOTATKI")});
    query.execute();
    Slots stored;
    int n = 0;
    bool keyed = true;
    for (; !query.eof(); query.next()) {
        if (n == kSlotCount) {
            keyed = false;  // rows past the 30th are not notes of anyone's
            break;
        }
        // keyed stays true only while the nth row has IDNOTATKI n+1. For example, keys 1, 2, 4
        // turn it false at the third row.
        keyed = keyed && query.field(QStringLiteral("IDNOTATKI")).asInteger() == n + 1;
        stored[n++] = cut(query.field(QStringLiteral("DATA")).asString(),
                          query.field(QStringLiteral("OPIS")).asString(),
                          query.field(QStringLiteral("RESERVED")).asString());
    }
    query.close();
    // Fewer than kSlotCount rows also counts as unkeyed, which makes save rebuild the table; the
    // slots with no row stay default notes.
    if (keyedOneToThirty) *keyedOneToThirty = keyed && n == kSlotCount;
    return stored;
}

bool NoteStore::load(TmyDataBase& dataModule) {
    const std::optional<Slots> stored =
        runInTransaction(dataModule.DBFMySqlTransaction, TransactionScope::Leftover::RolledBack,
                         {.code = kLoadErrorCode}, [&] { return readStored(dataModule, nullptr); });
    if (!stored) return false;
    m_slots = *stored;
    m_loaded = *stored;
    return true;
}

void NoteStore::setSlot(int n, const Note& note) {
    // n counts from 1, so slot 1 is m_slots[0], and n must lie between 1 and kSlotCount.
    m_slots[n - 1] = note;
}

std::optional<QList<int>> NoteStore::save(TmyDataBase& dataModule) {
    struct Outcome {
        Slots merged;
        QList<int> conflicts;
    };
    TFIBQuery& query = dataModule.mySQL;
    const auto setNote = [&](const Note& note, const QString& prefix) {
        query.setParamText(prefix + QLatin1Char('0'), note.date);
        query.setParamText(prefix + QLatin1Char('1'), note.text);
        query.setParamText(prefix + QLatin1Char('2'), note.reserved);
    };
    const auto write = [&]() -> Outcome {
        bool keyed = false;
        const Slots stored = readStored(dataModule, &keyed);
        Outcome outcome{stored, {}};
        for (int n = 0; n < kSlotCount; ++n) {
            if (m_slots[n] == m_loaded[n]) continue;  // not changed here
            // A slot changed here is taken when the table still holds what was loaded, or already
            // holds the same change. Otherwise the stored note stays in merged and the slot
            // becomes a conflict.
            if (stored[n] == m_loaded[n] || stored[n] == m_slots[n])
                outcome.merged[n] = m_slots[n];
            else
                outcome.conflicts.append(n + 1);
        }
        if (!keyed) {
            // Rows under other keys, or fewer than 30, are put in place once as slots 1-30.
            query.setSql({QStringLiteral("DELETE FROM NOTATKI")});
            query.execute();
            // The rebuild inserts all kSlotCount rows from merged, the unchanged slots included,
            // so that afterwards the keys run from 1 upward.
            for (int n = 0; n < kSlotCount; ++n) {
                query.setSql({QStringLiteral("INSERT INTO NOTATKI (IDNOTATKI,DATA,OPIS,RESERVED) "
                                             "VALUES("),
                              QString::number(n + 1), QStringLiteral(",:PARAM0,:PARAM1,:PARAM2)")});
                setNote(outcome.merged[n], QStringLiteral("PARAM"));
                query.execute();
            }
            return outcome;
        }
        for (int n = 0; n < kSlotCount; ++n) {
            if (outcome.merged[n] == stored[n]) continue;
            // Written only over the note that was read: another workstation's save that
            // came in between leaves no row to change, and the slot is theirs.
            query.setSql({QStringLiteral("UPDATE NOTATKI SET DATA=:PARAM0, OPIS=:PARAM1, "
                                         "RESERVED=:PARAM2"),
                          QStringLiteral("WHERE IDNOTATKI=") + QString::number(n + 1),
                          QStringLiteral("AND COALESCE(DATA,'')=:OLD0 AND COALESCE(OPIS,'')=:OLD1"),
                          QStringLiteral("AND COALESCE(RESERVED,'')=:OLD2")});
            setNote(outcome.merged[n], QStringLiteral("PARAM"));
            setNote(stored[n], QStringLiteral("OLD"));
            query.execute();
            // When no row matched the old values, the slot is reported and merged goes back to the
            // note read at the start of this transaction.
            if (query.rowsAffected() == 0) {
                outcome.conflicts.append(n + 1);
                outcome.merged[n] = stored[n];
            }
        }
        // Merge conflicts come first and failed updates are appended after them, so sorting gives
        // the notice one ascending list.
        std::sort(outcome.conflicts.begin(), outcome.conflicts.end());
        return outcome;
    };
    const std::optional<Outcome> outcome =
        runInTransaction(dataModule.DBFMySqlTransaction, TransactionScope::Leftover::RolledBack,
                         {.code = kSaveErrorCode}, write);
    if (!outcome) return std::nullopt;
    // Both copies take the merged notes, so a conflicting slot now equals m_loaded and the next
    // save will not try to write it again.
    m_slots = outcome->merged;
    m_loaded = outcome->merged;
    return outcome->conflicts;
}
