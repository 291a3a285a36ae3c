#include "freshdatabase.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <stdexcept>

#include "creationscript.h"
#include "databasecreator.h"
#include "errorlog.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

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

// The template is made the way the database window makes a database, so a fresh
// database is what a user gets. Its making is no event of the test's: it stays out of
// any error log the test has set up.
void createTemplate(const QString& path, FreshDatabase::Content content) {
    const QString logFolder = errorlog::dataFolder();
    errorlog::setDataFolder(QString());
    TFIBDatabase database;
    TFIBTransaction transaction(&database);
    TFIBQuery statement(&database, &transaction);
    const QStringList script =
        content == FreshDatabase::Content::Program ? creationScript() : QStringList();
    const bool created = createDatabaseFromScript(database, transaction, statement,
                                                  {path, QString::fromLatin1(FreshDatabase::kUser),
                                                   QString::fromLatin1(FreshDatabase::kPassword)},
                                                  script);
    database.closeByForce();
    errorlog::setDataFolder(logFolder);
    if (!created)
        throw std::runtime_error("cannot create the template database " + path.toStdString());
}

QString createTemplateFile(const QString& name, FreshDatabase::Content content) {
    useWritableLockFolder();
    // Lives until the process ends; the folder goes with it.
    static QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("no temporary folder for the templates");
    const QString file = folder.filePath(name);
    createTemplate(file, content);
    return file;
}

// Each template is made when a test first asks for a database of its kind.
const QString& templatePath(FreshDatabase::Content content) {
    if (content == FreshDatabase::Content::Empty) {
        static const QString empty = createTemplateFile(QStringLiteral("empty.fdb"), content);
        return empty;
    }
    static const QString program = createTemplateFile(QStringLiteral("program.fdb"), content);
    return program;
}

}  // namespace

FreshDatabase::FreshDatabase(Content content) : FreshDatabase(Engine::Embedded, content) {}

FreshDatabase::FreshDatabase(Engine engine, Content content) {
    const QString source = templatePath(content);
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

ServerDatabase::ServerDatabase() : FreshDatabase(Engine::Server, Content::Program) {}

QString ServerDatabase::serverHost() {
    return qEnvironmentVariable("QUILVANE_TEST_FBSERVER");
}
