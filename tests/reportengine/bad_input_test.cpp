/*
 * Parameterised tests feed broken or extreme templates to Report and check the result. Each case
 * gives the template XML, a number of order rows and either part of the expected error message or
 * a check on the prepared pages. Error cases go through showReport: it must return at once with
 * one message and no pages. The other cases go through prepareReport: it must succeed with no
 * message. Two more tests cover template files that are missing or broken.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "reportfixture.h"
#include "smallreport.h"
#include "tempfile.h"
#include "textlayout.h"

namespace {

// xml is taken by value, so the shared template is edited in a copy. QByteArray::replace changes
// every occurrence, and an absent from leaves the template unchanged.
QByteArray replaced(QByteArray xml, const QByteArray& from, const QByteArray& to) {
    return xml.replace(from, to);
}

// A template with one master band whose text object is given.
QByteArray oneText(const QByteArray& attributes, const QByteArray& text) {
    // The text object sits at 0,0 with a 100 by 5 box in a master band 6 high over "zamowienia".
    // attributes goes right after height, so oneText("wrap=\"true\"", "x") gives height="5"
    // wrap="true">x</text>.
    return R"(<report><band type="masterData" source="zamowienia" height="6">
      <text x="0" y="0" width="100" height="5" )" +
           attributes + ">" + text + "</text></band></report>";
}

// name is the gtest case name, xml builds the template, and orders is how many rows the data gets.
// check runs on the prepared report only when error is nullptr.
struct Case {
    const char* name;
    std::function<QByteArray()> xml;
    int orders;
    const char* error;  // a part of the message; nullptr: the report is prepared
    std::function<void(const PreparedReport&)> check = {};
};

class BadInput : public ::testing::TestWithParam<Case> {};

TEST_P(BadInput, GivesAClearMessageOrASensiblePage) {
    const Case& c = GetParam();
    SmallReportData data;
    // Each row is an order named "Zlecenie 1", "Zlecenie 2" and so on, with amount 2.00.
    for (int i = 0; i < c.orders; ++i)
        data.orders.rows << SmallReportData::order(QStringLiteral("Zlecenie %1").arg(i + 1),
                                                   QStringLiteral("2.00"));
    Report report;
    QStringList shown;
    // Every message goes into shown, so the test can count how many times the error display was
    // called.
    report.setErrorDisplay([&shown](const QString& message) { shown << message; });
    // The result of loadFromData is not checked: the error cases expect the message only when
    // showReport is called.
    report.loadFromData(c.xml());
    data.connect(report);

    if (c.error) {
        // No preview comes up: the call returns at once.
        EXPECT_FALSE(report.showReport());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.error))) << shown[0].toStdString();
        EXPECT_EQ(report.errorText(), shown[0]);
        EXPECT_TRUE(report.prepared().pages.isEmpty());
        return;
    }
    // A prepared report must have shown nothing and made at least one page before the case's own
    // check runs.
    ASSERT_TRUE(report.prepareReport()) << report.errorText().toStdString();
    EXPECT_EQ(shown, QStringList{});
    ASSERT_FALSE(report.prepared().pages.isEmpty());
    if (c.check) c.check(report.prepared());
}

// "abcdefghij " is 11 characters, so 1000 copies give 11000, cut to 10000 with no line break.
const QByteArray kLong = QByteArray("abcdefghij ").repeated(1000).left(10000);

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        Case{"NotXml", [] { return QByteArray("To nie jest szablon, tylko zwykły tekst."); }, 1,
             "Błąd w szablonie raportu, wiersz 1"},
        Case{"CutShort", [] { return smallReportTemplate().left(700); }, 1,
             "Błąd w szablonie raportu"},
        Case{"NotAReport", [] { return QByteArray("<raport/>"); }, 1,
             "pierwszym elementem musi być <report>"},
        Case{"UnknownElement", [] { return replaced(smallReportTemplate(), "<line ", "<circle "); },
             1, "nieznany element <circle>"},
        Case{"MisspeltAttribute",
             [] { return replaced(smallReportTemplate(), "align=\"right\"", "allign=\"right\""); },
             1, "nieznany atrybut „allign”"},
        Case{"UnknownDataSource",
             [] { return replaced(smallReportTemplate(), "\"pozycje\"", "\"frUDNieznane\""); }, 1,
             "nieznanego źródła danych „frUDNieznane”"},
        Case{"BandTallerThanThePage",
             [] { return replaced(smallReportTemplate(), "height=\"10\">", "height=\"400\">"); }, 1,
             "jest wyższe niż miejsce na stronie"},
        Case{"HeadersTallerThanThePage",
             [] {
                 // Raising the page header from 8 to 185 leaves no room for a body, and this is
                 // reported as an error.
                 return replaced(smallReportTemplate(), "type=\"pageHeader\" height=\"8\"",
                                 "type=\"pageHeader\" height=\"185\"");
             },
             1, "są razem wyższe niż strona"},
        Case{"AmountWhereANumberBelongs",
             [] { return replaced(smallReportTemplate(), "x=\"98\"", "x=\"dużo\""); }, 1,
             "atrybut „x” musi być liczbą"},
        Case{"UnknownVariable", [] { return oneText("", "Wartość: [NIEZNANA_ZMIENNA]!"); }, 1,
             nullptr,
             [](const PreparedReport& r) {
                 // An unknown variable is replaced by nothing, and the text around it stays.
                 EXPECT_EQ(textsOf(r.pages[0]), QStringList{QStringLiteral("Wartość: !")});
             }},
        Case{"MissingFont", [] { return oneText("font=\"Czcionka Której Nie Ma\"", "Zażółć"); }, 1,
             nullptr,
             [](const PreparedReport& r) {
                 // A font family that cannot be found resolves to DejaVu Sans.
                 const FontStyle& font = r.fonts[r.pages[0].items[0].font];
                 EXPECT_EQ(textlayout::resolvedFamily(font.family), QStringLiteral("DejaVu Sans"));
             }},
        Case{"TextOfTenThousandCharactersOnOneLine", [] { return oneText("", kLong); }, 1, nullptr,
             [](const PreparedReport& r) {
                 // Without wrap, the 10000 characters stay in one item, and its box keeps the
                 // template's width of 100.
                 ASSERT_EQ(r.pages.size(), 1);
                 ASSERT_EQ(r.pages[0].items.size(), 1);
                 EXPECT_EQ(r.pages[0].items[0].text.size(), 10000);
                 EXPECT_EQ(r.pages[0].items[0].box.width(), 100);
             }},
        Case{"TextOfTenThousandCharactersInAFixedBox",
             [] { return oneText("wrap=\"true\"", kLong); }, 1, nullptr,
             [](const PreparedReport& r) {
                 // The box shows the line it has room for; the rest is cut off.
                 ASSERT_EQ(r.pages.size(), 1);
                 EXPECT_EQ(r.pages[0].items.size(), 1);
                 EXPECT_TRUE(r.pages[0].items[0].text.startsWith(QLatin1String("abcdefghij")));
             }},
        Case{"EmptyDataSet", [] { return smallReportTemplate(); }, 0, nullptr,
             [](const PreparedReport& r) {
                 // With no rows, the headers and a total of 0.00 are still printed on one page.
                 ASSERT_EQ(r.pages.size(), 1);
                 const QStringList texts = textsOf(r.pages[0]);
                 EXPECT_TRUE(texts.contains(QStringLiteral("Razem: 0.00")));
                 EXPECT_TRUE(texts.contains(QStringLiteral("Nazwa")));
                 EXPECT_FALSE(texts.join(QString()).contains(QLatin1String("Zlecenie")));
             }},
        Case{"NoBandsAtAll", [] { return QByteArray("<report/>"); }, 1, nullptr,
             [](const PreparedReport& r) {
                 // A report with no bands still prepares one page, with nothing on it.
                 ASSERT_EQ(r.pages.size(), 1);
                 EXPECT_TRUE(r.pages[0].items.isEmpty());
             }}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file only makes loadFromFile return false, with no message. showReport then shows one
// message naming the path, and no modal window is left open.
TEST(TemplateFile, AMissingFileIsReportedWhenThePreparingStarts) {
    Report report;
    QStringList shown;
    report.setErrorDisplay([&shown](const QString& message) { shown << message; });
    EXPECT_FALSE(report.loadFromFile(QStringLiteral("/nie/ma/takiego/raportu.frf")));
    EXPECT_EQ(shown, QStringList{});
    EXPECT_FALSE(report.showReport());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(
        QStringLiteral("Nie można otworzyć pliku szablonu raportu „/nie/ma/takiego/raportu.frf”")))
        << shown[0].toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The same path is loaded twice: the first write gives a valid template, and the second overwrites
// it with a broken one. After that failed load, prepareReport fails and its error names the file.
TEST(TemplateFile, AFileThatReadsIsUsedAndABrokenOneNamesItself) {
    TempFile file(QStringLiteral("zestawienie.frf"));
    ASSERT_TRUE(file.write(smallReportTemplate()));
    Report report;
    EXPECT_TRUE(report.loadFromFile(file.path()));
    ASSERT_TRUE(file.write("<report><band type=\"title\"></report>"));
    EXPECT_FALSE(report.loadFromFile(file.path()));
    report.setErrorDisplay([](const QString&) {});
    EXPECT_FALSE(report.prepareReport());
    EXPECT_TRUE(report.errorText().contains(file.path())) << report.errorText().toStdString();
}

}  // namespace
