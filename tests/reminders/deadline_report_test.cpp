// The deadline check's report, as the user saves it: byte for byte for the options the
// user can set, on a database with rows on both sides of every bound.
#include <QDir>
#include <QFile>

#include "deadlinechecktest.h"
#include "scriptedfiledialogs.h"
#include "tempfile.h"
#include "win1250.h"

namespace {

// Every block ends with an empty line and a rule of 51 dashes.
const QString kLine = QString(51, u'-');

// The list is taken by value, so the block's lines are appended to a copy that is returned.
QStringList block(QStringList lines) {
    return lines << QString() << kLine;
}

// Deadline 101's stored description has blanks on both sides, and it must appear trimmed.
const QStringList kDeadline101 =
    block({"Termin na dzień: 17-03-2010", "Rodzaj terminu: Telefon", "Nr zlecenia: 1/03/2010",
           "Nazwa Zlecenia: Ulotki", "Zadzwonić do klienta"});
// Deadline 102 has no order, no kind and a description of blanks, so only its date line and an
// empty line remain.
const QStringList kDeadline102 = block({"Termin na dzień: 07-03-2010", ""});
const QStringList kOrder1 =
    block({"Dnia 15-03-2010 upływa termin realizacji zlecenia:", "Nr zlecenia: 1/03/2010",
           "Nazwa zlecenia: Ulotki", "Zleceniodawca: Drukarnia Lipa"});
const QStringList kOrder2 =
    block({"Dnia 06-03-2010 upływa termin realizacji zlecenia:", "Nr zlecenia: 2/03/2010",
           "Nazwa zlecenia: Plakaty", "Zleceniodawca: Drukarnia Lipa"});
const QStringList kPosition1 =
    block({"Dnia 14-03-2010 upływa termin realizacji pozycji zlecenia:", "Nr zlecenia: 1/03/2010",
           "Nazwa zlecenia: Ulotki", "Zleceniodawca: Drukarnia Lipa", "Nazwa pozycji: Projekt"});
const QStringList kPayment1 =
    block({"Dnia 10-03-2010 upływa termin płatności za zlecenie:", "Nr zlecenia: 1/03/2010",
           "Nazwa zlecenia: Ulotki", "Zleceniodawca: Drukarnia Lipa", "Do zapłaty: 123,50"});
const QStringList kPayment3 =
    block({"Dnia 01-03-2010 upływa termin płatności za zlecenie:", "Nr zlecenia: 3/03/2010",
           "Nazwa zlecenia: Wizytówki", "Zleceniodawca: Drukarnia Lipa", "Do zapłaty: 80,00"});
const QStringList kToner =
    block({"Kończy się ilość towaru w magazynie:", "Nazwa towaru: Toner", "Ilość: 2,50"});
const QStringList kPaper =
    block({"Kończy się ilość towaru w magazynie:", "Nazwa towaru: Papier A4", "Ilość: 0,00"});

// sections follows onlySections' argument order: deadline list, orders, positions, payments,
// stock.
struct ReportCase {
    const char* name;
    std::array<bool, 5> sections;
    int daysAhead;
    int daysBackLimit;
    QStringList expected;
};

// From 10-03-2010, seven days ahead reaches the 17th. That keeps deadline 101 and order 1 on the
// 15th but drops deadline 104 on the 18th and order 4 on the 20th. A limit of 0 sets no lower
// bound, so order 2 on the 6th stays. Payments 1 and 3, due on the 10th and the 1st, stay in every
// case that lists payments, even with a limit of 3. Five days ahead reaches the 15th, which keeps
// order 1 and position 1 on the 14th.
const ReportCase kCases[] = {
    {"EverySectionWithTheDefaultRange",
     {true, true, true, true, true},
     7,
     0,
     kDeadline101 + kDeadline102 + kOrder1 + kOrder2 + kPosition1 + kPayment1 + kPayment3 + kToner +
         kPaper},
    // The lower bound is 20100306: the 7th is the oldest day listed, the 6th is not.
    {"ThreeDaysBackStopsAtTheSeventh",
     {true, true, true, true, true},
     7,
     3,
     kDeadline101 + kDeadline102 + kOrder1 + kPosition1 + kPayment1 + kPayment3 + kToner + kPaper},
    // Payments are due from their own day whatever the days ahead say.
    {"NoDaysAheadKeepsThePayments",
     {true, true, true, true, false},
     0,
     0,
     kDeadline102 + kOrder2 + kPayment1 + kPayment3},
    {"OnlyTheDeadlineList", {true, false, false, false, false}, 7, 0, kDeadline101 + kDeadline102},
    {"OnlyTheStock", {false, false, false, false, true}, 7, 0, kToner + kPaper},
    {"OrdersAndPositionsFiveDaysAhead",
     {false, true, true, false, false},
     5,
     2,
     kOrder1 + kPosition1},
};

class DeadlineReport : public DeadlineCheckTest,
                       public ::testing::WithParamInterface<ReportCase> {};

TEST_P(DeadlineReport, IsSavedByteForByteInWindows1250) {
    const ReportCase& c = GetParam();
    const auto& s = c.sections;
    onlySections(s[0], s[1], s[2], s[3], s[4]);
    // dataWsteczna receives the days ahead and dataWstecznaMin the days-back limit.
    options.dataWsteczna = c.daysAhead;
    options.dataWstecznaMin = c.daysBackLimit;

    window->CheckTerms(false);
    ASSERT_TRUE(window->isVisible());
    // A report from any section would mean a query failed, so requiring none makes the file
    // comparison cover every section.
    expectNoReport();

    TempFile file(QStringLiteral("SprawdzoneTerminy.txt"));
    ScriptedFileDialogs dialogs;
    // The scripted dialog answers the next save request with the temporary file's path, so no real
    // dialog opens.
    dialogs.answerNext(file.path());
    QTest::mouseClick(button("SBDoPliku"), Qt::LeftButton);

    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(dialogs.requests()[0].title,
              QStringLiteral("Zapisz wynik sprawdzania terminów do pliku tekstowego"));
    EXPECT_EQ(dialogs.requests()[0].fileName, QStringLiteral("SprawdzoneTerminy"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Dane zostały zapisane w pliku: ") + file.path()});
    QString expected;
    // Every expected line gets CRLF, including the final rule, so the file must also end with
    // \r\n.
    for (const QString& line : c.expected) expected += line + QStringLiteral("\r\n");
    // Comparing encoded bytes checks the characters and the line ends at once. On failure the file
    // is decoded so the message is readable.
    EXPECT_EQ(file.bytes(), win1250::encode(expected))
        << win1250::decode(file.bytes()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Options, DeadlineReport, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadlineCheckTest, SavedFileHoldsPolishLettersAsSingleWindows1250Bytes) {
    // Only payments run, and their first block is order 1's payment on the 10th, so the file's
    // opening bytes are known exactly.
    onlySections(false, false, false, true, false);
    window->CheckTerms(true);
    TempFile file(QStringLiteral("wynik.txt"));
    ScriptedFileDialogs dialogs;
    dialogs.answerNext(file.path());
    QTest::mouseClick(button("SBDoPliku"), Qt::LeftButton);
    // "upływa": the l with stroke is 0xB3 in Windows-1250.
    EXPECT_TRUE(
        file.bytes().startsWith("Dnia 10-03-2010 up\xB3ywa termin p\xB3"
                                "atno\x9C"
                                "ci za zlecenie:\r\n"))
        << file.bytes().left(60).toHex().toStdString();
}

TEST_F(DeadlineCheckTest, AFailedWriteSaysSoAndLeavesNoTemporaryFileBehind) {
    window->CheckTerms(true);
    QTemporaryDir folder;
    // A folder of that name stands where the file should go: it cannot be replaced.
    const QString target = folder.filePath(QStringLiteral("wynik.txt"));
    ASSERT_TRUE(QDir().mkdir(target));
    ScriptedFileDialogs dialogs;
    dialogs.answerNext(target);
    QTest::mouseClick(button("SBDoPliku"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Zapisywanie danych nie powiodło się")});
    // Only the blocking folder is left, so the failed save left no other file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("wynik.txt")});
}

TEST_F(DeadlineCheckTest, CancellingTheSaveDialogWritesNothing) {
    window->CheckTerms(true);
    ScriptedFileDialogs dialogs;
    // An empty path is what a cancelled dialog returns. No message, whether of success or of
    // failure, may follow.
    dialogs.answerNext(QString());
    QTest::mouseClick(button("SBDoPliku"), Qt::LeftButton);
    EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
