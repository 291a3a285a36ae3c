/*
 * Tests the help menu actions that open the error log, open the manual and start a support mail.
 * The fixture points the error log at a temporary data folder and registers a handler for file
 * URLs, so files an action asks the desktop to open are recorded instead of shown.
 * ScriptedMessages records the message windows. The mail tests put a shell script named xdg-email
 * first on PATH and read back the arguments it wrote down.
 */
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "errorlog.h"
#include "helpactions.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

namespace {

// Stands in for the desktop's program for a file type and notes what it was asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // Registering a handler for the file scheme sends QDesktopServices::openUrl calls for local
    // files to open() instead of the desktop, for as long as this object lives.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unsetting it here keeps later tests from calling into a destroyed object.
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    // Keeps the local path of each request in order, so two opens of one file show as two entries
    // in the compared list.
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class HelpActions : public ::testing::Test {
protected:
    // Log writes go to the temporary folder. TearDown clears the folder again so that later writes
    // do not go to a folder removed with appData.
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    TempAppData appData;
    OpenedFiles opened;
};

TEST_F(HelpActions, OpeningAMissingLogWritesTheLocationsAndSaysItWasEmpty) {
    ScriptedMessages script;
    // No log exists yet, so the action writes the three location lines, says the log was empty and
    // opens the new file.
    openErrorLog(QStringLiteral("localhost:/srv/baza.fdb"), QStringLiteral("/opt/quilvane"));

    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Informacja"));
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("Log błędów jest pusty."));
    QStringList texts;
    // mid(21) drops a fixed 21-character prefix of each line, so only the text from the bracketed
    // code on is compared.
    for (const QString& line : appData.errorLogLines()) texts << line.mid(21);
    // The install folder is passed here without a trailing slash and in the next test with one,
    // and both are logged ending in exactly one slash.
    EXPECT_EQ(texts, (QStringList{
                         "[9999999999]  db location=localhost:/srv/baza.fdb",
                         "[9999999999]  user data location=" + appData.dataFolder(),
                         "[9999999999]  install dir=/opt/quilvane/",
                     }));
    EXPECT_EQ(opened.paths, QStringList{appData.errorLogPath()});
}

TEST_F(HelpActions, OpeningAnExistingLogSaysNothing) {
    errorlog::writeLine(QStringLiteral("[0000009001]  coś"));
    ScriptedMessages script;
    openErrorLog(QString(), QStringLiteral("/opt/quilvane/"));
    EXPECT_TRUE(script.shown().isEmpty());
    // The one line written beforehand plus the three location lines makes four, and no message is
    // shown because the log was not empty.
    EXPECT_EQ(appData.errorLogLines().size(), 4);
    EXPECT_TRUE(
        appData.errorLogLines().last().endsWith(QStringLiteral("install dir=/opt/quilvane/")));
    EXPECT_EQ(opened.paths, QStringList{appData.errorLogPath()});
}

TEST_F(HelpActions, TheManualIsOpenedFromTheProgramsFolder) {
    QTemporaryDir program;
    const QString manual = program.path() + QStringLiteral("/dokumentacja/Instrukcja obsługi.pdf");
    ASSERT_TRUE(QDir().mkpath(program.path() + QStringLiteral("/dokumentacja")));
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The manual is looked up in the dokumentacja folder under the given program folder, under the
    // exact file name created above.
    openManual(program.path());
    EXPECT_EQ(opened.paths, QStringList{manual});
}

TEST_F(HelpActions, AMissingManualSaysNothing) {
    ScriptedMessages script;
    QTemporaryDir program;
    // The temporary folder is empty, so nothing is opened and no message is shown.
    openManual(program.path());
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
}

// A mail program that writes down how it was called.
class FakeMailProgram {
public:
    // The old PATH is kept so the destructor can restore it for later tests.
    FakeMailProgram() : m_oldPath(qgetenv("PATH")) {
        const QString script = m_bin.path() + QStringLiteral("/xdg-email");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        // The script writes one argument per line to a .args.tmp file and only then renames it to
        // .args, so a reader that sees .args never finds it half written.
        file.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
            "mv \"$0.args.tmp\" \"$0.args\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only the script folder and the system folders stay on PATH, so this script is the
        // xdg-email found.
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
    }
    ~FakeMailProgram() { qputenv("PATH", m_oldPath); }

    QStringList waitForArguments() const {
        QFile file(m_bin.path() + QStringLiteral("/xdg-email.args"));
        // Polls for up to 200 × 25 ms, about five seconds, for the script to finish; if the file
        // never appears, an empty list is returned.
        for (int i = 0; i < 200 && !file.exists(); ++i) QThread::msleep(25);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList args = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Every argument ends in a newline, so the split leaves an empty last element, which is
        // dropped here.
        args.removeLast();
        return args;
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

TEST_F(HelpActions, SupportMailGoesToTheSupportAddressWithTheLogAttached) {
    errorlog::writeLine(QStringLiteral("[0000009001]  coś"));
    FakeMailProgram mail;
    sendTechnicalSupportMail(QStringLiteral("pomoc@example.pl"));
    const QStringList args = mail.waitForArguments();
    EXPECT_TRUE(args.contains(QStringLiteral("Prośba o promoc techniczną ()")))
        << args.join('|').toStdString();
    EXPECT_TRUE(args.contains(appData.errorLogPath())) << args.join('|').toStdString();
    // The address is expected as the last argument.
    EXPECT_EQ(args.value(args.size() - 1), QStringLiteral("pomoc@example.pl"));
}

TEST_F(HelpActions, SupportMailWithoutALogHasNoAttachment) {
    FakeMailProgram mail;
    sendTechnicalSupportMail(QStringLiteral("pomoc@example.pl"));
    const QStringList args = mail.waitForArguments();
    ASSERT_FALSE(args.isEmpty());
    // No log line was written in this test, so there is no log file and so no --attach option.
    EXPECT_FALSE(args.contains(QStringLiteral("--attach")));
}

}  // namespace

#include "help_actions_test.moc"
