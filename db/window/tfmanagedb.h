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
    // false when the configuration could not be stored (the store has told the user why).
    using StoreConfiguration = std::function<bool(const DatabaseSettings&)>;

    // Refusals of the fields, each naming its field; the location's takes the characters.
    static inline const QString kUnstorableLocationMessage = QStringLiteral(
        "Nazwa i lokalizacja bazy zawiera znaki, których program nie może zapisać w swojej "
        "konfiguracji: %1. Wybierz folder i nazwę pliku bez tych znaków. Popraw pole.");
    static inline const QString kNonAsciiUserMessage = QStringLiteral(
        "Nazwa użytkownika bazy danych może zawierać tylko litery bez polskich znaków, cyfry "
        "i zwykłe znaki przestankowe. Popraw pole.");
    static inline const QString kNonAsciiPasswordMessage = QStringLiteral(
        "Hasło do bazy danych może zawierać tylko litery bez polskich znaków, cyfry i zwykłe "
        "znaki przestankowe. Popraw pole.");
    // A database made whose configuration could not be stored; %1 is its location.
    static inline const QString kNewDatabaseDroppedMessage = QStringLiteral(
        "Nie udało się zapisać konfiguracji bazy danych, więc utworzona baza %1 została "
        "usunięta: program nie znalazłby jej przy następnym uruchomieniu. Usuń przyczynę "
        "podaną w poprzednim komunikacie i utwórz bazę ponownie.");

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

    // Why the window opened, when the program found a configuration it could not use
    // (say, an options file that is not text); empty hides it.
    void setConfigurationNotice(const QString& notice);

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
    QLabel* m_notice;
    QString m_openFolder;
    QString m_saveFolder;
};
