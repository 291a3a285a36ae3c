// What the application object gives every window: titles exactly as the program sets
// them, and Qt's own texts in Polish.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "filedialogs.h"
#include "modalwindows.h"

namespace {

// A display name set on the application is appended to every window title by the
// window system. Unset, it follows the application's name.
TEST(ApplicationObject, LeavesWindowTitlesAsTheProgramSetsThem) {
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(name, QStringLiteral("Quilvane Norvex "));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QCoreApplication::setApplicationName(name);
}

TEST(ApplicationObject, AFileDialogSpeaksPolish) {
    ModalWatchdog watchdog;
    QStringList buttons;
    QStringList labels;
    whenModalShows([&](QWidget* dialog) {
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
        for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
        dialog->close();
    });
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Zapisz bazę danych");
    chooseFile(nullptr, request);
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Zapisz"))) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Anuluj"))) << buttons.join(", ").toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("Look in:"))) << labels.join(", ").toStdString();
}

TEST(ApplicationObject, TheContextMenuOfATextFieldSpeaksPolish) {
    QLineEdit field(QStringLiteral("tekst"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(entries.contains(QStringLiteral("S&kopiuj"))) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains(QStringLiteral("&Copy")));
}

}  // namespace
