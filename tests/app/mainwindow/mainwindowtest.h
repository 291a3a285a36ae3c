#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "applicationend.h"
#include "coretest.h"
#include "databaseconfiguration.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "modalwindows.h"
#include "optionsfile.h"
#include "programwindows.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

// The program's windows as the program makes them, over a data folder of the test's
// own whose configuration names a new program database. Messages and questions are
// answered by the script; modal windows are driven as a person would.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        storeDatabaseConfiguration(appData.dataFolder(),
                                   {fresh.location(), QString::fromLatin1(FreshDatabase::kUser),
                                    QString::fromLatin1(FreshDatabase::kPassword)});
        storeOptions([](TconfigPP&) {});
    }
    void TearDown() override {
        windows.reset();
        resetApplicationEnd();
        errorlog::setDataFolder(QString());
    }

    // Options stored before the start, as an earlier run would have left them. The tip of
    // the day opens a modal window on the first paint: a test that is not about it starts
    // as a user who ticked "Nie pokazuj tego więcej".
    void storeOptions(const std::function<void(TconfigPP&)>& change) {
        TconfigPP options;
        options.pokazujPoradeDnia = false;
        change(options);
        ASSERT_TRUE(saveOptions(options, optionsFilePath(appData.dataFolder()), false, false));
    }

    void makeWindows(const QStringList& arguments = {QStringLiteral("quilvane"),
                                                     QStringLiteral("ENABLEMULTIRUN")},
                     const QString& lockFolder = {}) {
        windows = std::make_unique<ProgramWindows>(arguments, lockFolder);
        main().setClock([this] { return today; });
        // Ending the event loop would end every later loop of the test program too.
        windows->startup.setEndOfRun([this] { runEnded = true; });
    }
    TfMain& main() { return windows->main; }

    // The login window, when it opens, gets the name and password and is confirmed.
    static void logInWhenAsked(const QString& user, const QString& password) {
        whenModalShows([user, password](QWidget* window) {
            auto* login = qobject_cast<TfLogin*>(window);
            ASSERT_NE(login, nullptr) << window->metaObject()->className();
            login->findChild<QLineEdit*>(QStringLiteral("user"))->setText(user);
            login->findChild<QLineEdit*>(QStringLiteral("pwd"))->setText(password);
            login->attemptLogin();
        });
    }

    // Makes the windows and runs the start-up as the given user.
    bool startAs(const QString& user = QStringLiteral("admin"),
                 const QString& password = QStringLiteral("tulip")) {
        if (!windows) makeWindows();
        logInWhenAsked(user, password);
        return windows->startup.run();
    }

    // Committed as another workstation would.
    void run(const QStringList& statements) {
        TFIBDatabase database;
        fresh.connect(database);
        runCommitted(database, statements);
        database.setConnected(false);
    }

    void addUser(const QString& name, const QList<int>& rights) {
        QStringList statements{QStringLiteral("INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) "
                                              "VALUES ('%1', 'abc', 'Opis %1', 'N')")
                                   .arg(name)};
        for (int code : rights)
            statements << QStringLiteral("INSERT INTO UPRAWNIENIA (NAZWA, UPR) VALUES ('%1', '%2')")
                              .arg(name)
                              .arg(code);
        run(statements);
    }

    TempAppData appData;
    FreshDatabase fresh;
    ScriptedMessages messages;
    ModalWatchdog watchdog;
    QDate today{2010, 3, 10};
    bool runEnded = false;
    std::unique_ptr<ProgramWindows> windows;
};
