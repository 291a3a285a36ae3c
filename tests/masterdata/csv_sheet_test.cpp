/*
 * Checks the semicolon-separated sheet reader and writer. `parse` splits text into rows and
 * records the physical line each row starts on; on failure it fills the given `CsvFailure` with a
 * text naming that line. `decode` turns file bytes in either encoding into text, and `write` gives
 * bytes that `decode` and `parse` read back unchanged.
 */
#include <gtest/gtest.h>

#include "csvsheet.h"
#include "qtprinters.h"
#include "win1250.h"

namespace {

// One split case: `rows` are the fields expected from `text`, and `lines` holds the 1-based line
// each of those rows starts on, one entry per row.
struct SplitCase {
    const char* name;
    QString text;
    QList<QStringList> rows;
    QList<int> lines;
};
// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, GivesTheRecordsWithTheLinesTheyStartOn) {
    const SplitCase& c = GetParam();
    CsvFailure failure;
    const std::optional<CsvSheet> sheet = csvsheet::parse(c.text, ';', &failure);
    ASSERT_TRUE(sheet) << failure.text.toStdString();
    EXPECT_EQ(sheet->rows, c.rows);
    EXPECT_EQ(sheet->lines, c.lines);
    // `columnCount` must be the widest row's size: `RaggedRows`, with 3, 1 and 4 fields, expects
    // 4, and `Empty`, with no rows, expects 0.
    int widest = 0;
    for (const QStringList& row : c.rows) widest = std::max(widest, int(row.size()));
    EXPECT_EQ(sheet->columnCount, widest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvSplit,
    ::testing::Values(
        SplitCase{"QuotedSeparator", "a;\"b;c\";d\n", {{"a", "b;c", "d"}}, {1}},
        SplitCase{"DoubledQuote", "\"Zakład \"\"Orzeł\"\"\";x", {{"Zakład \"Orzeł\"", "x"}}, {1}},
        SplitCase{"LineBreakInQuotes",
                  "1;\"ul. Długa 5\r\n00-001 Warszawa\";k\r\n2;b;c\r\n",
                  {{"1", "ul. Długa 5\r\n00-001 Warszawa", "k"}, {"2", "b", "c"}},
                  {1, 3}},
        SplitCase{"EmptyLineInTheMiddle", "a\n\nb", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        SplitCase{"EmptyQuotedField", "\"\";x\n\"\"", {{"", "x"}, {""}}, {1, 2}},
        SplitCase{"QuoteInsideAnUnquotedField", "5\" dysk;b", {{"5\" dysk", "b"}}, {1}},
        SplitCase{"RaggedRows",
                  "a;b;c\nd\ne;f;g;h",
                  {{"a", "b", "c"}, {"d"}, {"e", "f", "g", "h"}},
                  {1, 2, 3}},
        SplitCase{"Empty", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvSheet, AFileThatIsNoSheetIsRefusedWithTheLine) {
    const std::pair<QString, QString> cases[] = {
        {"a;b\n\"c;d\nx;y\n", "wiersz 2: cudzysłów otwierający pole nie został zamknięty"},
        {QString("a;b\nc") + QChar(0) + "d", "wiersz 2: plik nie jest arkuszem tekstowym"},
    };
    for (const auto& [text, why] : cases) {
        CsvFailure failure;
        EXPECT_FALSE(csvsheet::parse(text, ';', &failure));
        EXPECT_EQ(failure.text, why);
    }
}

// `decode` must tell the encodings apart by the bytes alone: Windows-1250, UTF-8 with the byte
// order mark, and UTF-8 without it.
TEST(CsvSheet, ReadsWindows1250AndUtf8WithOrWithoutTheMark) {
    const QString polish = QStringLiteral("Łukasz Żółć;ąęśćńźż");
    const QByteArray utf8 = polish.toUtf8();
    EXPECT_EQ(csvsheet::decode(win1250::encode(polish)), polish);
    EXPECT_EQ(csvsheet::decode("\xEF\xBB\xBF" + utf8), polish);
    EXPECT_EQ(csvsheet::decode(utf8), polish);
}

// Quotes, the separator and a CRLF inside a field must survive `write`, `decode` and `parse` in
// turn; `parse` is also given a null failure pointer here.
TEST(CsvSheet, TheLogReadsBackAsItWasWritten) {
    const QList<QStringList> rows = {{"Kolumna #1", "Uwagi"}, {"A \"1\"", "a;b\r\nc"}};
    const QByteArray written = csvsheet::write(rows);
    const std::optional<CsvSheet> read = csvsheet::parse(csvsheet::decode(written), ';', nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows, rows);
}

}  // namespace
