#pragma once

#include <functional>

class TFIBDataSet;
struct ListCommands;

// The commands of a master-data list whose changes need a right: without it add, edit and
// delete do nothing, though "Kopiuj" still spends its copy flag, which belongs to the
// command whatever becomes of it. Preview and search are always offered.
struct GatedListCommands {
    std::function<bool()> mayWrite;
    std::function<bool()> takeCopyMode;  // may be empty
    std::function<void()> add, edit, remove, preview, search;
};
void fillGatedCommands(ListCommands& commands, GatedListCommands gated);

// A row the user can act on: the list is open, holds rows and stands on one.
bool hasCurrentRow(const TFIBDataSet& list);
