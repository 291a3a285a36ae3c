/*
 * Builds the login dialog and runs its attempts. attemptLogin rejects a blank name or a short
 * password without asking the database; otherwise it queries the DBFLogin dataset and either
 * accepts with the stored description or counts a failure. After kMaxFailedAttempts failures the
 * dialog rejects itself. Each non-spontaneous show resets the fields, result, error label and
 * counter. Escape is swallowed everywhere except the user field, where it asks the application to
 * end.
 */
#include "tflogin.h"

#include "hints.h"
#include "windowheading.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "applicationend.h"
#include "databaseaction.h"
#include "tmydatabase.h"
#include "windows1250validator.h"

namespace {

// Both fields share the length limit and the Windows1250Validator, so no typed text exceeds
// kMaxTextLength (20) characters.
QLineEdit* field(const QString& objectName, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(TfLogin::kMaxTextLength);
    edit->setValidator(new Windows1250Validator(edit));
    return edit;
}

QLabel* hint(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

}  // namespace

TfLogin::TfLogin(TmyDataBase& dataModule, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("TfLogin"));
    setWindowTitle(QStringLiteral("Quilvane Norvex"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Zaloguj się ..."), this));

    auto* grid = new QGridLayout;
    m_userField = field(QStringLiteral("user"), this);
    m_passwordField = field(QStringLiteral("pwd"), this);
    m_passwordField->setEchoMode(QLineEdit::Password);
    // The password field shows "*", as the program always has, not the style's dot.
    m_passwordField->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    m_userHint = hint(QStringLiteral("domyślnie: admin"), QStringLiteral("userHint"), this);
    m_passwordHint = hint(QStringLiteral("domyślnie: tulip"), QStringLiteral("pwdHint"), this);
    struct Row {
        QString caption;
        QLineEdit* edit;
        QLabel* hint;
    };
    const QList<Row> rows{{QStringLiteral("Użytkownik"), m_userField, m_userHint},
                          {QStringLiteral("Hasło"), m_passwordField, m_passwordHint}};
    // Each row places caption, field and hint in columns 0 to 2; the buddy and accessible name tie
    // the caption to its field.
    for (int row = 0; row < rows.size(); ++row) {
        auto* caption = new QLabel(rows[row].caption, this);
        caption->setBuddy(rows[row].edit);
        rows[row].edit->setAccessibleName(rows[row].caption);
        grid->addWidget(caption, row, 0);
        grid->addWidget(rows[row].edit, row, 1);
        grid->addWidget(rows[row].hint, row, 2);
    }
    // Only the field column grows when the dialog widens.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_errorLabel = new QLabel(QStringLiteral("Niepoprawny login lub hasło"), this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    QPalette errorPalette = m_errorLabel->palette();
    errorPalette.setColor(QPalette::WindowText, Qt::red);
    m_errorLabel->setPalette(errorPalette);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    m_configureButton = new QPushButton(QStringLiteral("Konfiguruj bazę"), this);
    m_configureButton->setObjectName(QStringLiteral("SBKonfiguruj"));
    setHint(m_configureButton, QStringLiteral("Konfiguruj bazę"));
    m_okButton = new QPushButton(QStringLiteral("    &OK       "), this);
    m_okButton->setObjectName(QStringLiteral("SBOK"));
    // Enter in either field reaches the dialog, which clicks its default button.
    m_okButton->setDefault(true);
    buttons->addWidget(m_configureButton);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);

    setTabOrder(m_userField, m_passwordField);
    setTabOrder(m_passwordField, m_configureButton);
    setTabOrder(m_configureButton, m_okButton);

    connect(m_okButton, &QPushButton::clicked, this, &TfLogin::attemptLogin);
    connect(m_configureButton, &QPushButton::clicked, this, &TfLogin::configureDatabase);
    // Typing, not the window's own emptying of the password after a failure.
    for (QLineEdit* edit : {m_userField, m_passwordField})
        connect(edit, &QLineEdit::textEdited, m_errorLabel, &QWidget::hide);
    // The filter is what lets Escape end the program from this field only.
    m_userField->installEventFilter(this);
    resize(420, 200);
}

TfLogin::~TfLogin() = default;

void TfLogin::setHintsVisible(bool visible) {
    m_userHint->setVisible(visible);
    m_passwordHint->setVisible(visible);
}

bool TfLogin::hintsVisible() const {
    return !m_userHint->isHidden() && !m_passwordHint->isHidden();
}

bool TfLogin::showModal() {
    // The dialog is reset as if opened but never shown, so the caller sees a not-logged-in result.
    if (applicationEnding()) {
        prepareForOpening();
        return false;
    }
    // exec's own result is ignored, because m_loggedIn decides the outcome.
    exec();
    return m_loggedIn;
}

void TfLogin::showEvent(QShowEvent* event) {
    // A window given back by the window system after minimising keeps what was typed.
    if (!event->spontaneous()) prepareForOpening();
    QDialog::showEvent(event);
}

void TfLogin::prepareForOpening() {
    // Only the description is cleared; the previous name stays until a successful login or
    // forgetLoggedInUser overwrites it.
    m_user.description.clear();
    m_userField->clear();
    m_passwordField->clear();
    m_loggedIn = false;
    m_errorLabel->hide();
    m_userField->setFocus();
    // The counter restarts at each opening, so the limit applies per opening.
    m_failedAttempts = 0;
}

void TfLogin::attemptLogin() {
    const QString name = m_userField->text();
    const QString password = m_passwordField->text();
    // Checked without a database call: for example, a name of spaces, or a password like "  x  "
    // that trims to one character, counts as a failed attempt.
    if (name.trimmed().isEmpty() || password.trimmed().size() < 3) {
        failAttempt();
    } else {
        // An empty outer value means a database error that was already reported, an empty inner
        // value means no matching user, and both set give the stored description.
        const std::optional<std::optional<QString>> user = checkCredentials(name, password);
        if (user && *user) {
            m_user = {name, **user};
            m_loggedIn = true;
            accept();
            return;
        }
        // A database error leaves the counter and the error label unchanged.
        if (user) failAttempt();
    }
    m_userField->selectAll();
    m_userField->setFocus();
    // For example, the third wrong attempt brings the counter to 3 and closes the dialog rejected,
    // with m_loggedIn still false.
    if (m_failedAttempts >= kMaxFailedAttempts) reject();
}

std::optional<std::optional<QString>> TfLogin::checkCredentials(const QString& name,
                                                                const QString& password) {
    TFIBDataSet& login = m_dataModule.DBFLogin;
    const ActionFailure failure{.code = kLoginErrorCode, .cleanup = [&] { login.close(); }};
    return runDatabaseAction(failure, [&]() -> std::optional<QString> {
        // Closed first so the new parameter values take effect on a fresh open.
        login.close();
        // As typed: leading blanks and letter case are part of the name and password.
        login.setParamText(QStringLiteral("NAZWA"), name);
        login.setParamText(QStringLiteral("HASLO"), password);
        login.open();
        std::optional<QString> description;
        // The OPIS of the current row after opening; an empty result means the name and password
        // match no user.
        if (!login.isEmpty()) description = login.field(QStringLiteral("OPIS")).asString();
        // Closed again before returning, and by the cleanup on failure, so no attempt leaves the
        // dataset open.
        login.close();
        return description;
    });
}

void TfLogin::failAttempt() {
    m_errorLabel->show();
    // Only the password is cleared; the name stays for correction.
    m_passwordField->clear();
    ++m_failedAttempts;
}

void TfLogin::endProgram() {
    requestApplicationEnd();
    // m_loggedIn is false before reject ends exec, so showModal reports no login.
    m_loggedIn = false;
    reject();
}

void TfLogin::configureDatabase() {
    m_configureDatabase();
    // Focus returns to the user field once the configuration window has closed.
    m_userField->setFocus();
}

void TfLogin::keyPressEvent(QKeyEvent* event) {
    // Escape ends the program only from the user field (eventFilter); elsewhere it must
    // not reach QDialog, which would close the window as cancelled.
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfLogin::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the user field are intercepted; returning true stops Escape before
    // keyPressEvent would swallow it.
    if (watched == m_userField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            endProgram();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
