#pragma once

#include <QList>

#include "databasesettings.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "tempappdata.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tfmanagedb.h"

// The database window wired as the program wires it, with what it does on success
// recorded: the settings it stores and the connections it asks the data module for
// (which really attach, so a bad location or password fails as it would).
struct WiredManageDB {
    TempAppData appData;
    DatabaseSettings settings;
    QList<DatabaseSettings> stored;
    // Whether storing the configuration goes through.
    bool storeSucceeds = true;
    QList<DatabaseSettings> connected;
    TfManageDB window;

    WiredManageDB() {
        errorlog::setDataFolder(appData.dataFolder());
        window.setDataFolder(appData.dataFolder());
        window.setSettings(&settings);
        window.setStoreConfiguration([this](const DatabaseSettings& s) {
            stored.append(s);
            return storeSucceeds;
        });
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

// The first value of a one-row select on the database at the location, read through a
// connection of its own as another program would; empty when there is no row.
inline QString firstValue(const QString& location, const QString& select) {
    TFIBDatabase db;
    db.setLocation(location);
    db.parameters() = FreshDatabase::connectionParameters();
    db.setConnected(true);
    TFIBTransaction t(&db);
    t.start();
    TFIBQuery q(&db, &t);
    q.setSql({select});
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}
