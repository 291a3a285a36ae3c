#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

class TmyDataBase;

// One of the user's dated notes: a slot whose text is empty or blank is free.
struct Note {
    QString date;  // dd-mm-yyyy, may be empty or not a date
    QString text;
    QString reserved;  // not shown or edited; goes back as it came

    bool operator==(const Note&) const = default;
};

// The 30 note slots of the run and the table NOTATKI behind them. The notes are shared
// by every workstation, so a save writes only the slots this user changed since they
// were loaded, and leaves alone, and names, a slot that another workstation changed in
// the meantime.
class NoteStore {
public:
    static constexpr int kSlotCount = 30;
    static constexpr qint64 kLoadErrorCode = 23;
    static constexpr qint64 kSaveErrorCode = 22;

    // Fills the slots from the table's rows in key order, whatever the keys; slots
    // without a row are emptied. After a failure, reported, the slots stay as they were.
    bool load(TmyDataBase& dataModule);

    // Writes the slots changed since the load, in one transaction. The slots that
    // another workstation changed meanwhile are not written; their numbers (1-30) come
    // back and the slots take the stored notes. nullopt after a failure, reported, that
    // left the table as it was.
    std::optional<QList<int>> save(TmyDataBase& dataModule);

    // Slot n is 1-30.
    const Note& slot(int n) const { return m_slots[n - 1]; }
    void setSlot(int n, const Note& note);
    const std::array<Note, kSlotCount>& allSlots() const { return m_slots; }

private:
    using Slots = std::array<Note, kSlotCount>;
    static Slots readStored(TmyDataBase& dataModule, bool* keyedOneToThirty);

    Slots m_slots;
    // The slots as the table held them at the last load or save.
    Slots m_loaded;
};
