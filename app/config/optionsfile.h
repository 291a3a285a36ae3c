#pragma once

#include <QString>

#include "tconfigpp.h"

// Section OPTIONS of the options file, each missing or unreadable key giving its
// default. The tools table starts empty but for the archiver, started from
// programFolder. The extra order fields are not in the file: they come from the
// database once it is connected (extrafieldsettings.h).
void loadOptions(TconfigPP& config, const QString& optionsFilePath, const QString& programFolder);

// Writes every option that is written (sizeOnly false) or only the window size.
// While the main window is being destroyed nothing is written: its last size is
// not the user's. false when the file could not be written; nobody is told, as the
// options of a missing data folder are simply not kept.
bool saveOptions(const TconfigPP& config, const QString& optionsFilePath, bool sizeOnly,
                 bool mainWindowDestroying);
