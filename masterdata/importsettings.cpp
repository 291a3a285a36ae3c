/*
 * Reads and writes the import's field assignment and its skip-first flag in an INI file, one
 * integer per field and one flag, all under the IMPORTS1 section.
 */
#include "importsettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("IMPORTS1/");
}

QString ImportSettings::defaultPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Quilvane.ini");
}

ImportSettings ImportSettings::load(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    ImportSettings settings;
    // Key numbers start at 1, so item 0 is stored as cb1; a missing key reads as 0, and a missing
    // pominPierwszy as false.
    for (int n = 0; n < employeeimport::kFieldCount; ++n)
        settings.items[n] = ini.value(kSection + QStringLiteral("cb%1").arg(n + 1), 0).toInt();
    settings.skipFirst = ini.value(kSection + QStringLiteral("pominPierwszy"), false).toBool();
    return settings;
}

void ImportSettings::save(const QString& path) const {
    QSettings ini(path, QSettings::IniFormat);
    for (int n = 0; n < employeeimport::kFieldCount; ++n)
        ini.setValue(kSection + QStringLiteral("cb%1").arg(n + 1), items[n]);
    ini.setValue(kSection + QStringLiteral("pominPierwszy"), skipFirst);
}
