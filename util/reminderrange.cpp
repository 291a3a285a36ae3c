/*
 * Builds the range by moving today with TVXUtilities::AddDays; a back limit of 0 keeps lower at 0.
 */
#include "reminderrange.h"

#include "tvxutilities.h"

ReminderRange ReminderRange::around(int today, int daysAhead, int daysBackLimit,
                                    const TVXUtilities& utilities) {
    return {daysBackLimit == 0 ? 0 : utilities.AddDays(today, -(daysBackLimit + 1)),
            utilities.AddDays(today, daysAhead)};
}
