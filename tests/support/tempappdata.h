#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "qtprinters.h"

// A common application-data folder of the test's own, in a temporary folder that
// is removed afterwards. Points QUILVANE_COMMON_APPDATA at it for the test's life.
class TempAppData {
public:
    // With createDataFolder the data folder and its database/ and debug/ exist,
    // as an installation leaves them.
    explicit TempAppData(bool createDataFolder = true);
    ~TempAppData();
    TempAppData(const TempAppData&) = delete;
    TempAppData& operator=(const TempAppData&) = delete;

    QString commonFolder() const { return m_dir.path(); }
    QString dataFolder() const;
    QString errorLogPath() const;

    // The lines of error.log, decoded from the program's code page.
    QStringList errorLogLines() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
