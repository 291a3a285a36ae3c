#include "freshdatabase.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <stdexcept>

#include "tfibdatabase.h"

namespace {

// The embedded engine keeps its lock files in /tmp/firebird, which only root and the
// server's own user may write. Other users get a lock folder of their own, shared by
// all their test processes, as two processes on one file must share one.
void useWritableLockFolder() {
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    const QString folder =
        QDir::tempPath() + QStringLiteral("/quilvane-firebird-%1").arg(geteuid());
    QDir().mkpath(folder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

// What every fresh database holds from the start.
void createTemplate(const QString& path) {
    TFIBDatabase database;
    database.setLocation(path);
    database.parameters() = {QStringLiteral("user \"%1\"").arg(FreshDatabase::kUser),
                             QStringLiteral("password \"%1\"").arg(FreshDatabase::kPassword)};
    database.createDatabase();
    database.setConnected(false);
}

const QString& templatePath() {
    static const QString path = [] {
        useWritableLockFolder();
        // Lives until the process ends; the folder goes with it.
        static QTemporaryDir folder;
        if (!folder.isValid()) throw std::runtime_error("no temporary folder for the template");
        const QString file = folder.filePath(QStringLiteral("template.fdb"));
        createTemplate(file);
        return file;
    }();
    return path;
}

}  // namespace

FreshDatabase::FreshDatabase() : FreshDatabase(Engine::Embedded) {}

FreshDatabase::FreshDatabase(Engine engine) {
    const QString source = templatePath();
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder for a fresh database");
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(source, m_path))
        throw std::runtime_error("cannot copy the template database to " + m_path.toStdString());
    m_location = m_path;
    if (engine == Engine::Server) {
        // The server runs as its own user, which must reach the folder and write the file.
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QFile::setPermissions(m_dir.path(), all | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                QFileDevice::ExeOther);
        QFile::setPermissions(m_path, all);
        const QString host = ServerDatabase::serverHost();
        if (host.isEmpty())
            throw std::runtime_error(
                "no Firebird server for this test: QUILVANE_TEST_FBSERVER is unset");
        m_location = host + QLatin1Char(':') + m_path;
    }
}

QStringList FreshDatabase::connectionParameters() {
    return {QStringLiteral("user_name=%1").arg(kUser),
            QStringLiteral("password=%1").arg(kPassword)};
}

void FreshDatabase::connect(TFIBDatabase& database) const {
    database.setLocation(m_location);
    database.parameters() = connectionParameters();
    database.setConnected(true);
}

ServerDatabase::ServerDatabase() : FreshDatabase(Engine::Server) {}

QString ServerDatabase::serverHost() {
    return qEnvironmentVariable("QUILVANE_TEST_FBSERVER");
}
