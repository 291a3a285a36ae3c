// What a backup script that is not gbak's usual self leaves behind: a backup counts as
// made only when the script ended well and the archive is there and not empty, and one
// the user breaks off leaves nothing. Stand-ins for doBackup.sh play the script's part.
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "archivertest.h"

namespace {

struct OutcomeCase {
    const char* name;
    const char* script;  // the stand-in's body; $4 is the archive. None: the script is missing
    const char* says;    // what the message says after the lead line
    bool breakOff;       // the user clicks "Przerwij" in the progress window
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptOutcomes : public ArchiverWindowTest,
                       public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ScriptOutcomes, OnlyAWholeArchiveCountsAsMade) {
    const OutcomeCase& c = GetParam();
    QTemporaryDir scripts;
    if (c.script) {
        QFile script(scripts.filePath(QStringLiteral("doBackup.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(c.script);
    }
    window = std::make_unique<stashwell::TfArchiwizacja>(scripts.path());
    window->show();

    if (c.breakOff) {
        whenModalShows([](QWidget* modal) {
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            ASSERT_NE(progress, nullptr);
            EXPECT_TRUE(progress->labelText().startsWith(
                QStringLiteral("Trwa tworzenie archiwum bazy danych")));
            auto* stop = progress->findChild<QPushButton*>();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(stop->text(), QStringLiteral("Przerwij"));
            QTest::mouseClick(stop, Qt::LeftButton);
        });
    }
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("archiwum.fbk"));
    typeInto("editDBUser1", QStringLiteral("SYSDBA"));
    typeInto("editDBPwd1", QStringLiteral("lanternox"));
    typeInto("editDBUrl1", QStringLiteral("/dane/baza.fdb"));
    typeInto("editDBBakDir1", archive);
    const ShownWindow shown = clickAndAnswer("stworz");

    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_EQ(shown.text.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Archiwum nie zostało utworzone."));
    EXPECT_TRUE(shown.text.contains(QString::fromUtf8(c.says))) << shown.text.toStdString();
    EXPECT_FALSE(QFile::exists(archive));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptOutcomes,
    ::testing::Values(
        OutcomeCase{"ScriptMissing", nullptr, "Nie udało się uruchomić skryptu", false},
        OutcomeCase{"EndsWellWithoutAnArchive", "exit 0\n", "nie powstał lub jest pusty", false},
        OutcomeCase{"EndsWellWithAnEmptyArchive", ": >\"$4\"\n", "nie powstał lub jest pusty",
                    false},
        OutcomeCase{"FailsAfterWritingPartOfTheArchive",
                    "printf czesc >\"$4\"\necho 'gbak: ERROR:Brak miejsca' >&2\nexit 1\n",
                    "gbak: ERROR:Brak miejsca", false},
        // A server that never answers keeps gbak waiting until the user gives up.
        OutcomeCase{"BrokenOffByTheUser", "printf czesc >\"$4\"\nexec sleep 30\n",
                    "Przerwano na życzenie użytkownika.", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
