#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

#include "errorwindow.h"
#include "wiringfaults.h"

// Every test program runs real widgets on the offscreen platform, so a test
// never needs a display and never shows a window to anybody.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Re-executing the binary keeps death tests safe although Qt has started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    installErrorWindow();
    installFailingOnWiringFaults();
    return RUN_ALL_TESTS();
}
