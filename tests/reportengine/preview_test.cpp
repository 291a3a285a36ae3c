/*
 * Drives the report preview window with keys and mouse clicks while it runs modally, checking
 * paging, search, zoom, PDF saving and the print dialog. SetUp fills forty orders of 1.00 and
 * turns displayed errors into failures. It also swaps the PDF file chooser for one that records
 * the suggested name and answers with a path in the temporary folder. preview() hooks the action
 * onto the moment the modal window shows and then calls showReport. Afterwards it checks that the
 * hook ran and the watchdog did not fire, so each action must close the window itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "modalwindows.h"
#include "pageview.h"
#include "pdftext.h"
#include "reportfixture.h"
#include "reportpreview.h"
#include "smallreport.h"
#include "typing.h"

namespace {

// Two pages of orders, previewed as the program previews them: modally, until the user
// closes the window.
class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 40; ++i)
            data.orders.rows << SmallReportData::order(QStringLiteral("Zlecenie %1").arg(i),
                                                       QStringLiteral("1.00"));
        report.setErrorDisplay(
            [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        // The answer has no .pdf ending, yet the PDF button test reads podgląd.pdf, so the ending
        // is expected to be added after the chooser returns.
        report.setPdfFileChooser([this](QWidget*, const QString& suggested) {
            suggestedPdf = suggested;
            return dir.filePath(QStringLiteral("podgląd"));
        });
        ASSERT_TRUE(report.loadFromData(smallReportTemplate()));
        data.connect(report);
    }

    // Runs the preview; the action drives it and must close it.
    void preview(std::function<void(ReportPreview&)> action) {
        // Stays false if no modal window ever shows, which the check after showReport then
        // reports.
        bool acted = false;
        whenModalShows([&](QWidget* modal) {
            // A modal window other than the preview fails the test here.
            auto* window = qobject_cast<ReportPreview*>(modal);
            ASSERT_NE(window, nullptr);
            acted = true;
            // The window is activated and awaited before the action sends any keys to it.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            action(*window);
        });
        ModalWatchdog watchdog;
        ASSERT_TRUE(report.showReport());
        EXPECT_TRUE(acted);
        EXPECT_FALSE(watchdog.fired) << "the preview was left open";
    }

    SmallReportData data;
    Report report{QStringLiteral("Zestawienie zleceń")};
    QTemporaryDir dir;
    QString suggestedPdf;
};

TEST_F(Preview, PageKeysTurnPagesAndEscCloses) {
    preview([](ReportPreview& window) {
        auto* view = window.findChild<PageView*>(QStringLiteral("pageView"));
        EXPECT_EQ(window.currentPage(), 0);
        QTest::keyClick(view, Qt::Key_PageDown);
        EXPECT_EQ(window.currentPage(), 1);
        EXPECT_EQ(view->page(), 1);
        // Pages count from 0: index 1 is the second and last page, so PageDown there leaves it
        // unchanged.
        QTest::keyClick(view, Qt::Key_PageDown);  // there is no third page
        EXPECT_EQ(window.currentPage(), 1);
        QTest::keyClick(view, Qt::Key_PageUp);
        EXPECT_EQ(window.currentPage(), 0);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("lastPageButton")),
                          Qt::LeftButton);
        EXPECT_EQ(window.currentPage(), 1);
        QTest::keyClick(view, Qt::Key_Escape);
    });
}

TEST_F(Preview, SearchFindsTheTextOnItsPageAndMarksIt) {
    preview([](ReportPreview& window) {
        auto* view = window.findChild<PageView*>(QStringLiteral("pageView"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("statusLabel"));
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchField"));
        EXPECT_TRUE(search->hasFocus());
        // The lowercase query still finds Zlecenie 35. Row 35 is on the second page, index 1,
        // which the status line shows counted from 1.
        type(search, QStringLiteral("zlecenie 35"));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(window.currentPage(), 1);
        EXPECT_EQ(status->text(), QStringLiteral("Znaleziono 1 z 1 (strona 2)."));

        // "Strona" heads both pages: next and previous go round them.
        search->clear();
        type(search, QStringLiteral("Strona"));
        // The first hit stays on index 1, the page already shown; next then wraps round to index 0
        // and previous wraps back.
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(window.currentPage(), 1);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("findNextButton")),
                          Qt::LeftButton);
        EXPECT_EQ(window.currentPage(), 0);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("findPreviousButton")),
                          Qt::LeftButton);
        EXPECT_EQ(window.currentPage(), 1);

        search->clear();
        type(search, QStringLiteral("żółw"));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(status->text(), QStringLiteral("Nie znaleziono tekstu „żółw”."));
        // Escape here must close the whole preview, since the action has to leave it closed.
        QTest::keyClick(search, Qt::Key_Escape);
    });
}

// The first look already fills the width, before the user touches the zoom.
TEST_F(Preview, OpensWithThePageFittedToItsWidth) {
    preview([](ReportPreview& window) {
        auto* view = window.findChild<PageView*>(QStringLiteral("pageView"));
        auto* scroll = window.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("zoomBox"))->currentText(),
                  QStringLiteral("Szerokość strony"));
        // Fitted to the width, the page may be up to 60 px narrower than the scroll area's
        // viewport but never wider.
        const int room = scroll->viewport()->width();
        EXPECT_GT(view->width(), room - 60) << "room " << room;
        EXPECT_LE(view->width(), room);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

TEST_F(Preview, ZoomScalesThePage) {
    preview([](ReportPreview& window) {
        auto* view = window.findChild<PageView*>(QStringLiteral("pageView"));
        auto* zoom = window.findChild<QComboBox*>(QStringLiteral("zoomBox"));
        EXPECT_EQ(zoom->currentText(), QStringLiteral("Szerokość strony"));
        // One step down from the width fit is 50%, so the fit entry sits just above it in the
        // list.
        QTest::keyClick(zoom, Qt::Key_Down);  // 50 %
        EXPECT_EQ(zoom->currentText(), QStringLiteral("50%"));
        const int half = view->width();
        for (int i = 0; i < 5; ++i) QTest::keyClick(zoom, Qt::Key_Down);
        EXPECT_EQ(zoom->currentText(), QStringLiteral("400%"));
        // Five more steps reach 400%, eight times 50%, so the width is about eight times the
        // half-size width, within 16 px for rounding.
        EXPECT_NEAR(view->width(), half * 8, 16);
        // Home picks the first entry, the whole page, which must then fit within the window's
        // height.
        QTest::keyClick(zoom, Qt::Key_Home);
        EXPECT_EQ(zoom->currentText(), QStringLiteral("Cała strona"));
        EXPECT_LE(view->height(), window.height());
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
    });
}

TEST_F(Preview, PdfButtonSavesThePagesUnderTheChosenName) {
    preview([](ReportPreview& window) {
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("pdfButton")),
                          Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    // The suggested name is the report's title with .pdf appended.
    EXPECT_EQ(suggestedPdf, QStringLiteral("Zestawienie zleceń.pdf"));
    const QStringList pages = pdfPages(dir.filePath(QStringLiteral("podgląd.pdf")));
    ASSERT_EQ(pages.size(), 2);
    // Forty orders at 1.00 each sum to the 40.00 on the second page.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Razem: 40.00")));
}

TEST_F(Preview, CtrlPOpensThePrintDialog) {
    preview([](ReportPreview& window) {
        QString printTitle;
        // Registered inside the action, this hook catches the print dialog and closes it, so the
        // key click returns.
        whenModalShows([&printTitle](QWidget* dialog) {
            printTitle = dialog->windowTitle();
            dialog->close();
        });
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printTitle, QStringLiteral("Drukowanie"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

}  // namespace
