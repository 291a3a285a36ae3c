#include "featuresnotbuilt.h"

#include "mainwindowservices.h"

void setFeaturesNotBuilt(MainWindowServices&) {
    // Every feature the start-up, the first paint and the page switches call is built now;
    // the commands still missing are disabled by the table in unbuiltcommands.h.
}
