#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "hook.h"
#include "loggedinuser.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TmyDataBase;

// The login window: checks a user name and password against USERZY through the data
// module's DBFLogin, and keeps the logged-in user for the run. Three failed attempts,
// Escape in the user field or closing the window leave it not logged in, which ends
// the run (the start-up sequence decides that).
class TfLogin : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxFailedAttempts = 3;
    static constexpr int kMaxTextLength = 20;
    static constexpr qint64 kLoginErrorCode = 171808;

    explicit TfLogin(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfLogin() override;

    // "Konfiguruj bazę": opens the database window modally. The start-up wires it, since
    // that window and the stored configuration belong to it; unset, the button reports a
    // wiring fault.
    void setConfigureDatabase(std::function<void()> configure) {
        m_configureDatabase = std::move(configure);
    }

    // The hints of the default credentials beside the two fields (option cbFirstLog).
    void setHintsVisible(bool visible);
    bool hintsVisible() const;

    // Shows the window modally and returns whether a user logged in. While the program
    // is ending it returns at once, not logged in.
    bool showModal();

    bool loggedIn() const { return m_loggedIn; }
    const LoggedInUser& loggedInUser() const { return m_user; }
    // The start-up forgets the previous run's user before it logs in again.
    void forgetLoggedInUser() { m_user = {}; }
    int failedAttempts() const { return m_failedAttempts; }

    // One login attempt with the texts of the two fields ("&OK", Enter in a field).
    void attemptLogin();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareForOpening();
    // The database's answer: the description of the user whom the name and password
    // belong to, none when they belong to nobody, and nothing at all after a database
    // error, which is reported here.
    std::optional<std::optional<QString>> checkCredentials(const QString& name,
                                                           const QString& password);
    void failAttempt();
    void endProgram();
    void configureDatabase();

    TmyDataBase& m_dataModule;
    Hook<void()> m_configureDatabase{"TfLogin::configureDatabase"};
    LoggedInUser m_user;
    bool m_loggedIn = false;
    int m_failedAttempts = 0;

    QLineEdit* m_userField;
    QLineEdit* m_passwordField;
    QLabel* m_userHint;
    QLabel* m_passwordHint;
    QLabel* m_errorLabel;
    QPushButton* m_configureButton;
    QPushButton* m_okButton;
};
