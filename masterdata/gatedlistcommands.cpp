/*
 * Wraps add, edit and delete in a test of the write right, and passes preview and search through
 * unchanged.
 */
#include "gatedlistcommands.h"

#include "mainwindowservices.h"
#include "tfibdataset.h"

void fillGatedCommands(ListCommands& commands, GatedListCommands gated) {
    commands.add = [gated] {
        if (!gated.mayWrite()) {
            // Without the right, add still takes the copy flag, so a refused "Kopiuj" does not
            // leave it set for a later add.
            if (gated.takeCopyMode) gated.takeCopyMode();
            return;
        }
        gated.add();
    };
    commands.edit = [gated] {
        if (gated.mayWrite()) gated.edit();
    };
    commands.remove = [gated] {
        if (gated.mayWrite()) gated.remove();
    };
    commands.preview = gated.preview;
    commands.search = gated.search;
}

bool hasCurrentRow(const TFIBDataSet& list) {
    return list.isOpen() && !list.isEmpty() && list.recNo() >= 0;
}
