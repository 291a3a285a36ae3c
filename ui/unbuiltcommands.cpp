/*
 * Keeps the table of on-screen commands whose feature is not built, expanded from a compact list
 * of features, and lets a scoped override swap in another table. unbuiltCommands and isUnbuilt
 * read through one static pointer that points at the program's table until an override replaces
 * it; each override puts back the pointer it found, so overrides nest when they end in reverse
 * order.
 */
#include "unbuiltcommands.h"

#include <initializer_list>

namespace {

const std::initializer_list<const char*> kMainWindow = {"TfMain"};

struct Feature {
    const char* name;
    std::initializer_list<const char*> places;
    std::initializer_list<const char*> controls;
};

// Each feature not built yet, with where its commands sit and their controls. When a
// feature is built, its row goes and its commands are wired.
const Feature kNotBuilt[] = {
    {"bulk deletion", kMainWindow, {"menuHurtoweUsuwanie"}},
    {"bulk deactivation of deadlines", kMainWindow, {"menuHurtowaDeaktywacja"}},
    {"bulk deactivation of deadlines", {"TfSprawdzenieDat"}, {"SBDeaktywuj"}},
    {"the add-on installer", kMainWindow, {"menuInstalujDodatki"}},
};

// Yields one row per place and control of each feature, so two places and three controls give six
// rows; one feature may also span several entries, as the deadline deactivation does.
std::vector<UnbuiltCommand> programTable() {
    std::vector<UnbuiltCommand> table;
    for (const Feature& feature : kNotBuilt)
        for (const char* place : feature.places)
            for (const char* control : feature.controls)
                table.push_back({QString::fromLatin1(place), QString::fromLatin1(control),
                                 QString::fromLatin1(feature.name)});
    return table;
}

// Returns the pointer itself by reference so the override can reassign it; the program's table is
// built once, on first use.
const std::vector<UnbuiltCommand>*& tableInForce() {
    static const std::vector<UnbuiltCommand> program = programTable();
    static const std::vector<UnbuiltCommand>* inForce = &program;
    return inForce;
}

}  // namespace

const std::vector<UnbuiltCommand>& unbuiltCommands() {
    return *tableInForce();
}

// Linear search; place and control must both match exactly, case included.
bool isUnbuilt(const QString& place, const QString& control) {
    for (const UnbuiltCommand& command : unbuiltCommands())
        if (command.place == place && command.control == control) return true;
    return false;
}

UnbuiltCommandsOverride::UnbuiltCommandsOverride(std::vector<UnbuiltCommand> table)
    : m_table(std::move(table)), m_previous(tableInForce()) {
    tableInForce() = &m_table;
}

UnbuiltCommandsOverride::~UnbuiltCommandsOverride() {
    tableInForce() = m_previous;
}
