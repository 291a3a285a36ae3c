#pragma once

#include <QString>
#include <vector>

// A command on screen whose feature is not built yet. It stays disabled whatever the
// user's rights say, so that nothing enabled does nothing; every command not in the
// table is wired to its operation.
struct UnbuiltCommand {
    // Where it sits, by object name: the main window (kMainWindowPlace) for its menu
    // entries and left-hand buttons, another window for a button of its own, or a list's grid for
    // the commands on that list. A list's command is named by its button ("SBDrukuj", "SBCSV"); the
    // list's context-menu entry for the same command follows the button.
    QString place;
    QString control;
    // What is missing, as the reader and the tests' messages name it.
    QString feature;
};

inline const QString kMainWindowPlace = QStringLiteral("TfMain");

// The table in force; it shrinks as the features are built, down to empty.
const std::vector<UnbuiltCommand>& unbuiltCommands();
bool isUnbuilt(const QString& place, const QString& control);

// Puts another table in place of the program's while it lives. The tests of what the
// rights, the dispatch and a preview do with a command once it is built use an empty one.
class UnbuiltCommandsOverride {
public:
    explicit UnbuiltCommandsOverride(std::vector<UnbuiltCommand> table = {});
    ~UnbuiltCommandsOverride();
    UnbuiltCommandsOverride(const UnbuiltCommandsOverride&) = delete;
    UnbuiltCommandsOverride& operator=(const UnbuiltCommandsOverride&) = delete;

private:
    std::vector<UnbuiltCommand> m_table;
    const std::vector<UnbuiltCommand>* m_previous;
};
