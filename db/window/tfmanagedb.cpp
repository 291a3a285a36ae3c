/*
 * Dialog that sets up the program's database: the first tab creates one at a default path in a
 * single click, the second holds a group for creating a database at a chosen location and a group
 * for opening an existing one. Creation runs the creation script on the dialog's own connection,
 * then hands the settings to m_store and m_connect; opening hands them to m_connect and then
 * m_store. The fields are refilled from m_settings each time the dialog is shown, and m_settings
 * is replaced only after an action has succeeded.
 */
#include "tfmanagedb.h"

#include "hints.h"
#include "windowheading.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <tuple>

#include "creationscript.h"
#include "databasecreator.h"
#include "databaseerror.h"
#include "filedialogs.h"
#include "messages.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tvxutilities.h"
#include "win1250.h"

namespace {

// Shown beside the user field of both groups; the same default is what quickCreate fills in.
const QString kDefaultUserHint = QStringLiteral("domyślnie:  SYSDBA");
const QString kDefaultPasswordHint = QStringLiteral("domyślnie:  lanternox");
const QString kFileDialogTitle = QStringLiteral("Wskaż lokalizację pliku bazy danych");
const QStringList kFileDialogFilters = {QStringLiteral("Wszystkie pliki (*.*)"),
                                        QStringLiteral("Baza danych (*.fdb)")};

// Accepts only printable ASCII, 0x20 through 0x7e: tabs, line breaks and every non-ASCII letter
// are refused. Empty text passes, which is why validate checks emptiness on its own first.
bool isPlainAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// The object name gives each edit its identity, such as crName or opPassword, built from the
// group's prefix.
QLineEdit* field(const QString& objectName, QWidget* parent, bool password = false) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    if (password) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // Without auto-default, a focused button does not take over Enter, which stays with the single
    // explicit default button of the quick tab.
    b->setAutoDefault(false);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

// A field with its label and the hint of the default value beside it; the label
// names the field for screen readers.
void addRow(QFormLayout* form, const QString& label, QLineEdit* edit, const QString& hint,
            QWidget* extra = nullptr) {
    // The edit gets stretch 1 so the browse button and hint keep their natural widths.
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    if (extra) row->addWidget(extra);
    if (!hint.isEmpty()) row->addWidget(new QLabel(hint));
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    edit->setAccessibleName(label);
    form->addRow(caption, row);
}

}  // namespace

// Members are built in declaration order, and Trans and sql use DB, so DB must stay declared
// before them. m_settings points at the dialog's own settings until something else is assigned.
TfManageDB::TfManageDB(QWidget* parent)
    : QDialog(parent),
      m_settings(&m_ownSettings),
      m_script(creationScript()),
      DB(new TFIBDatabase(this)),
      Trans(new TFIBTransaction(DB, {}, this)),
      sql(new TFIBQuery(DB, Trans, this)) {
    setObjectName(QStringLiteral("TfManageDB"));
    setWindowTitle(QStringLiteral("Quilvane Norvex"));
    // Statements run through sql without an explicit transaction use Trans.
    DB->setDefaultTransaction(Trans);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Konfiguracja bazy danych"), this));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    // The quick tab is index 0 and the advanced tab index 1; prepareForOpening and validate switch
    // to these indices.
    m_tabs->addTab(buildQuickTab(), QStringLiteral("  Szybkie zakładanie bazy   "));
    m_tabs->addTab(buildAdvancedTab(), QStringLiteral("    Zaawansowane   "));
    layout->addWidget(m_tabs);
    resize(720, 520);
}

TfManageDB::~TfManageDB() = default;

