// The about window as the menu "Pomoc" opens it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "mainmenu.h"
#include "mainwindowtest.h"

namespace {

// A fixture with nothing of its own: each test gets the main window setup of MainWindowTest.
class AboutWindow : public MainWindowTest {};

TEST_F(AboutWindow, ShowsTheVersionAndTheSupportAddressAsAMailLink) {
    ASSERT_TRUE(startAs());
    QString version;
    QString link;
    bool opensOutside = false;
    // The about window opens modally, so its labels are read from inside this handler while it is
    // up; Return then closes it, which lets the trigger below return.
    whenModalShows([&](QWidget* window) {
        version = window->findChild<QLabel*>("version")->text();
        auto* email = window->findChild<QLabel*>("email");
        link = email->text();
        opensOutside = email->openExternalLinks();
        QTest::keyClick(window, Qt::Key_Return);
    });
    main().menu().about->trigger();
    EXPECT_EQ(version, QStringLiteral("Wersja 3.0"));
    // The address from the options is both the target and the text of a mailto link, as %1 appears
    // twice.
    EXPECT_EQ(link, QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(main().options().Email));
    EXPECT_TRUE(opensOutside);
}

}  // namespace
