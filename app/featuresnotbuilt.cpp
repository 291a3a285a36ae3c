#include "featuresnotbuilt.h"

#include "mainwindowservices.h"

void setFeaturesNotBuilt(MainWindowServices& services) {
    // The start page's order summary: its panel shows only its title.
    services.refreshOrderSummary = [] {};
    // The scratch pad has no window to empty.
    services.resetScratchPad = [](const QStringList&) {};
    // Notes: none are stored, so none is due after a login (showNote is never reached).
    services.loadNotes = [] {};
    services.notes = [] { return std::vector<NoteSlot>(); };
    // The tip of the day: no window, and its "do not show again" box stays as it was.
    services.showTipOfTheDay = [](bool dontShowAgain) { return dontShowAgain; };
    // Deadline checks: the silent check after a login finds nothing to report.
    services.checkDeadlines = [](bool) {};
}
