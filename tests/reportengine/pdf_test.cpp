/*
 * Exports and prints a two-page prepared report to PDF, then reads its text back through pdftotext
 * to check that the pages hold what was laid out. SetUp fills forty orders of 2.50 each, loads the
 * small report template, connects the data and prepares the report, so every test starts from the
 * same two prepared pages. When pdftotext fails, it shows up as zero pages read back.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "pdftext.h"
#include "reportfixture.h"
#include "reportoutput.h"
#include "smallreport.h"

namespace {

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // Forty rows overflow one A5 page, and 40 × 2.50 gives the 100.00 that the summary must
        // print.
        for (int i = 1; i <= 40; ++i)
            data.orders.rows << SmallReportData::order(
                QStringLiteral("Zażółć gęślą jaźń %1").arg(i), QStringLiteral("2.50"));
        // Any error the report would display becomes a test failure.
        report.setErrorDisplay(
            [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        ASSERT_TRUE(report.loadFromData(smallReportTemplate()));
        data.connect(report);
        ASSERT_TRUE(report.prepareReport());
        ASSERT_EQ(report.prepared().pages.size(), 2);
    }

    SmallReportData data;
    Report report{QStringLiteral("Zestawienie zleceń")};
    QTemporaryDir dir;
};

TEST_F(PdfOutput, ExportedTextReadsBackWithItsPolishLettersPageByPage) {
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    ASSERT_TRUE(reportoutput::exportPdf(report.prepared(), path, report.title()));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2) << "pdftotext (poppler-utils) is needed";
    // The trailing space keeps row 1 from matching rows 10 to 19, whose names go on with a second
    // digit.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zażółć gęślą jaźń 1 ")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Strona 1")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Razem:")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zażółć gęślą jaźń 40")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Strona 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Razem: 100.00")));
    // pdftotext closes up the blanks around the dashes.
    EXPECT_TRUE(QString(pages[1]).remove(QLatin1Char(' ')).contains(QStringLiteral("—2—")));
}

TEST_F(PdfOutput, PrintingTakesThePrintersPageRange) {
    QPrinter printer(QPrinter::HighResolution);
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    // Only page 2 is requested, so the file must hold a single page with that page's header and
    // its last row.
    printer.setFromTo(2, 2);
    ASSERT_TRUE(reportoutput::print(report.prepared(), printer));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Strona 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zażółć gęślą jaźń 40")));
}

TEST_F(PdfOutput, AFileThatCannotBeWrittenFails) {
    // The subfolder brak does not exist in the temporary folder, so the file cannot be created and
    // the export must report failure.
    EXPECT_FALSE(reportoutput::exportPdf(report.prepared(),
                                         dir.filePath(QStringLiteral("brak/raport.pdf")), {}));
}

}  // namespace
