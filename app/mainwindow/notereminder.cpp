#include "notereminder.h"

#include "tvxutilities.h"

std::vector<NoteSlot> notesDueAtStart(const std::vector<NoteSlot>& noteSlots, int today,
                                      int daysAhead, int daysBackLimit,
                                      const TVXUtilities& utilities) {
    const int lower = daysBackLimit == 0 ? 0 : utilities.AddDays(today, -(daysBackLimit + 1));
    const int upper = utilities.AddDays(today, daysAhead);
    std::vector<NoteSlot> due;
    for (const NoteSlot& slot : noteSlots) {
        if (slot.text.trimmed().isEmpty()) continue;
        const int date =
            utilities.IsDateText(slot.date) ? utilities.DateTextToInt(slot.date, true) : 0;
        if (date > lower && date <= upper) due.push_back(slot);
    }
    return due;
}
