#pragma once

#include <QString>
#include <QStringList>

// The additional reports named in "raporty.cfg" in the data folder, one "code, name" a
// line: the names in file order up to the first line without a code (a line without a
// comma has none), at most 100. No file, no reports.
QStringList additionalReports(const QString& dataFolder);
