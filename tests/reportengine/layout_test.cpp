/*
 * Layout tests for prepared reports: text and line items are compared in millimetres with those
 * built from smallReportTemplate and SmallReportData, within kTolerance. The SmallReport fixture
 * prepares a report and collects any error messages. The tests cover the page as a list of bands,
 * page breaks that repeat the header, rows that stretch for long text and bands longer than a
 * page. They also cover a running sum, group bands, and stretched objects pushing down only what
 * lies below them.
 */
#include <gtest/gtest.h>

#include "reportfixture.h"
#include "smallreport.h"
#include "textlayout.h"

namespace {

constexpr double kTolerance = 0.5;  // mm

class SmallReport : public ::testing::Test {
protected:
    // The EXPECTs let a failed load or prepare still return the prepared report, so the test's own
    // checks show what came out.
    PreparedReport prepare(const QByteArray& xml = smallReportTemplate()) {
        Report report;
        report.setErrorDisplay([this](const QString& message) { errors << message; });
        EXPECT_TRUE(report.loadFromData(xml));
        data.connect(report);
        EXPECT_TRUE(report.prepareReport()) << report.errorText().toStdString();
        return report.prepared();
    }
    // Every order is 1.50, so count orders add up to 1.5 × count, e.g. 60 give 90.00 and 4 give
    // 6.00.
    void addOrders(int count) {
        for (int i = 1; i <= count; ++i)
            data.orders.rows << SmallReportData::order(QStringLiteral("Zlecenie %1").arg(i),
                                                       QStringLiteral("1.50"));
    }