QWidget* TfManageDB::buildQuickTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabQuick"));
    auto* layout = new QVBoxLayout(page);
    auto* intro = new QLabel(
        QStringLiteral("Kliknij na przycisk poniżej by w szybki sposób założyć bazę danych z "
                       "domyślnymi ustawieniami:"),
        page);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* quick =
        button(QStringLiteral("Stwórz bazę danych"), QStringLiteral("SBQuickCreate"), page);
    // Enter anywhere in the dialog presses this button, as every other button has auto-default
    // turned off.
    quick->setDefault(true);
    connect(quick, &QPushButton::clicked, this, &TfManageDB::quickCreate);
    layout->addWidget(quick, 0, Qt::AlignLeft);
    auto* advice = new QLabel(
        QStringLiteral("Jeżeli masz już serwer baz danych Firebird albo program ma pracować w "
                       "sieci na kilku komputerach, przejdź do zakładki \"Zaawansowane\"."),
        page);
    advice->setWordWrap(true);
    layout->addWidget(advice);
    layout->addStretch(1);
    auto* sourceCaption = new QLabel(QStringLiteral("Bieżąca lokalizacja bazy danych:"), page);
    layout->addWidget(sourceCaption);
    // Filled by prepareForOpening with the stored location or a placeholder; selectable so the
    // path can be copied.
    dbSource = new QLabel(page);
    dbSource->setObjectName(QStringLiteral("dbSource"));
    dbSource->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    dbSource->setAccessibleName(sourceCaption->text());
    layout->addWidget(dbSource);
    // Hidden until setConfigurationNotice is given a non-empty text.
    m_notice = new QLabel(page);
    m_notice->setObjectName(QStringLiteral("configurationNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette noticeColours = m_notice->palette();
    noticeColours.setColor(QPalette::WindowText, Qt::darkRed);
    m_notice->setPalette(noticeColours);
    m_notice->hide();
    layout->addWidget(m_notice);
    auto* close = button(QStringLiteral("&Zamknij"), QStringLiteral("SBZamknij1"), page);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

QWidget* TfManageDB::buildAdvancedTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabAdvanced"));
    auto* layout = new QVBoxLayout(page);

    // The two groups are alike: a location with its "[...]" button, a user, a password
    // and the group's action.
    const auto group = [&](const QString& title, const QString& prefix, const QString& nameHint,
                           const QString& browseName, const QString& browseHint,
                           void (TfManageDB::*browse)(), const QString& actionCaption,
                           const QString& actionName, void (TfManageDB::*action)()) {
        // Each group's edits are named prefix plus Name, User and Password, and the three are
        // returned so the caller can tie them to its own fields.
        auto* box = new QGroupBox(title, page);
        auto* form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
        auto* name = field(prefix + QStringLiteral("Name"), box);
        setHint(name, nameHint);
        auto* browseButton = button(QStringLiteral("[...]"), browseName, box);
        setHint(browseButton, browseHint);
        browseButton->setAccessibleName(browseHint);
        connect(browseButton, &QPushButton::clicked, this, browse);
        addRow(form, QStringLiteral("Nazwa i lokalizacja"), name, {}, browseButton);
        auto* user = field(prefix + QStringLiteral("User"), box);
        addRow(form, QStringLiteral("Użytkownik"), user, kDefaultUserHint);
        auto* password = field(prefix + QStringLiteral("Password"), box, true);
        addRow(form, QStringLiteral("Hasło"), password, kDefaultPasswordHint);
        auto* actionButton = button(actionCaption, actionName, box);
        connect(actionButton, &QPushButton::clicked, this, action);
        form->addRow(QString(), actionButton);
        layout->addWidget(box);
        return std::tuple{name, user, password};
    };
    // The create group's edits become crName, crUser and crPassword, which validate and create
    // read.
    std::tie(crName, crUser, crPassword) =
        group(QStringLiteral(" Stwórz bazę na komputerze, który będzie serwerem baz danych: "),
              QStringLiteral("cr"),
              QStringLiteral("Miejscie gdzie zostanie umieszczony plik bazy danych."),
              QStringLiteral("SBWskazNowa"),
              QStringLiteral("Wskaż lokalizację gdzie zostanie umieszczony plik bazy danych"),
              &TfManageDB::chooseNewFile, QStringLiteral("Stwórz bazę danych"),
              QStringLiteral("SBCreate"), &TfManageDB::create);
    std::tie(opName, opUser, opPassword) =
        group(QStringLiteral(" Wskaż istniejącą bazę umieszczoną na serwerze baz danych: "),
              QStringLiteral("op"), QStringLiteral("Nazwa i lokalizacja bazy danych na serwerze"),
              QStringLiteral("SBWskazIstniejaca"),
              QStringLiteral("Wskaż lokalizację istniejącej lokalnej bazy danych"),
              &TfManageDB::chooseExistingFile, QStringLiteral("Otwórz istniejącą"),
              QStringLiteral("SBOpen"), &TfManageDB::openExisting);

    // Kept short in height so the two groups keep most of the page.
    auto* help = new QPlainTextEdit(page);
    help->setObjectName(QStringLiteral("helpText"));
    help->setReadOnly(true);
    help->setAccessibleName(QStringLiteral("Opis"));
    help->setPlainText(QStringLiteral(
        "Plik bazy danych tworzy się na komputerze, na którym działa serwer Firebird. Na tym "
        "komputerze lokalizacją bazy jest sama ścieżka pliku, np. /srv/quilvane/baza.fdb.\n"
        "Pozostałe komputery w sieci podają adres IP lub nazwę sieciową serwera, dwukropek i "
        "ścieżkę pliku na serwerze, np. 192.168.1.10:/srv/quilvane/baza.fdb."));
    help->setMaximumHeight(90);
    layout->addWidget(help);

    auto* close = button(QStringLiteral("&Zamknij"), QStringLiteral("SBZamknij2"), page);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

void TfManageDB::showEvent(QShowEvent* event) {
    // Runs on every showing, so anything typed during an earlier showing is replaced.
    prepareForOpening();
    QDialog::showEvent(event);
}

QString TfManageDB::newDatabaseFolder() const {
    // The default folder for new database files, below m_dataFolder.
    return m_dataFolder + QStringLiteral("/database");
}

void TfManageDB::prepareForOpening() {
    // The create fields are emptied here and crName is refilled with the default path further
    // down; the open fields show the current settings.
    crName->clear();
    crUser->clear();
    crPassword->clear();
    opName->setText(m_settings->location);
    opUser->setText(m_settings->user);
    opPassword->setText(m_settings->password);

    // A location of blanks only counts as none.
    if (TVXUtilities::TrimmedLength(m_settings->location) > 0) {
        dbSource->setText(m_settings->location);
        // The open dialog starts in the folder of the current file when it exists on this
        // computer. Example: "/srv/x/a.fdb" present gives "/srv/x"; "host:/srv/x/a.fdb" is not
        // found as a local file and gives the new database folder.
        m_openFolder = QFileInfo::exists(m_settings->location)
                           ? QFileInfo(m_settings->location).absolutePath()
                           : newDatabaseFolder();
    } else {
        dbSource->setText(QStringLiteral("<brak>"));
        m_openFolder = newDatabaseFolder();
    }
    // Every showing starts on the quick tab.
    m_tabs->setCurrentIndex(0);
    crName->setText(newDatabaseFolder() + QStringLiteral("/Quilvane.fdb"));
    m_saveFolder = newDatabaseFolder();
}

// Both "[...]" buttons ask the same dialog; only its kind, start and target differ.
QString TfManageDB::chooseDatabaseFile(bool forNewFile) {
    // Callers treat an empty result as no choice and leave their field unchanged.
    FileDialogRequest request;
    request.kind = forNewFile ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
    request.title = kFileDialogTitle;
    request.filters = kFileDialogFilters;
    request.defaultSuffix = QStringLiteral("fdb");
    request.folder = forNewFile ? m_saveFolder : m_openFolder;
    if (forNewFile) request.fileName = QStringLiteral("Quilvane.fdb");
    return chooseFile(this, request);
}

void TfManageDB::chooseNewFile() {
    const QString chosen = chooseDatabaseFile(true);
    if (!chosen.isEmpty()) crName->setText(chosen);
}

void TfManageDB::chooseExistingFile() {
    const QString chosen = chooseDatabaseFile(false);
    if (!chosen.isEmpty()) opName->setText(chosen);
}

void TfManageDB::setConfigurationNotice(const QString& notice) {
    // An empty text hides the label as well as emptying it.
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

// The checks run in a fixed order and stop at the first failure, which shows a message, switches
// to the advanced tab and focuses the failing field.
bool TfManageDB::validate(QLineEdit* name, QLineEdit* user, QLineEdit* password) {
    const auto refuse = [this](QLineEdit* edit, const QString& text) {
        showInformation(QStringLiteral("Informacja"), text);
        m_tabs->setCurrentIndex(1);
        edit->setFocus();
        return false;
    };
    // A name shorter than three characters after trimming is refused: "ab" fails, " abc " passes.
    if (TVXUtilities::TrimmedLength(name->text()) < 3)
        return refuse(name,
                      QStringLiteral("Nie wprowadzono nazwy i lokalizacji bazy. Popraw pole."));
    // Only emptiness is refused: blanks may be part of a user name or password.
    if (user->text().isEmpty())
        return refuse(
            user, QStringLiteral("Nie podano nazwy użytkownika (domyślnie SYSDBA). Popraw pole."));
    if (password->text().isEmpty())
        return refuse(password, QStringLiteral("Nie podano hasła do bazy danych (domyślnie "
                                               "lanternox). Popraw pole."));
    // The location is stored in the options file, which holds Windows-1250 only: a
    // database it cannot name would be made and then found by nobody.
    if (!win1250::canEncode(name->text()))
        return refuse(name,
                      kUnstorableLocationMessage.arg(win1250::unencodableCharacters(name->text())));
    // The client library sends user and password in the encoding of the system's locale,
    // which is not the one the server compares them in: only plain ASCII reaches it
    // unchanged, on every computer and through the embedded engine and the server alike.
    if (!isPlainAscii(user->text())) return refuse(user, kNonAsciiUserMessage);
    if (!isPlainAscii(password->text())) return refuse(password, kNonAsciiPasswordMessage);
    return true;
}

// Fills the create group with a time-stamped file name and the default user and password, then
// goes through the same validation and creation as the advanced tab. Example: at 14:05:09 the name
// ends in "/database/db140509_Quilvane.fdb", so creations in different seconds get different
// files.
void TfManageDB::quickCreate() {
    crName->setText(newDatabaseFolder() + QStringLiteral("/db") +
                    m_now().toString(QStringLiteral("HHmmss")) + QStringLiteral("_Quilvane.fdb"));
    crUser->setText(QStringLiteral("SYSDBA"));
    crPassword->setText(QStringLiteral("lanternox"));
    create();
}

bool TfManageDB::locationFileExists(const QString& location) const {
    // "host:/path" names a file on that server; only this computer's files can be
    // looked at from here.
    const qsizetype colon = location.indexOf(QLatin1Char(':'));
    if (colon > 0 && !location.startsWith(QLatin1Char('/'))) {
        const QString host = location.left(colon).toLower();
        if (host != QLatin1String("localhost") && host != QLatin1String("127.0.0.1")) return false;
        return QFileInfo::exists(location.mid(colon + 1));
    }
    return QFileInfo::exists(location);
}

void TfManageDB::create() {
    if (!validate(crName, crUser, crPassword)) return;
    const DatabaseSettings chosen{crName->text(), crUser->text(), crPassword->text()};
    // On failure the message depends on whether the file can be seen here: an existing file points
    // to a database already there.
    if (!createDatabaseFromScript(*DB, *Trans, *sql, chosen, m_script)) {
        if (locationFileExists(chosen.location))
            showInformation(
                QStringLiteral("Błąd"),
                QStringLiteral("Nie udało się utworzyć bazy danych. Baza prawdopodobnie już "
                               "istnieje. Sprawdź również czy nazwa użytkownika i hasło zostały "
                               "wprowadzone poprawnie. Sprawdź też czy na pewno zainstalowano "
                               "serwer Firebird i czy został on uruchomiony."));
        else
            showInformation(
                QStringLiteral("Błąd"),
                QStringLiteral("Nie udało się utworzyć bazy danych. Sprawdź czy podana "
                               "lokalizacja, użytkownik i hasło są poprawne. Sprawdź też czy "
                               "zainstalowano i uruchomiono serwer baz danych Firebird. Format "
                               "lokalizacji, np. IP_SERWERA:C:\\katalog\\baza.fdb"));
        return;
    }
    // With no m_store set, creation goes on without storing the settings.
    if (m_store && !m_store(chosen)) {
        // Nothing would lead to the new file: it goes, as a half-made database does.
        try {
            DB->dropDatabase();
        } catch (const DatabaseError&) {
            // A failed drop still releases the dialog's connection.
            DB->closeByForce();
        }
        showInformation(QStringLiteral("Błąd"), kNewDatabaseDroppedMessage.arg(chosen.location));
        return;
    }
    // The window's own connection was only for making the database.
    DB->closeByForce();
    *m_settings = chosen;
    // The settings are replaced only after creation and storing succeeded, then handed on to
    // connect.
    if (m_connect) m_connect(*m_settings);
    showInformation(QStringLiteral("Informacja"),
                    QStringLiteral("Baza danych została utworzona. Możesz rozpocząć już pracę "
                                   "z programem."));
    accept();
}

// Connects first and stores only once the connection has succeeded, so a location that cannot be
// opened never replaces the stored settings. With no m_connect set, opening always reports
// failure.
void TfManageDB::openExisting() {
    if (!validate(opName, opUser, opPassword)) return;
    const DatabaseSettings chosen{opName->text(), opUser->text(), opPassword->text()};
    if (!m_connect || !m_connect(chosen)) {
        showInformation(
            QStringLiteral("Błąd"),
            QStringLiteral("Nie udało się połączyć z bazą danych. Sprawdź czy podana lokalizacja, "
                           "użytkownik i hasło są poprawne. Sprawdź też czy zainstalowano i "
                           "uruchomiono serwer baz danych Firebird. Format lokalizacji, np. "
                           "IP_SERWERA:C:\\katalog\\baza.fdb"));
        return;
    }
    *m_settings = chosen;
    if (m_store) m_store(*m_settings);
    accept();
}
