/*
 * Checks the shell helpers against fakes that record what they were given. A URL handler
 * registered with QDesktopServices catches file URLs. A shell script written by
 * writeRecordingScript is either started as a detached command line or put first on PATH as
 * xdg-email. Each detached run is observed through waitForRecord, which polls for the record file
 * the script renames into place, so a test reads a whole record or nothing. The record's first
 * line is the script's working folder and the rest are its arguments, which is why assertions
 * compare lines.mid(1) with the expected arguments.
 */
#include "scopedenvironment.h"
#include "shell.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <string>
#include <vector>

namespace {

// Writes a shell script that records its working folder and its arguments, one a line,
// into recordPath. The record appears at once and whole, so a reader never sees half.
bool writeRecordingScript(const QString& scriptPath, const QString& recordPath) {
    QFile script(scriptPath);
    // Returns false when the script cannot be created, so callers can wrap the whole setup in
    // ASSERT_TRUE.
    if (!script.open(QIODevice::WriteOnly)) return false;
    // The record path sits inside single quotes in the script, so its blanks pass through. The
    // output goes to a .part file first and mv renames it, which is what makes the record appear
    // all at once.
    script.write(
        "#!/bin/sh\n"
        "record='" +
        QFile::encodeName(recordPath) +
        "'\n"
        "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$record.part\"\n"
        "mv \"$record.part\" \"$record\"\n");
    script.close();
    // The owner execute bit is needed because the script is started directly by its path, both as
    // a detached command and as xdg-email found on PATH.
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

// The lines recorded by a detached script, or nothing after five seconds.
QStringList waitForRecord(const QString& recordPath) {
    // Polls every 20 ms until the record exists or 5000 ms pass. On timeout the open below fails
    // and an empty list comes back, which callers treat as nothing having started.
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(recordPath) && !deadline.hasExpired()) QThread::msleep(20);
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    // The script ends every line with a newline, so split leaves one empty trailing entry. For
    // example, "/x\na\n" splits to three entries, and dropping the last gives the two recorded
    // lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// gtest prints these readably, unlike a QStringList.
std::vector<std::string> texts(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& text : list) result.push_back(text.toStdString());
    return result;
}

// Receives each URL QDesktopServices hands to the handler registered for the "file" scheme. open
// is a slot because setUrlHandler names it by string and calls it through the meta-object system,
// which also needs the moc include at the end of the file.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(OpenWithAssociatedProgram, HandsTheDesktopTheFileAsAFileUrl) {
    const QTemporaryDir folder;
    // Blanks, Polish letters and a '#' all break a path taken for a URL as it stands.
    const QString path = folder.path() + QStringLiteral("/Instrukcja obsługi #2.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    UrlRecorder recorder;
    // The handler is removed right after the two calls so that no later test sends file URLs to
    // this recorder once it is destroyed at the end of the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const bool opened = platform::openWithAssociatedProgram(path);
    // This path was never created, so the call is expected to return false and record no URL,
    // which is why exactly one URL is expected below.
    const bool openedMissing = platform::openWithAssociatedProgram(folder.path() + "/error.log");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_TRUE(opened);
    EXPECT_FALSE(openedMissing);
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_TRUE(recorder.urls.first().isLocalFile());
    // Comparing through toLocalFile shows the path with blanks, Polish letters and '#' survived
    // being turned into a file URL.
    EXPECT_EQ(recorder.urls.first().toLocalFile(), path);
}

TEST(StartDetachedCommandLine, SplitsAsAShellWouldAndRunsInTheWorkingFolder) {
    const QTemporaryDir folder;
    const QString script = folder.path() + "/narzędzie z odstępem.sh";
    const QString record = folder.path() + "/record.txt";
    const QString workingFolder = folder.path() + "/praca";
    ASSERT_TRUE(writeRecordingScript(script, record));
    ASSERT_TRUE(QDir().mkpath(workingFolder));

    // The script path is quoted because it holds blanks. The quoted argument must arrive as one,
    // and the two blanks before KA must collapse, so exactly three arguments are expected.
    ASSERT_TRUE(platform::startDetachedCommandLine(
        '"' + script + "\" \"pierwszy argument\"  KA ostatni", workingFolder));
    const QStringList lines = waitForRecord(record);
    ASSERT_FALSE(lines.isEmpty());
    // Both sides are compared canonically, so a temporary folder reached through a symbolic link
    // still matches what pwd recorded.
    EXPECT_EQ(QFileInfo(lines.first()).canonicalFilePath(),
              QFileInfo(workingFolder).canonicalFilePath());
    EXPECT_EQ(texts(lines.mid(1)), texts({"pierwszy argument", "KA", "ostatni"}));
}

TEST(StartDetachedCommandLine, RefusesWhatCannotStart) {
    const QTemporaryDir folder;
    const QString script = folder.path() + "/tool.sh";
    ASSERT_TRUE(writeRecordingScript(script, folder.path() + "/record.txt"));
    struct Case {
        const char* what;
        QString commandLine;
        QString workingFolder;
    };
    const Case cases[] = {
        {"empty line", "", {}},
        {"blanks only", "   ", {}},
        {"missing program", folder.path() + "/archiwizacja/stashwell KA", {}},
        {"missing working folder", script, folder.path() + "/absent"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(platform::startDetachedCommandLine(c.commandLine, c.workingFolder)) << c.what;
    // The script writes this record whenever it runs, so its absence shows that none of the four
    // calls started the script, not just that each returned false.
    EXPECT_FALSE(QFile::exists(folder.path() + "/record.txt"));
}

const QString kRecipient = QStringLiteral("pomoc@tervalis.pl");
const QString kSubject = QStringLiteral("Prośba o promoc techniczną ()");

// A fake xdg-email first on PATH records what the mail program would have been given.
class ComposeMail : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder holding bin/xdg-email, the recording script. It only
    // takes effect once a test puts binFolder() ahead of PATH.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(binFolder()));
        ASSERT_TRUE(writeRecordingScript(binFolder() + "/xdg-email", recordPath()));
    }
    QString binFolder() const { return m_folder.path() + "/bin"; }
    QString recordPath() const { return m_folder.path() + "/record.txt"; }
    QByteArray pathWithFakeFirst() const {
        // The fake folder is prepended with ':', so the rest of PATH still supplies the mv that
        // the script calls.
        return QFile::encodeName(binFolder()) + ':' + qgetenv("PATH");
    }
    QTemporaryDir m_folder;
};

TEST_F(ComposeMail, PassesSubjectAttachmentAndRecipient) {
    const QString log = m_folder.path() + "/error log.txt";
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char* what;
        QString attachment;
        QStringList expected;
    };
    const QStringList head = {"--utf8", "--subject", kSubject};
    const Case cases[] = {
        {"log attached", log, head + QStringList{"--attach", log, kRecipient}},
        {"no attachment", {}, head + QStringList{kRecipient}},
        {"missing attachment left out", m_folder.path() + "/none.log",
         head + QStringList{kRecipient}},
    };
    // PATH is replaced only for this test, and ScopedEnvironment restores it on return.
    const ScopedEnvironment path("PATH", pathWithFakeFirst());
    for (const Case& c : cases) {
        // The record is removed before each case so that waitForRecord cannot return the previous
        // case's lines.
        QFile::remove(recordPath());
        ASSERT_TRUE(platform::composeMail(kRecipient, kSubject, c.attachment)) << c.what;
        const QStringList lines = waitForRecord(recordPath());
        ASSERT_FALSE(lines.isEmpty()) << c.what;
        // lines.mid(1) skips the working-folder line. The expected order is --utf8 and --subject
        // first, --attach only for a file that exists, and the recipient last.
        EXPECT_EQ(texts(lines.mid(1)), texts(c.expected)) << c.what;
    }
}

TEST_F(ComposeMail, DoesNothingWithoutXdgEmail) {
    const QString emptyFolder = m_folder.path() + "/empty";
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    // PATH holds only an empty folder, so no xdg-email can be found and composeMail is expected to
    // return false.
    const ScopedEnvironment path("PATH", QFile::encodeName(emptyFolder));
    EXPECT_FALSE(platform::composeMail(kRecipient, kSubject, {}));
}

}  // namespace

#include "shelltest.moc"