    SmallReportData data;
    QStringList errors;
};

struct Expected {
    const char* text;
    double x, y;
    double pointSize;
    bool bold;
};

TEST_F(SmallReport, PageIsTheDisplayListOfItsBands) {
    data.orders.rows = {SmallReportData::order(QStringLiteral("Alfa"), QStringLiteral("10.00")),
                        SmallReportData::order(QStringLiteral("Beta"), QStringLiteral("20.00"))};
    // The first order has two positions and the second has none, so "Pozycje:" is printed once,
    // only under Alfa.
    data.positionsOf = {{{{QStringLiteral("NAZWA"), QStringLiteral("Projekt")}},
                         {{QStringLiteral("NAZWA"), QStringLiteral("Druk ulotek")}}},
                        {}};
    const PreparedReport report = prepare();
    ASSERT_EQ(report.pages.size(), 1);
    EXPECT_EQ(report.pages[0].size, QSizeF(148, 210));

    // The title on top of the first page, then the page header; the rows follow with the
    // positions' header joined to the first position; the footer sits on the bottom margin.
    const Expected expected[] = {
        {"Zamówienia ", 10, 10, 14, true},  {"Nazwa", 10, 22, 10, false},
        {"Strona 1", 108, 22, 10, false},   {"Alfa", 10, 30, 10, false},
        {"10.00", 110, 30, 10, false},      {"Pozycje:", 15, 36, 10, false},
        {"Projekt", 20, 41, 10, false},     {"Druk ulotek", 20, 46, 10, false},
        {"Beta", 10, 51, 10, false},        {"20.00", 110, 51, 10, false},
        {"Razem: 30.00", 70, 59, 10, true}, {"— 1 —", 10, 194, 8, false},
    };
    const QList<PageItem>& items = report.pages[0].items;
    // Only text items are kept, in page order, so they pair up one by one with expected.
    QList<const PageItem*> texts;
    for (const PageItem& item : items)
        if (item.kind == PageItem::Kind::Text) texts << &item;
    ASSERT_EQ(texts.size(), qsizetype(std::size(expected)))
        << textsOf(report.pages[0]).join('|').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const PageItem& item = *texts[qsizetype(i)];
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(item.text, QString::fromUtf8(expected[i].text));
        EXPECT_NEAR(item.box.x(), expected[i].x, kTolerance);
        EXPECT_NEAR(item.box.y(), expected[i].y, kTolerance);
        const FontStyle& font = report.fonts[item.font];
        EXPECT_EQ(font.family, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(font.pointSize, expected[i].pointSize);
        EXPECT_EQ(font.bold, expected[i].bold);
    }
    // texts[0] is the title, which is centred, and texts[4] is the amount "10.00", which is
    // right-aligned.
    EXPECT_EQ(texts[0]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(texts[4]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The header's rule runs across the body under the captions.
    const auto line = std::find_if(items.begin(), items.end(), [](const PageItem& item) {
        return item.kind == PageItem::Kind::Line;
    });
    ASSERT_NE(line, items.end());
    // The header rule runs from x 10 to 138 at y 28, between the captions at 22 and the first row
    // at 30.
    EXPECT_NEAR(line->box.top(), 28, kTolerance);
    EXPECT_NEAR(line->box.left(), 10, kTolerance);
    EXPECT_NEAR(line->box.right(), 138, kTolerance);
}

TEST_F(SmallReport, PageBreaksRepeatThePageHeaderAndNeverSplitARow) {
    addOrders(60);
    const PreparedReport report = prepare();
    // The body ends at 193 mm, above the footer: page 1 holds (193 - 30) / 6 = 27 rows
    // below its title and header, the next pages (193 - 18) / 6 = 29.
    ASSERT_EQ(report.pages.size(), 3);
    // The data's page count must agree with the three prepared pages.
    EXPECT_EQ(data.page, 3);
    int rows = 0;
    for (int p = 0; p < report.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QStringList texts = textsOf(report.pages[p]);
        EXPECT_EQ(texts.contains(QStringLiteral("Zamówienia ")), p == 0);
        EXPECT_EQ(texts.count(QStringLiteral("Nazwa")), 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("Strona %1").arg(p + 1)));
        EXPECT_TRUE(texts.contains(QStringLiteral("— %1 —").arg(p + 1)));
        for (const PageItem& item : report.pages[p].items) {
            if (!item.text.startsWith(QLatin1String("Zlecenie"))) continue;
            ++rows;
            // No row starts above the body top (30 on page 1 and 18 after it) or ends past 193, so
            // no row is split across pages.
            EXPECT_GE(item.box.top(), p == 0 ? 30 - kTolerance : 18 - kTolerance);
            EXPECT_LE(item.box.top() + 6, 193 + kTolerance);
        }
    }
    EXPECT_EQ(rows, 60);
    // Orders 1 to 27 fill page 1, so "Zlecenie 28" opens page 2 at the body top of 18. The second
    // call asks for its page index, 1.
    const PageItem* firstOnPage2 = itemWithText(report, QStringLiteral("Zlecenie 28"));
    ASSERT_NE(firstOnPage2, nullptr);
    int page = -1;
    itemWithText(report, QStringLiteral("Zlecenie 28"), &page);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(firstOnPage2->box.top(), 18, kTolerance);
    // Pages 1 and 2 hold 27 + 29 = 56 rows, so the last 4 and the total are on page 3.
    EXPECT_TRUE(textsOf(report.pages[2]).contains(QStringLiteral("Razem: 90.00")));
}

TEST_F(SmallReport, LongRemarksStretchTheirRowAndPushTheNextDown) {
    const QString remarks = QStringLiteral("Uwagi klienta dotyczące zamówienia, ").repeated(12);
    data.orders.rows = {
        SmallReportData::order(QStringLiteral("Alfa"), QStringLiteral("1"), remarks),
        SmallReportData::order(QStringLiteral("Beta"), QStringLiteral("2"))};
    const PreparedReport report = prepare();

    int page = -1;
    const PageItem* beta = itemWithText(report, QStringLiteral("Beta"), &page);
    ASSERT_NE(beta, nullptr);
    FontStyle tenPoints;
    tenPoints.pointSize = 10;
    QString printed;
    double lastBottom = 0;
    int lines = 0;
    for (const PageItem& item : report.pages[0].items) {
        // Only items in the remarks column at x 70 are counted. The total "Razem" is also at x 70,
        // so it is left out.
        if (item.box.left() < 69.9 || item.box.left() > 70.1 || item.kind != PageItem::Kind::Text ||
            item.text.startsWith(QLatin1String("Razem")))
            continue;
        ++lines;
        // Each wrapped line fits the 40 mm column and is exactly one 10 pt line high.
        EXPECT_LE(item.box.width(), 40 + kTolerance);
        EXPECT_NEAR(item.box.height(), textlayout::lineHeight(tenPoints), 0.01);
        printed += item.text + QLatin1Char(' ');
        lastBottom = std::max(lastBottom, item.box.bottom());
    }
    // Every word of the remarks is printed, on as many lines as it takes, and the next
    // row starts below the last of them.
    EXPECT_GT(lines, 20);
    EXPECT_TRUE(printed.simplified() == remarks.simplified()) << printed.toStdString();
    EXPECT_EQ(page, 0);
    EXPECT_NEAR(beta->box.top(), lastBottom, kTolerance);
}

TEST_F(SmallReport, ABandTallerThanAPageGoesOnOverSeveralPages) {
    QStringList words;
    for (int i = 0; i < 1200; ++i) words << QStringLiteral("słowo%1").arg(i);
    // 1200 words are joined and cut to 10000 characters, which can cut the last word. The
    // comparison below uses the same cut string.
    const QString remarks = words.join(QLatin1Char(' ')).left(10000);
    data.orders.rows = {
        SmallReportData::order(QStringLiteral("Alfa"), QStringLiteral("1"), remarks),
        SmallReportData::order(QStringLiteral("Beta"), QStringLiteral("2"))};
    const PreparedReport report = prepare();
    ASSERT_GE(report.pages.size(), 2);
    QString printed;
    for (const PreparedPage& page : report.pages)
        for (const PageItem& item : page.items) {
            // Items starting at 193 or lower are the page footer; every other item must end by
            // 193.
            if (item.box.top() >= 193 - 0.01) continue;  // the page footer
            EXPECT_LE(item.box.bottom(), 193 + kTolerance) << item.text.toStdString();
            if (item.kind == PageItem::Kind::Text && item.text.startsWith(QStringLiteral("słowo")))
                printed += item.text + QLatin1Char(' ');
        }
    EXPECT_TRUE(printed.simplified() == remarks.simplified());
    // Beta follows the band that ran over several pages, so it is on the last page.
    EXPECT_TRUE(textsOf(report.pages.last()).contains(QStringLiteral("Beta")));
}

TEST_F(SmallReport, RunningSumCountsEveryEvaluation) {
    addOrders(4);  // 4 x 1.50
    PreparedReport report = prepare();
    EXPECT_TRUE(textsOf(report.pages.last()).contains(QStringLiteral("Razem: 6.00")));

    // A template that shows the amount twice per row doubles the sum.
    data = {};
    addOrders(4);
    report = prepare(
        smallReportTemplate(R"(<text x="0" y="5" width="20" height="1" size="1">[KWOTA]</text>)"));
    EXPECT_TRUE(textsOf(report.pages.last()).contains(QStringLiteral("Razem: 12.00")));
}

TEST(ReportGroups, AGroupHeaderOpensEachRunOfEqualValuesAndItsFooterClosesIt) {
    const QByteArray xml = R"(<report>
  <band type="groupHeader" condition="[STATUS]" height="6">
    <text x="0" y="0" width="100" height="5" bold="true">Status: [STATUS]</text>
  </band>
  <band type="masterData" source="zamowienia" height="5">
    <text x="5" y="0" width="100" height="5">[NAZWA]</text>
  </band>
  <band type="groupFooter" height="5">
    <text x="5" y="0" width="100" height="5">koniec grupy</text>
  </band>
</report>)";
    MemorySource orders;
    // Two "Nowe" orders followed by one "Zakończone" make two runs of equal STATUS: a header opens
    // each run and a footer closes it.
    for (const auto& [status, name] : {std::pair{"Nowe", "A"}, {"Nowe", "B"}, {"Zakończone", "C"}})
        orders.rows << QHash<QString, QString>{
            {QStringLiteral("STATUS"), QString::fromUtf8(status)},
            {QStringLiteral("NAZWA"), QString::fromUtf8(name)}};
    Report report;
    ASSERT_TRUE(report.loadFromData(xml));
    report.setDataSource(QStringLiteral("zamowienia"), orders.callbacks());
    report.setVariables([&orders](const QString& name) { return orders.value(name); });
    ASSERT_TRUE(report.prepareReport()) << report.errorText().toStdString();
    EXPECT_EQ(textsOf(report.prepared().pages[0]),
              (QStringList{"Status: Nowe", "A", "B", "koniec grupy", "Status: Zakończone", "C",
                           "koniec grupy"}));
}

}  // namespace

