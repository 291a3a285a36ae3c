#pragma once

#include <QDialog>
#include <QTime>
#include <functional>

#include "databasesettings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFIBDatabase;
class TFIBQuery;
class TFIBTransaction;

// The window in which the user creates a new database from the program's script or
// points the program at an existing one. What the user chooses becomes the settings
// in memory, the stored configuration and the data module's connection.
class TfManageDB : public QDialog {
    Q_OBJECT
public:
    using ConnectDataModule = std::function<bool(const DatabaseSettings&)>;
    using StoreConfiguration = std::function<void(const DatabaseSettings&)>;

    explicit TfManageDB(QWidget* parent = nullptr);
    ~TfManageDB() override;

    // The data folder, whose database/ sub-folder holds new databases.
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }
    // The location, user and password in memory for the run; updated on success.
    void setSettings(DatabaseSettings* settings) { m_settings = settings; }
    void setConnectDataModule(ConnectDataModule connect) { m_connect = std::move(connect); }
    void setStoreConfiguration(StoreConfiguration store) { m_store = std::move(store); }

    // The script a new database is made from; the program's own unless a test says otherwise.
    void setCreationScript(const QStringList& lines) { m_script = lines; }
    // The clock that names quick-created databases; tests pin it.
    void setClock(std::function<QTime()> now) { m_now = std::move(now); }

    void quickCreate();
    void create();
    void openExisting();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildQuickTab();
    QWidget* buildAdvancedTab();
    void prepareForOpening();
    bool validate(QLineEdit* name, QLineEdit* user, QLineEdit* password);
    QString chooseDatabaseFile(bool forNewFile);
    void chooseNewFile();
    void chooseExistingFile();
    bool locationFileExists(const QString& location) const;
    QString newDatabaseFolder() const;

    QString m_dataFolder;
    DatabaseSettings* m_settings = nullptr;
    DatabaseSettings m_ownSettings;
    ConnectDataModule m_connect;
    StoreConfiguration m_store;
    QStringList m_script;
    std::function<QTime()> m_now = [] { return QTime::currentTime(); };

    TFIBDatabase* DB;
    TFIBTransaction* Trans;
    TFIBQuery* sql;

    QTabWidget* m_tabs;
    QLineEdit* crName;
    QLineEdit* crUser;
    QLineEdit* crPassword;
    QLineEdit* opName;
    QLineEdit* opUser;
    QLineEdit* opPassword;
    QLabel* dbSource;
    QString m_openFolder;
    QString m_saveFolder;
};
