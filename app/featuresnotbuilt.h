#pragma once

struct MainWindowServices;

// What the start-up, the first paint, the page switches and the closing call of the
// features not built yet, set to what a program without them does: nothing to fill or
// reset. The commands of these features are not set here: their
// controls are disabled by the table in unbuiltcommands.h. A feature that is built
// replaces its lines here with its own operations.
void setFeaturesNotBuilt(MainWindowServices& services);