namespace {

// One row stretches the wrapped [UWAGI] text, which starts at y 0 and is 4 mm high. Its growth
// must push down the objects that start below it, and leave "Obok", which stands beside it, where
// it is. The empty stretching [PUSTE] of height 0 must add nothing.
TEST(StretchedObjects, PushDownWhatStartsBelowThemAndLeaveWhatStandsBeside) {
    const QByteArray xml =
        R"(<report><band type="masterData" source="wiersze" height="20" stretch="true">
      <text x="0" y="0" width="30" height="4">Obok</text>
      <text x="30" y="0" width="40" height="4" wrap="true" stretch="true">[UWAGI]</text>
      <text x="0" y="5" width="30" height="4">Pod spodem</text>
      <text x="0" y="9" width="100" height="0" wrap="true" stretch="true">[PUSTE]</text>
      <text x="0" y="10" width="30" height="4">Na dole</text>
    </band></report>)";
    MemorySource rows;
    rows.rows = {{{QStringLiteral("UWAGI"), QStringLiteral("jeden dwa trzy cztery pięć sześć "
                                                           "siedem osiem dziewięć dziesięć")}}};
    Report report;
    ASSERT_TRUE(report.loadFromData(xml));
    report.setDataSource(QStringLiteral("wiersze"), rows.callbacks());
    report.setVariables([&rows](const QString& name) { return rows.value(name); });
    ASSERT_TRUE(report.prepareReport()) << report.errorText().toStdString();
    const PreparedReport& prepared = report.prepared();
    double remarksBottom = 0;
    // The band starts at 10 mm, as the expectations for "Obok" show, so the remarks at template x
    // 30 land at x 40.
    for (const PageItem& item : prepared.pages[0].items)
        if (item.box.left() == 40) remarksBottom = std::max(remarksBottom, item.box.bottom());
    const double grew = remarksBottom - 14;  // the remarks' box ended at 10 + 4 mm
    ASSERT_GT(grew, 3);
    EXPECT_NEAR(itemWithText(prepared, QStringLiteral("Obok"))->box.top(), 10, kTolerance);
    // "Pod spodem" is at y 5 in the band, so it lands at 15 plus the growth. "Na dole" is at y 10,
    // so it lands at 20 plus the same growth, with nothing added by the empty text above it.
    EXPECT_NEAR(itemWithText(prepared, QStringLiteral("Pod spodem"))->box.top(), 15 + grew,
                kTolerance);
    // An empty stretching text of no height takes no room.
    EXPECT_NEAR(itemWithText(prepared, QStringLiteral("Na dole"))->box.top(), 20 + grew,
                kTolerance);
}

}  // namespace
