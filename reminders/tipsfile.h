#pragma once

#include <QString>
#include <QStringList>

// The tips of porady.dat: one a line, Windows-1250, at most the first 300 lines read;
// blank lines are no tips. A missing or unreadable file gives none.
QStringList readTips(const QString& path);

// Puts the program's own porady.dat into the data folder when the folder has none, so
// that a user's own tips are never replaced. false when it could not be copied.
bool installDefaultTips(const QString& programFolder, const QString& dataFolder);

inline const QString kTipsFileName = QStringLiteral("porady.dat");
