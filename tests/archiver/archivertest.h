#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "infoform.h"
#include "modalwindows.h"
#include "qtprinters.h"
#include "tempappdata.h"
#include "tfarchiwizacja.h"
#include "typing.h"

// What a message window said, and which kind of window said it.
struct ShownWindow {
    QString kind;  // "info": the archiver's information window; "system": a QMessageBox
    QString title;
    QString text;
};

// Answers the next information window or system message box once it is up, whatever
// progress window comes first, and keeps what it said. A backup runs gbak first, so the
// wait is long; a window that never comes fails the test.
inline void answerNextMessage(ShownWindow* shown, int timeoutMs = 60000) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, shown, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* info = qobject_cast<stashwell::TinfoForm*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!info && !box) {
            if ((*waited += 10) < timeoutMs) return;
            ADD_FAILURE() << "no message window is shown";
        } else if (info) {
            *shown = {QStringLiteral("info"), info->windowTitle(), info->text()};
            QTest::keyClick(info, Qt::Key_Return);
        } else {
            *shown = {QStringLiteral("system"), box->windowTitle(), box->text()};
            QTest::keyClick(box, Qt::Key_Return);
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

// The archiver's main window on screen, with the scripts of the build beside it and a
// data folder of the test's own (where the registry file lives).
class ArchiverWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<stashwell::TfArchiwizacja>(scriptsFolder());
        window->show();
        // Active, so that the cursor the checks put into a field is where the user sees it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    static QString scriptsFolder() { return QStringLiteral(STASHWELL_SCRIPTS_DIR); }

    QLineEdit* field(const char* name) const {
        auto* found = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const {
        auto* found = window->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks into the field, empties it and types the text, as a person does.
    void typeInto(const char* name, const QString& text) {
        QLineEdit* edit = field(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        type(edit, text);
    }

    // Clicks the button and answers the message that follows.
    ShownWindow clickAndAnswer(const char* name) {
        ShownWindow shown;
        answerNextMessage(&shown);
        QTest::mouseClick(button(name), Qt::LeftButton);
        return shown;
    }

    TempAppData appData;
    std::unique_ptr<stashwell::TfArchiwizacja> window;
};
