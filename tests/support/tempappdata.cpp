/*
 * Points QUILVANE_COMMON_APPDATA at a temporary folder for the object's life and, on destruction,
 * gives the variable back its earlier value or removes it again. The data folder lies two levels
 * below that folder, and the error log is read back from its debug/ subfolder.
 */
#include "tempappdata.h"

#include <QDir>
#include <QFile>

#include "win1250.h"

// Both the old value and whether the variable existed at all are read in the initializers, before
// the body overwrites it, because an empty value and an unset variable are restored differently.
TempAppData::TempAppData(bool createDataFolder)
    : m_previous(qgetenv("QUILVANE_COMMON_APPDATA")),
      m_hadPrevious(qEnvironmentVariableIsSet("QUILVANE_COMMON_APPDATA")) {
    qputenv("QUILVANE_COMMON_APPDATA", QFile::encodeName(m_dir.path()));
    if (createDataFolder) {
        QDir().mkpath(dataFolder() + QStringLiteral("/database"));
        QDir().mkpath(dataFolder() + QStringLiteral("/debug"));
    }
}

TempAppData::~TempAppData() {
    if (m_hadPrevious)
        qputenv("QUILVANE_COMMON_APPDATA", m_previous);
    else
        qunsetenv("QUILVANE_COMMON_APPDATA");
}

QString TempAppData::dataFolder() const {
    return m_dir.path() + QStringLiteral("/Tervalis/Quilvane");
}

QString TempAppData::errorLogPath() const {
    return dataFolder() + QStringLiteral("/debug/error.log");
}

QStringList TempAppData::errorLogLines() const {
    QFile file(errorLogPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = win1250::decode(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last element, so "a\nb\n" would give three parts;
    // dropping it gives two lines, and the chop below removes a Windows line end's carriage
    // return.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}
