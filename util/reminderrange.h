#pragma once

class TVXUtilities;

// The days around today that the reminders look at, as yyyymmdd numbers: a date is in
// range when it lies above the lower bound and not after the upper one. The upper
// bound is today plus daysAhead days; the lower bound is 0 (no limit) when
// daysBackLimit is 0, else today minus (daysBackLimit + 1) days.
struct ReminderRange {
    int lower = 0;
    int upper = 0;

    static ReminderRange around(int today, int daysAhead, int daysBackLimit,
                                const TVXUtilities& utilities);
    bool contains(int yyyymmdd) const { return yyyymmdd > lower && yyyymmdd <= upper; }
};
