#pragma once

#include <vector>

#include "mainwindowservices.h"

class TVXUtilities;

// The notes that pop up after a login: those with text whose date (yyyymmdd, 0 when
// the text is not a date) lies above the lower bound and not above the upper bound.
// The lower bound is 0 when daysBackLimit is 0, else today minus (daysBackLimit + 1)
// days; the upper bound is today plus daysAhead days. In slot order.
std::vector<NoteSlot> notesDueAtStart(const std::vector<NoteSlot>& noteSlots, int today,
                                      int daysAhead, int daysBackLimit,
                                      const TVXUtilities& utilities);
