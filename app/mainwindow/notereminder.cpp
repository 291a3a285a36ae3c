/*
 * Picks the notes to show after a login: those whose text is not blank and whose date falls in the
 * reminder range, kept in slot order.
 */
#include "notereminder.h"

#include "reminderrange.h"
#include "tvxutilities.h"

std::vector<NoteSlot> notesDueAtStart(const std::vector<NoteSlot>& noteSlots, int today,
                                      int daysAhead, int daysBackLimit,
                                      const TVXUtilities& utilities) {
    const ReminderRange range = ReminderRange::around(today, daysAhead, daysBackLimit, utilities);
    std::vector<NoteSlot> due;
    for (const NoteSlot& slot : noteSlots) {
        if (slot.text.trimmed().isEmpty()) continue;
        // Text that is not a date gives 0, which never lies above the lower bound, so such a note
        // is never shown.
        const int date =
            utilities.IsDateText(slot.date) ? utilities.DateTextToInt(slot.date, true) : 0;
        if (range.contains(date)) due.push_back(slot);
    }
    return due;
}
