// Backups and restores of databases that the test run's Firebird server holds, reached
// as "localhost:/path": the rows come back, and a password the server refuses leaves no
// archive.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "archivertest.h"
#include "databasecontents.h"
#include "freshdatabase.h"

namespace {

class ServerBackupRestore : public ArchiverWindowTest {
protected:
    void SetUp() override {
        if (ServerDatabase::serverHost().isEmpty())
            GTEST_SKIP() << "no Firebird server: run through ctest, which starts one";
        ArchiverWindowTest::SetUp();
        // The server, which runs as a user of its own, creates the restored database here.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
    ShownWindow backUp(const QString& database, const QString& archive, const QString& password) {
        typeInto("editDBUser1", QStringLiteral("SYSDBA"));
        typeInto("editDBPwd1", password);
        typeInto("editDBUrl1", database);
        typeInto("editDBBakDir1", archive);
        return clickAndAnswer("stworz");
    }
    QTemporaryDir folder;
};

// The archive path is a plain local path, but the restore target is prefixed with the server's
// host, so the server rather than the embedded engine creates the copy. That is why SetUp opens
// the folder to other users. The Polish letters in the file name must survive the trip to the
// server and back.
TEST_F(ServerBackupRestore, ADatabaseOfTheServerComesBackWhole) {
    ServerDatabase original;
    fillWithOrders(original);
    const QString archive = folder.filePath(QStringLiteral("archiwum_serwer.fbk"));
    const ShownWindow made = backUp(original.location(), archive, QStringLiteral("lanternox"));
    EXPECT_EQ(made.text,
              QStringLiteral("Po zakończeniu kopia bazy zostanie zapisana w pliku: ") + archive);

    // Built by hand because backUp covers only the first group of fields.
    const QString copy = ServerDatabase::serverHost() + QLatin1Char(':') +
                         folder.filePath(QStringLiteral("odtworzona ąę.fdb"));
    typeInto("editDBUser2", QStringLiteral("SYSDBA"));
    typeInto("editDBPwd2", QStringLiteral("lanternox"));
    typeInto("editDBBakDir2", archive);
    typeInto("editDBUrl2", copy);
    const ShownWindow restored = clickAndAnswer("odtworz");
    EXPECT_EQ(restored.text,
              QStringLiteral("Po zakończeniu wskaż w programie nową bazę danych: ") + copy);
    // The copy is read through the server, the original by its own location, and both lists must
    // match line for line.
    EXPECT_EQ(databaseContents(copy), databaseContents(original.location()));
}

// The server refuses the password. The answer is titled "Błąd", quotes the server's wording, which
// names the password, and no archive file is left behind.
TEST_F(ServerBackupRestore, AWrongPasswordSaysBladAndLeavesNoArchive) {
    ServerDatabase original;
    const QString archive = folder.filePath(QStringLiteral("archiwum.fbk"));
    const ShownWindow shown = backUp(original.location(), archive, QStringLiteral("złe hasło"));
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("password"))) << shown.text.toStdString();
    EXPECT_FALSE(QFile::exists(archive));
}

}  // namespace
