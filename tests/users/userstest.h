#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "mainwindowtest.h"
#include "rightsboxes.h"
#include "tfopcjeprogramu.h"
#include "tfuseredit.h"
#include "tfuserzy.h"
#include "typing.h"

// The program's windows after a login, with the users' and options windows opened
// from the menu as a person opens them.
class UsersTest : public MainWindowTest {
protected:
    // The window, modal, from its menu entry; steps act on it and it is closed after
    // them when they leave it open.
    template <typename Window>
    void withWindow(const char* menuEntry, const std::function<void(Window&)>& steps) {
        watchdog.timer.start(8000);
        bool reached = false;
        whenModalShows([&](QWidget* shown) {
            auto* window = qobject_cast<Window*>(shown);
            reached = window != nullptr;
            // Its keys reach it as they reach a person's window: the active one.
            shown->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
            if (window) steps(*window);
            if (shown->isVisible()) shown->close();
        });
        main().findChild<QAction*>(QString::fromLatin1(menuEntry))->trigger();
        EXPECT_TRUE(reached) << menuEntry;
    }
    void withUsers(const std::function<void(TfUserzy&)>& steps) {
        withWindow<TfUserzy>("menuUzytkownicy", steps);
    }
    void withOptions(const std::function<void(TfOpcjeProgramu&)>& steps) {
        withWindow<TfOpcjeProgramu>("menuOpcje", steps);
    }

    // The account editor, when the next click opens it, filled as a person types.
    struct Account {
        QString name;
        QString password;
        QString repeat;
        QString description;
    };
    // `next` answers the editor's next showing, if the program shows it again.
    static void typeIntoEditor(const Account& account, bool confirm = true,
                               std::function<void(QWidget*)> next = {}) {
        whenModalShows([account, confirm, next](QWidget* shown) {
            auto* editor = qobject_cast<TfUserEdit*>(shown);
            ASSERT_NE(editor, nullptr);
            const auto field = [editor](const char* name) {
                return editor->findChild<QLineEdit*>(QString::fromLatin1(name));
            };
            for (const auto& [name, text] :
                 {std::pair{"fNAZWA", account.name}, std::pair{"fOPIS", account.description},
                  std::pair{"fHASLO", account.password}, std::pair{"fHASLO2", account.repeat}}) {
                QLineEdit* f = field(name);
                if (!f->isEnabled()) continue;
                f->setFocus();
                f->selectAll();
                QTest::keyClick(f, Qt::Key_Backspace);
                type(f, text);
            }
            if (next) whenModalShows(next);
            QTest::keyClick(field("fOPIS"), confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
    }

    static void click(QWidget* window, const char* button) {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The grid's current row on the account, as a click on its name puts it there.
    static void chooseRow(TfUserzy& window, const QString& name) {
        QTableView* grid = window.grid();
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 0).data().toString() == name) {
                const QRect cell = grid->visualRect(grid->model()->index(row, 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }

    // The first column of every row, as another workstation reads it.
    QStringList columnOf(const QString& select) {
        TFIBDatabase database;
        fresh.connect(database);
        QStringList values;
        {
            TFIBTransaction transaction(&database);
            transaction.start();
            TFIBQuery query(&database, &transaction);
            query.setSql({select});
            for (query.execute(); !query.eof(); query.next())
                values << query.field(0).asString().trimmed();
            transaction.commit();
        }
        database.setConnected(false);
        return values;
    }

    bool logged(qint64 code) {
        const QString mark = QStringLiteral("[%1]").arg(code, 10, 10, QLatin1Char('0'));
        for (const QString& line : appData.errorLogLines())
            if (line.contains(mark)) return true;
        return false;
    }
};
