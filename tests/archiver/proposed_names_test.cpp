// The names the main window offers: the new database after an archive is given for a
// restore, and the file names the backup's archive chooser and the restore's database
// chooser start with.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "archivertest.h"

namespace {

struct ProposalCase {
    const char* name;
    const char* backupDatabase;
    const char* archive;
    QString proposed;
};

void PrintTo(const ProposalCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreProposal : public ArchiverWindowTest,
                        public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(RestoreProposal, FollowsLeavingTheArchiveField) {
    const ProposalCase& c = GetParam();
    typeInto("editDBUrl1", QString::fromUtf8(c.backupDatabase));
    typeInto("editDBBakDir2", QString::fromUtf8(c.archive));
    QTest::keyClick(field("editDBBakDir2"), Qt::Key_Tab);
    EXPECT_EQ(field("editDBUrl2")->text(), c.proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreProposal,
    ::testing::Values(ProposalCase{"BesideTheArchive", "", "/kopie/archiwum_baza.fbk",
                                   "/kopie/odtworzone_baza.fdb"},
                      ProposalCase{"BesideTheBackedUpDatabase", "serwer:/dane/baza.fdb",
                                   "/kopie/archiwum_baza.fbk", "serwer:/dane/odtworzone_baza.fdb"},
                      ProposalCase{"ArchiveOfAnotherName", "", "/kopie/kopia z piątku.fbk",
                                   "/kopie/kopia z piątku.fdb"},
                      // The prefix is matched as written.
                      ProposalCase{"PrefixInCapitals", "", "/kopie/ARCHIWUM_baza.fbk",
                                   "/kopie/ARCHIWUM_baza.fdb"},
                      ProposalCase{"ArchiveInTheRootFolder", "", "/archiwum_baza.fbk",
                                   "/odtworzone_baza.fdb"},
                      ProposalCase{"NoFolderAnywhere", "", "archiwum_baza.fbk",
                                   QDir::homePath() + "/odtworzone_baza.fdb"},
                      ProposalCase{"NoArchive", "/dane/baza.fdb", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class ChooserNames : public ArchiverWindowTest {
protected:
    // Clicks the button beside a field, notes the name its file chooser starts with, and
    // chooses a file of the test's folder by typing its name, as a person does.
    QString choose(const char* buttonName, const char* fileName) {
        QString offered;
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            offered = name->text();
            shownAs << dialog->objectName() + QStringLiteral(": ") + dialog->windowTitle() +
                           QStringLiteral(" / ") + dialog->nameFilters().join(QLatin1Char(';')) +
                           QStringLiteral(" / ") +
                           (dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
            // The user goes to the test's folder first; how is no matter of the archiver's.
            dialog->setDirectory(folder.path());
            name->selectAll();
            type(name, QString::fromUtf8(fileName));
            // The dialog's own "Save" or "Open": Enter would go to the completion list
            // that typing a path opens.
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QPushButton* accept = buttons->button(QDialogButtonBox::Save);
            if (!accept) accept = buttons->button(QDialogButtonBox::Open);
            ASSERT_NE(accept, nullptr);
            QTest::mouseClick(accept, Qt::LeftButton);
        });
        ModalWatchdog watchdog;
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
        EXPECT_FALSE(watchdog.fired);
        return offered;
    }
    QTemporaryDir folder;
    QStringList shownAs;  // each chooser shown: its name, title, filter and kind
};

TEST_F(ChooserNames, TheBackupsArchiveChooserOffersANameAfterTheDatabase) {
    typeInto("editDBUrl1", QStringLiteral("serwer:/dane/baza.fdb"));
    const QString archive = folder.filePath(QStringLiteral("kopia.fbk"));
    EXPECT_EQ(choose("wskazBak1", "kopia.fbk"), QStringLiteral("archiwum_baza.fbk"));
    EXPECT_EQ(field("editDBBakDir1")->text(), archive);
    // The chooser now has a file name of its own and offers that.
    EXPECT_EQ(choose("wskazBak1", "kopia.fbk"), QStringLiteral("kopia.fbk"));
    EXPECT_EQ(shownAs.constFirst(),
              QStringLiteral("selectBak1: Wskaż lokalizację pliku archiwum / Pliki archiwum "
                             "(*.fbk) / save"));
}

TEST_F(ChooserNames, TheBackupsDatabaseIsChosenAmongExistingDatabases) {
    QFile database(folder.filePath(QStringLiteral("baza.fdb")));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    EXPECT_EQ(choose("wskazDB1", "baza.fdb"), QString());
    EXPECT_EQ(field("editDBUrl1")->text(), database.fileName());
    EXPECT_EQ(shownAs, QStringList{"selectDB1: Wskaż lokalizację pliku bazy danych / Pliki bazy "
                                   "danych (*.fdb) / open"});
}

TEST_F(ChooserNames, ChoosingAnArchiveToRestoreProposesTheNewDatabase) {
    const QString archive = folder.filePath(QStringLiteral("archiwum_baza.fbk"));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("archiwum");
    file.close();

    choose("wskazBak2", "archiwum_baza.fbk");
    EXPECT_EQ(field("editDBBakDir2")->text(), archive);
    EXPECT_EQ(field("editDBUrl2")->text(), folder.filePath(QStringLiteral("odtworzone_baza.fdb")));

    // The database chooser offers the archive's name; what the user chose stays, and a
    // later proposal never replaces it.
    const QString chosen = folder.filePath(QStringLiteral("moja.fdb"));
    EXPECT_EQ(choose("wskazDB2", "moja.fdb"), QStringLiteral("archiwum_baza.fdb"));
    EXPECT_EQ(field("editDBUrl2")->text(), chosen);
    EXPECT_EQ(shownAs,
              (QStringList{"selectBak2: Wskaż lokalizację pliku archiwum / Pliki archiwum (*.fbk) "
                           "/ open",
                           "selectDB2: Wskaż lokalizację pliku bazy danych / Pliki bazy danych "
                           "(*.fdb) / save"}));
    choose("wskazBak2", "archiwum_baza.fbk");
    typeInto("editDBBakDir2", folder.filePath(QStringLiteral("archiwum_inna.fbk")));
    QTest::keyClick(field("editDBBakDir2"), Qt::Key_Tab);
    EXPECT_EQ(field("editDBUrl2")->text(), chosen);
}

}  // namespace
