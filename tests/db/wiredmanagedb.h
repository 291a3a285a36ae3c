#pragma once

#include <QList>

#include "databasesettings.h"
#include "errorlog.h"
#include "tempappdata.h"
#include "tfibdatabase.h"
#include "tfmanagedb.h"

// The database window wired as the program wires it, with what it does on success
// recorded: the settings it stores and the connections it asks the data module for
// (which really attach, so a bad location or password fails as it would).
struct WiredManageDB {
    TempAppData appData;
    DatabaseSettings settings;
    QList<DatabaseSettings> stored;
    QList<DatabaseSettings> connected;
    TfManageDB window;

    WiredManageDB() {
        errorlog::setDataFolder(appData.dataFolder());
        window.setDataFolder(appData.dataFolder());
        window.setSettings(&settings);
        window.setStoreConfiguration([this](const DatabaseSettings& s) { stored.append(s); });
        window.setConnectDataModule([this](const DatabaseSettings& s) {
            connected.append(s);
            TFIBDatabase probe;
            probe.setLocation(s.location);
            probe.parameters() = {"user_name=" + s.user, "password=" + s.password};
            try {
                probe.setConnected(true);
            } catch (...) {
                return false;
            }
            return true;
        });
    }
    ~WiredManageDB() { errorlog::setDataFolder(QString()); }
};
