/*
 * Exercises the employee import window from choosing a file to the rows written into OSOBOWA. A
 * sheet is loaded through the scripted file dialog, and fields are assigned to sheet columns with
 * the keyboard. Verify then checks the rows, and Import writes them all or none, inside the data
 * module's transaction. Message boxes are answered in advance, in the order the window asks them.
 * Further tests cover a server refusal partway through, cancelling through the progress dialog,
 * remembering the column assignment in an ini file, and the result log.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "datamoduletest.h"
#include "employeeimport.h"
#include "importsheetmodel.h"
#include "modalwindows.h"
#include "scriptedfiledialogs.h"
#include "tfimportpracownik.h"
#include "win1250.h"

namespace {

// The import window over a new program database of the test's own, its remembered
// assignment in a folder of the test's own; files are chosen through the scripted dialog.
class ImportTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // The ini file sits in the test's temporary folder, so a remembered assignment never leaks
        // between tests.
        window.setSettingsPath(settingsPath());
        // A fixed size keeps the lists and the grid laid out the same in every run.
        window.resize(1000, 640);
    }

    QString settingsPath() const { return folder.filePath("Quilvane.ini"); }
    QString writeFile(const QByteArray& bytes, const QString& name = "arkusz.csv") {
        QFile file(folder.filePath(name));
        // `EXPECT_TRUE` rather than `ASSERT_TRUE` is used because the helper returns a value. A
        // failed open is still reported, but the test goes on with the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
    void click(const char* name) {
        QPushButton* b = button(name);
        // A disabled button ignores the click, so asserting first makes a skipped step fail here
        // instead of later with a misleading check.
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // "Załaduj arkusz .CSV" with the file chosen; restore answers the question about the
    // remembered assignment, which only a loaded sheet asks.
    void load(const QString& path, std::optional<bool> restore = false) {
        // The file answer is queued before the click because the dialog is shown modally during
        // it.
        dialogs.answerNext(path);
        // With `std::nullopt` no answer is queued, for loads expected to fail, which never ask the
        // restore question.
        if (restore) messages.answerNext(*restore);
        click("SBZaladuj");
    }
    QComboBox* list(int field) {
        return window.findChild<QComboBox*>(QStringLiteral("cb%1").arg(field));
    }
    // Chooses the sheet column of a field (1-13) with the keyboard; 0 is "Brak danych".
    void assign(int field, int column) {
        QComboBox* box = list(field);
        box->setFocus();
        // Home then one Down per column lands on index `column`: index 0 is `Brak danych`, and
        // index `n` is sheet column `n`.
        QTest::keyClick(box, Qt::Key_Home);
        for (int n = 0; n < column; ++n) QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), column);
    }
    // Number in column 1, surname in 2, first name in 3.
    void assignUsual() {
        assign(1, 1);
        assign(3, 2);
        // A sheet narrower than 3 columns has no third entry to move to, so the first-name field
        // is left unassigned there.
        if (window.sheet().sheetColumns() >= 3) assign(2, 3);
    }
    QStringList storedNumbers() {
        QStringList numbers;
        // Rows are fetched one at a time with `SKIP` in NREWID order, so the result is sorted and
        // compared against a sorted expectation.
        const int n = int(valueOf("SELECT COUNT(*) FROM OSOBOWA").asInteger());
        for (int k = 0; k < n; ++k)
            numbers << valueOf(QStringLiteral("SELECT FIRST 1 SKIP %1 NREWID FROM OSOBOWA ORDER BY "
                                              "NREWID")
                                   .arg(k))
                           .asString();
        return numbers;
    }
    QString remark(int row) {
        ImportSheetModel& sheet = window.sheet();
        // The remark is the model's last column, whatever the sheet's width.
        return sheet.data(sheet.index(row, sheet.columnCount() - 1), Qt::DisplayRole).toString();
    }
    QString lastMessage() {
        return messages.shown().isEmpty() ? QString() : messages.shown().last().text;
    }

    QTemporaryDir folder;
    ScriptedFileDialogs dialogs;
    TfImportPracownik window{dataModule};
};

// A case either fails to load, when `refusedCode` or `refusal` is set, or loads and then gets
// `verdict` from verification. When none of the three is set, the rows in `imported` are written.
struct BadInput {
    const char* name;
    QByteArray bytes;
    bool skipFirst;
    // Loading: the error report's code, or the message, when nothing loads.
    qint64 refusedCode;
    QString refusal;
    // Verifying: the message's text contains this; empty when the rows import.
    QString verdict;
    QStringList imported;
};
void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

class ImportBadInput : public ImportTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(ImportBadInput, NothingIsWrittenUnlessEveryRowIsSound) {
    const BadInput& c = GetParam();
    // The existing row S1 lets the cases check that a refused file leaves the table as it was, and
    // `DuplicateOfTheTable` check a clash with it.
    run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('S1', 'Stary', '')"});
    // The 50 MiB file is built here rather than held in the case list. An empty path marks it.
    QString path = c.name == std::string("FiftyMegabytes") ? QString() : writeFile(c.bytes);
    if (path.isEmpty()) {
        QFile big(folder.filePath("duzy.csv"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write("1;Nowak\n");
        // `resize` extends the one real line with zero bytes up to 52,428,800 bytes in all.
        ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
        path = big.fileName();
    }
    // A file counts as loaded only when neither a report code nor a refusal message is expected.
    const bool loads = c.refusedCode == 0 && c.refusal.isEmpty();
    load(path, loads ? std::optional<bool>(false) : std::nullopt);
    if (!loads) {
        if (c.refusedCode)
            expectOneReport(c.refusedCode, "Niepoprawny format arkusza .CSV: ");
        else
            EXPECT_EQ(lastMessage(), c.refusal);
        EXPECT_FALSE(button("SBWeryfikuj")->isEnabled());
        EXPECT_EQ(storedNumbers(), QStringList{"S1"});
        return;
    }
    assignUsual();
    // `pominPierwszy` is clicked only for sheets with a header line, so the header is not read as
    // an employee.
    if (c.skipFirst) QTest::mouseClick(window.findChild<QWidget*>("pominPierwszy"), Qt::LeftButton);
    click("SBWeryfikuj");
    if (!c.verdict.isEmpty()) {
        EXPECT_TRUE(lastMessage().contains(c.verdict)) << lastMessage().toStdString();
        EXPECT_FALSE(button("SBImportuj")->isEnabled());
        EXPECT_EQ(storedNumbers(), QStringList{"S1"});
        return;
    }
    EXPECT_EQ(lastMessage(), "Nie wykryto problemów. Arkusz .CSV wydaje się być poprawny.");
    messages.answerNext(true);
    click("SBImportuj");
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Operacja zakończona. Dodano wierszy: %1.").arg(c.imported.size()));
    QStringList expected = QStringList{"S1"} + c.imported;
    expected.sort();
    EXPECT_EQ(storedNumbers(), expected);
    // Both encodings carry the same Polish letters into the table.
    if (c.imported.value(0) == "1") {
        EXPECT_EQ(valueOf("SELECT NAZWISKO || IMIE FROM OSOBOWA WHERE NREWID='1'").asString(),
                  "ŻółćŁukasz");
    }
    EXPECT_TRUE(logged().isEmpty());
}

// 300 characters against a field that takes at most 50, as the expected verdict states.
const QString kLong = QString(300, QChar(u'Ź'));

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportBadInput,
    ::testing::Values(
        BadInput{"EmptyFile", "", false, 0, "Arkusz .CSV jest pusty.", {}, {}},
        BadInput{"HeaderOnly",
                 "Numer;Nazwisko;Imię\r\n",
                 true,
                 0,
                 {},
                 "Arkusz nie zawiera danych do importu.",
                 {}},
        BadInput{
            "Utf8WithPolishLetters", "1;Żółć;Łukasz\n2;Ślęzak;Ewa\n", false, 0, {}, {}, {"1", "2"}},
        BadInput{"Windows1250", win1250::encode("1;Żółć;Łukasz\r\n"), false, 0, {}, {}, {"1"}},
        BadInput{"Binary", QByteArray("PK\x03\x04\x00\x00\x08", 7), false, 802, {}, {}, {}},
        BadInput{"FiftyMegabytes", {}, false, 802, {}, {}, {}},
        BadInput{"UnbalancedQuotes", "1;\"Nowak;Jan\n2;Kowal;Ewa\n", false, 802, {}, {}, {}},
        BadInput{"MoreAndFewerColumnsThanTheHeader",
                 "Numer;Nazwisko;Imię\n1;Nowak;Jan;nadmiar;x\n2\n",
                 true,
                 0,
                 {},
                 "wiersz 3: Brak nazwiska",
                 {}},
        BadInput{"NumberWithBlanks", "  7 ;Nowak; Jan \n", false, 0, {}, {}, {"7"}},
        BadInput{"DuplicateInTheFile",
                 "1;Nowak\n2;Kowal\n1;Lis\n",
                 false,
                 0,
                 {},
                 "wiersz 3: Numer ewidencyjny powtarza się (wiersz 1)",
                 {}},
        BadInput{"DuplicateOfTheTable",
                 "1;Nowak\nS1;Kowal\n",
                 false,
                 0,
                 {},
                 "wiersz 2: Pracownik o podanym numerze ewidencyjnym już istnieje",
                 {}},
        BadInput{"NameOf300Characters",
                 ("1;" + kLong + "\n").toUtf8(),
                 false,
                 0,
                 {},
                 "wiersz 1: wartość pola \"Nazwisko\" jest za długa (300 znaków, najwyżej 50)",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The server refuses the third row: the two before it go too, and the message names the
// line.
TEST_F(ImportTest, AFailureImportsNothingAndNamesTheLine) {
    // The trigger refuses only the row numbered 3, so the rows before it reach the server before
    // the refusal.
    run({"CREATE EXCEPTION E_ODMOWA 'Numer zastrzezony'",
         "CREATE TRIGGER OSOBOWA_ODMOWA FOR OSOBOWA BEFORE INSERT AS BEGIN IF (NEW.NREWID = '3') "
         "THEN EXCEPTION E_ODMOWA; END"});
    load(writeFile("Nr;Nazwisko\n1;A\n2;B\n3;C\n4;D\n"));
    assignUsual();
    QTest::mouseClick(window.findChild<QWidget*>("pominPierwszy"), Qt::LeftButton);
    click("SBWeryfikuj");
    messages.answerNext(true);
    click("SBImportuj");
    EXPECT_TRUE(
        lastMessage().startsWith("Operacja zakończona Podczas importu pojawiły się błędy. "
                                 "Prosze sprawdzić ich opis w tabeli .CSV (wiersz 4: Błąd "
                                 "bazy danych "))
        << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().endsWith(". Dodano wierszy: 0."));
    EXPECT_TRUE(remark(3).contains("Numer zastrzezony"));
    // Rows 1 and 2 were sent before the refusal but are rolled back with it, and the transaction
    // is closed.
    EXPECT_TRUE(storedNumbers().isEmpty());
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

TEST_F(ImportTest, ALongImportShowsItsProgressAndCancelledImportsNothing) {
    QByteArray sheet;
    // 400 rows are enough for the import to show its progress dialog.
    for (int n = 1; n <= 400; ++n) sheet += QByteArray::number(n) + ";Nowak\n";
    load(writeFile(sheet));
    assignUsual();
    click("SBWeryfikuj");
    messages.answerNext(true);
    bool shown = false;
    whenModalShows([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        ASSERT_TRUE(progress) << modal->metaObject()->className();
        shown = true;
        // The progress dialog's only push button is its cancel button.
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    click("SBImportuj");
    EXPECT_TRUE(shown);
    // Cancelling rolls back the rows already sent, so nothing is stored.
    EXPECT_EQ(lastMessage(), "Import przerwano. Nic nie zaimportowano. Dodano wierszy: 0.");
    EXPECT_TRUE(storedNumbers().isEmpty());
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

// Closing remembers the assignment when asked to; a later sheet takes it back on request,
// and a second sheet of the same width keeps the lists as they are.
TEST_F(ImportTest, TheAssignmentIsRememberedAndRestored) {
    const QString first = writeFile("Nr;Nazwisko;Imię\n1;Nowak;Jan\n");
    load(first);
    assignUsual();
    QTest::mouseClick(window.findChild<QWidget*>("pominPierwszy"), Qt::LeftButton);
    // Closing asks whether to remember the assignment; a yes writes each list's index under
    // `IMPORTS1`, with 0 for an unassigned field such as `cb4`.
    messages.answerNext(true);
    click("SBZamknij");
    const QSettings ini(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("IMPORTS1/cb1").toInt(), 1);
    EXPECT_EQ(ini.value("IMPORTS1/cb3").toInt(), 2);
    EXPECT_EQ(ini.value("IMPORTS1/cb2").toInt(), 3);
    EXPECT_EQ(ini.value("IMPORTS1/cb4").toInt(), 0);
    EXPECT_TRUE(ini.value("IMPORTS1/pominPierwszy").toBool());

    TfImportPracownik later(dataModule);
    later.setSettingsPath(settingsPath());
    // The later sheet has 4 columns, and the restore question is answered yes.
    dialogs.answerNext(writeFile("7;Lis;Ewa;x\n", "drugi.csv"));
    messages.answerNext(true);
    QTest::mouseClick(later.findChild<QPushButton*>("SBZaladuj"), Qt::LeftButton);
    EXPECT_EQ(later.findChild<QComboBox*>("cb1")->currentText(), "Kolumna #1");
    EXPECT_EQ(later.findChild<QComboBox*>("cb3")->currentText(), "Kolumna #2");
    EXPECT_EQ(later.findChild<QComboBox*>("cb4")->currentText(), "Brak danych");
    // `cb4` holds `Brak danych` plus one entry per column of the 4-column sheet, 5 in all, and
    // stays unassigned as remembered.
    EXPECT_EQ(later.findChild<QComboBox*>("cb4")->count(), 5);

    dialogs.answerNext(writeFile("8;Wilk;Jan;y\n", "trzeci.csv"));
    // Declining to restore on a sheet of the same width leaves the lists as they were, so `cb3`
    // still reads `Kolumna #2`.
    messages.answerNext(false);
    QTest::mouseClick(later.findChild<QPushButton*>("SBZaladuj"), Qt::LeftButton);
    EXPECT_EQ(later.findChild<QComboBox*>("cb3")->currentText(), "Kolumna #2");
    // The closing question is answered no, so the ini file is not written again.
    messages.answerNext(false);
    QTest::mouseClick(later.findChild<QPushButton*>("SBZamknij"), Qt::LeftButton);
}

TEST_F(ImportTest, TheLogHoldsEveryCellQuotedWithTheOutcome) {
    // The second row has no number, so verification marks it with an error while the first passes.
    load(writeFile("1;Nowak \"Kruk\"\n;Lis\n"));
    assignUsual();
    click("SBWeryfikuj");
    dialogs.answerNext(folder.filePath("log.csv"));
    click("SBZapiszLog");
    EXPECT_EQ(lastMessage(), "Arkusz wynikowy zapisano.");
    QFile log(folder.filePath("log.csv"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is Windows-1250 with CRLF line ends. Every cell is quoted with inner quotes doubled,
    // and two columns follow the sheet's own: the outcome and the remark.
    EXPECT_EQ(win1250::decode(log.readAll()),
              "\"Kolumna #1\";\"Kolumna #2\";\"Zaimportowano?\";\"Uwagi\"\r\n"
              "\"1\";\"Nowak \"\"Kruk\"\"\";\"Ok\";\"\"\r\n"
              "\"\";\"Lis\";\"Błędy\";\"Brak numeru ewidencyjnego\"\r\n");
    EXPECT_EQ(dialogs.requests().last().title, "Zapisz wyniku importu do arkusza .CSV");
}

}  // namespace
