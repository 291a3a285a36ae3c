/*
 * Builds the archiver's main window and drives both jobs from it. The constructor lays out a
 * backup group and a restore group of four fields each, with a read-only note beside them, and
 * fixes the window at its hinted size. startForProduct picks a product and fills fields from its
 * registry settings. A click on a group's action button gathers that group's fields into a request
 * and checks it. It then either puts the cursor into the first faulty field, or hands the request
 * to runBackup or runRestore together with the scripts folder. The chooser buttons remember their
 * last choice and propose names derived from the other fields.
 */
#include "tfarchiwizacja.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archivejobs.h"
#include "filechoosers.h"
#include "infoform.h"
#include "products.h"
#include "proposednames.h"
#include "registrystore.h"
#include "tfselectsoft.h"

namespace stashwell {

namespace {

// The password every new Firebird installation of the maker's programs is given.
const QString kDefaultPassword = QStringLiteral("lanternox");
// startForProduct appends the product's shown name to this.
const QString kTitle = QStringLiteral("Archiwizacja bazy danych: ");
const QString kChooseDatabase = QStringLiteral("Wskaż lokalizację pliku bazy danych");
const QString kChooseArchive = QStringLiteral("Wskaż lokalizację pliku archiwum");
// Tooltips stay 20 seconds, long enough to read the longer hints.
constexpr int kHintDurationMs = 20000;
// Passwords show as asterisks, whatever the style's own mask character.
const QString kAsteriskMask = QStringLiteral("QLineEdit { lineedit-password-character: 42; }");

// The same text goes to the tooltip and to the accessible description, so a screen reader gives
// what a mouse user sees on hover.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setToolTipDuration(kHintDurationMs);
    widget->setAccessibleDescription(hint);
}

// Lines are joined with newlines into one text. The default-password line uses the same constant
// as the label beside the backup password field, so the two cannot differ.
QString noteText() {
    return QStringList{QStringLiteral("Ważne:"),
                       QString(),
                       QStringLiteral("Proces odtwarzania polega na utworzeniu nowej "),
                       QStringLiteral("bazy danych ze wskazanego archiwum pod tą "),
                       QStringLiteral("samą nazwą co nazwa archiwum lecz z "),
                       QStringLiteral("rozszerzeniem .fdb"),
                       QString(),
                       QStringLiteral("Kolejnym krokiem będzie ponowne uruchomienie "),
                       QStringLiteral("programu głównego i podłączenie nowej bazy "),
                       QStringLiteral("(wskazanie nowoutworzonej bazy)."),
                       QString(),
                       QStringLiteral("- Domyślny użytkownik: SYSDBA"),
                       QStringLiteral("- Domyślne hasło: ") + kDefaultPassword,
                       QStringLiteral("- Nazwa archiwum musi posiadać rozszerzenie .fbk"),
                       QStringLiteral("- Baza danych musi posiadać rozszerzenie .fdb"),
                       QStringLiteral("- Ścieżka do bazy danych musi być w formacie:"),
                       QString(),
                       QStringLiteral("      NAZWA_SERWERA:C:\\dane\\baza.fdb"),
                       QStringLiteral("  lub"),
                       QStringLiteral("      IP_SERWERA:C:\\dane\\baza.fdb")}
        .join(QLatin1Char('\n'));
}

// The caption "[...]" says nothing to a screen reader: the button is named after what it
// lets the user choose.
QPushButton* chooserButton(QWidget* group, const QString& name, const QString& accessibleName) {
    // The fixed width keeps the chooser column narrow, so the field column takes the stretch.
    auto* button = new QPushButton(QStringLiteral("[...]"), group);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setFixedWidth(40);
    return button;
}

}  // namespace

// The flags give a title bar with close and minimise buttons but no maximise button; the size is
// fixed at the end of the constructor anyway.
TfArchiwizacja::TfArchiwizacja(const QString& scriptsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_scriptsFolder(scriptsFolder) {
    setObjectName(QStringLiteral("TfArchiwizacja"));
    setWindowTitle(QStringLiteral("Archiwizacja bazy danych Firebird Norvex"));

    m_title = new QLabel(kTitle, this);
    m_title->setObjectName(QStringLiteral("tytul"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    // The title is bold and 30% larger than the default font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);

    auto* backup = new QGroupBox(QStringLiteral(" Tworzenie kopii bezpieczeńswa: "), this);
    backup->setObjectName(QStringLiteral("grupaKopia"));
    // The group box must exist first because its builder installs the grid layout on it that
    // addField then reads.
    buildBackupGroup(backup);
    auto* restore = new QGroupBox(QStringLiteral(" Odtwarzanie bazy danych z archiwum: "), this);
    restore->setObjectName(QStringLiteral("grupaOdtwarzanie"));
    buildRestoreGroup(restore);

    auto* note = new QPlainTextEdit(noteText(), this);
    note->setObjectName(QStringLiteral("notatka"));
    note->setReadOnly(true);
    note->setAccessibleName(QStringLiteral("Ważne"));
    note->setFixedWidth(330);
    // ClickFocus keeps the read-only note out of the Tab order between the fields and the close
    // button.
    note->setFocusPolicy(Qt::ClickFocus);

    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("zamknij"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* groups = new QVBoxLayout;
    groups->addWidget(backup);
    groups->addWidget(restore);
    auto* middle = new QHBoxLayout;
    middle->addLayout(groups, 1);
    middle->addWidget(note);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // Called last, so the fixed size covers every widget and layout added above.
    setFixedSize(sizeHint());
}

QLineEdit* TfArchiwizacja::addField(QWidget* group, int row, const QString& name,
                                    const QString& label, const QString& hint) {
    // The group must already have a QGridLayout: each build function creates it before its first
    // addField.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* caption = new QLabel(label, group);
    auto* field = new QLineEdit(group);
    field->setObjectName(name);
    // The caption is the field's buddy and its text is also the field's accessible name, so the
    // field is announced by its caption.
    caption->setBuddy(field);
    field->setAccessibleName(label);
    // Room for a whole server location.
    field->setMinimumWidth(320);
    // Fields given an empty hint, the password fields, get no tooltip.
    if (!hint.isEmpty()) setHint(field, hint);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

void TfArchiwizacja::buildBackupGroup(QWidget* group) {
    auto* grid = new QGridLayout(group);
    const QString userHint = QStringLiteral("Nazwa użytkownika bazy dancyh");
    m_user1 =
        addField(group, 0, QStringLiteral("editDBUser1"), QStringLiteral("Użytkownik"), userHint);
    // The default-value label spans columns 2 and 3, beside the field.
    grid->addWidget(new QLabel(QStringLiteral("domyślnie:  SYSDBA"), group), 0, 2, 1, 2);
    m_password1 =
        addField(group, 1, QStringLiteral("editDBPwd1"), QStringLiteral("Hasło"), QString());
    m_password1->setEchoMode(QLineEdit::Password);
    m_password1->setStyleSheet(kAsteriskMask);
    // Only the backup group shows the default password beside its field; the restore group has no
    // such label.
    grid->addWidget(new QLabel(QStringLiteral("domyślnie:  ") + kDefaultPassword, group), 1, 2, 1,
                    2);
    m_database1 = addField(
        group, 2, QStringLiteral("editDBUrl1"), QStringLiteral("Ścieżka do bazy danych"),
        QStringLiteral("Ścieżka i nazwa pliku bazy danych (rozszerzenie .fdb). Format: patrz opis "
                       "obok"));
    QPushButton* selectDB1 = chooserButton(group, QStringLiteral("wskazDB1"), kChooseDatabase);
    grid->addWidget(selectDB1, 2, 2);
    m_archive1 = addField(
        group, 3, QStringLiteral("editDBBakDir1"), QStringLiteral("Położenie i nazwa archiwum"),
        QStringLiteral("Wskaż lokalizację i nazwę pliku, pod którą zostanie umieszczone archiwum "
                       "(rozszerzenie .fbk)"));
    QPushButton* selectBak1 = chooserButton(group, QStringLiteral("wskazBak1"), kChooseArchive);
    grid->addWidget(selectBak1, 3, 2);
    auto* stworz = new QPushButton(QStringLiteral(" Stwórz archiwum  "), group);
    stworz->setObjectName(QStringLiteral("stworz"));
    setHint(stworz, QStringLiteral("Stwórz nowe archiwum bazy danych we wskazanym katalogu"));
    // Row 4, under the fields, aligned to the right edge of the field column.
    grid->addWidget(stworz, 4, 1, Qt::AlignRight);
    // Only the field column grows when the window is laid out.
    grid->setColumnStretch(1, 1);

    connect(selectDB1, &QPushButton::clicked, this, &TfArchiwizacja::selectDB1Click);
    connect(selectBak1, &QPushButton::clicked, this, &TfArchiwizacja::selectBak1Click);
    connect(stworz, &QPushButton::clicked, this, &TfArchiwizacja::stworzClick);
}

void TfArchiwizacja::buildRestoreGroup(QWidget* group) {
    auto* grid = new QGridLayout(group);
    m_user2 = addField(group, 0, QStringLiteral("editDBUser2"), QStringLiteral("Użytkownik"),
                       QStringLiteral("Nazwa użytkownika bazy dancyh"));
    grid->addWidget(new QLabel(QStringLiteral("domyślnie:  SYSDBA"), group), 0, 2, 1, 2);
    m_password2 =
        addField(group, 1, QStringLiteral("editDBPwd2"), QStringLiteral("Hasło"), QString());
    m_password2->setEchoMode(QLineEdit::Password);
    m_password2->setStyleSheet(kAsteriskMask);
    m_archive2 = addField(
        group, 2, QStringLiteral("editDBBakDir2"), QStringLiteral("Położenie i nazwa archiwum"),
        QStringLiteral("Wskaż lokalizację i nazwę pliku archiwum (rozszerzenie .fbk)"));
    QPushButton* selectBak2 = chooserButton(group, QStringLiteral("wskazBak2"), kChooseArchive);
    setHint(selectBak2, QStringLiteral("Wskaż lokalizację archiwum"));
    grid->addWidget(selectBak2, 2, 2);
    m_database2 = addField(
        group, 3, QStringLiteral("editDBUrl2"), QStringLiteral("Ścieżka do bazy danych"),
        QStringLiteral("Ścieżka i nazwa pliku bazy danych, pod którą zostanie utworzona nowa baza "
                       "(rozszerzenie .fdb). Format: patrz opis obok"));
    QPushButton* selectDB2 = chooserButton(group, QStringLiteral("wskazDB2"), kChooseDatabase);
    grid->addWidget(selectDB2, 3, 2);
    auto* odtworz = new QPushButton(QStringLiteral(" Przywróć z archiwum  "), group);
    odtworz->setObjectName(QStringLiteral("odtworz"));
    setHint(odtworz, QStringLiteral("Odtwórz dane ze znalezionego archiwum. Dotychczasowe dane "
                                    "zostaną usunięte"));
    grid->addWidget(odtworz, 4, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    connect(selectBak2, &QPushButton::clicked, this, &TfArchiwizacja::selectBak2Click);
    connect(selectDB2, &QPushButton::clicked, this, &TfArchiwizacja::selectDB2Click);
    // When the user finishes editing the archive path, an empty database field is filled with a
    // proposal.
    connect(m_archive2, &QLineEdit::editingFinished, this,
            &TfArchiwizacja::proposeRestoredDatabase);
    connect(odtworz, &QPushButton::clicked, this, &TfArchiwizacja::odtworzClick);
}

bool TfArchiwizacja::startForProduct(const QStringList& arguments) {
    // value(1) gives an empty string when there is no first argument; element 0 is the program
    // itself.
    QString code = arguments.value(1);
    if (code.isEmpty()) {
        TfSelectSoft chooser(this);
        code = chooser.choose();
    }
    // Empty both when no argument was given and when the chooser returned nothing.
    if (code.isEmpty()) {
        showInformation(this, QStringLiteral("Błąd"),
                        QStringLiteral("Na wskazano programu dla którego wykonać archiwizację. "
                                       "Program zostanie zamknięty."));
        return false;
    }
    const std::optional<Product> product = findProduct(code);
    if (!product) return true;
    const ProductSettings settings =
        readProductSettings(platform::RegistryStore::localMachine(), *product);
    // Only the backup database is filled in. The restore database is left empty for
    // proposeRestoredDatabase, while the user goes into both groups.
    if (!settings.databasePath.isEmpty()) m_database1->setText(settings.databasePath);
    if (!settings.user.isEmpty()) {
        m_user1->setText(settings.user);
        m_user2->setText(settings.user);
    }
    m_title->setText(kTitle + product->shownName);
    return true;
}

void TfArchiwizacja::refuse(const InputFault& fault, QLineEdit* user, QLineEdit* password,
                            QLineEdit* database, QLineEdit* archive) {
    showInformation(this, QStringLiteral("Błąd"), fault.message);
    QLineEdit* fields[] = {user, password, database, archive};
    // Indexing by the enum value needs this array in the order RequestField declares its values:
    // User, Password, DatabasePath, ArchivePath.
    fields[static_cast<int>(fault.field)]->setFocus();
}

// Reads the backup fields in the order ArchiveRequest declares its members: user, password,
// database, archive.
void TfArchiwizacja::stworzClick() {
    const ArchiveRequest request{m_user1->text(), m_password1->text(), m_database1->text(),
                                 m_archive1->text()};
    if (const auto fault = checkBackup(request)) {
        refuse(*fault, m_user1, m_password1, m_database1, m_archive1);
        return;
    }
    const JobResult result = runBackup(this, m_scriptsFolder, request);
    // Nothing is cleared, whether the run failed or succeeded, so the fields stay as typed for
    // another attempt.
    if (!result.succeeded) {
        showInformation(this, QStringLiteral("Błąd"), result.failure);
        return;
    }
    QMessageBox::information(
        this, QStringLiteral("Informacja"),
        QStringLiteral("Po zakończeniu kopia bazy zostanie zapisana w pliku: ") +
            request.archivePath);
}

// Same flow as stworzClick, but on the restore fields and with the restore order of checks. The
// success message names the new database that the user must select in the program.
void TfArchiwizacja::odtworzClick() {
    const ArchiveRequest request{m_user2->text(), m_password2->text(), m_database2->text(),
                                 m_archive2->text()};
    if (const auto fault = checkRestore(request)) {
        refuse(*fault, m_user2, m_password2, m_database2, m_archive2);
        return;
    }
    const JobResult result = runRestore(this, m_scriptsFolder, request);
    if (!result.succeeded) {
        showInformation(this, QStringLiteral("Błąd"), result.failure);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Informacja"),
                             QStringLiteral("Po zakończeniu wskaż w programie nową bazę danych: ") +
                                 request.databasePath);
}

void TfArchiwizacja::selectDB1Click() {
    // The chooser starts at the file last chosen here. An empty result leaves both the field and
    // the remembered file unchanged.
    const QString chosen = chooseFile(this, FileChooser::SelectDB1, m_chosenDB1);
    if (chosen.isEmpty()) return;
    m_chosenDB1 = chosen;
    m_database1->setText(chosen);
}

void TfArchiwizacja::selectBak1Click() {
    // Until a file has been chosen, the chooser offers a name built from the backup database, e.g.
    // ".../baza.fdb" gives "archiwum_baza.fbk". After a choice, that file is offered instead, even
    // if the database field changes.
    if (m_chosenBak1.isEmpty()) m_chosenBak1 = proposedArchiveName(m_database1->text());
    const QString chosen = chooseFile(this, FileChooser::SelectBak1, m_chosenBak1);
    if (chosen.isEmpty()) return;
    m_chosenBak1 = chosen;
    m_archive1->setText(chosen);
}

void TfArchiwizacja::selectBak2Click() {
    const QString chosen = chooseFile(this, FileChooser::SelectBak2, m_chosenBak2);
    if (chosen.isEmpty()) return;
    m_chosenBak2 = chosen;
    m_archive2->setText(chosen);
    // A chosen archive also triggers the proposal, because setText does not emit editingFinished.
    proposeRestoredDatabase();
}

void TfArchiwizacja::selectDB2Click() {
    // Same as selectBak1Click, for the restore database: an archive ".../archiwum_baza.fbk" gives
    // "archiwum_baza.fdb".
    if (m_chosenDB2.isEmpty()) m_chosenDB2 = proposedDatabaseName(m_archive2->text());
    const QString chosen = chooseFile(this, FileChooser::SelectDB2, m_chosenDB2);
    if (chosen.isEmpty()) return;
    m_chosenDB2 = chosen;
    m_database2->setText(chosen);
}

void TfArchiwizacja::proposeRestoredDatabase() {
    // What the user typed is never replaced.
    if (!m_database2->text().isEmpty()) return;
    // The folder comes from the backup group's database when that is filled. With
    // ".../dane/baza.fdb" and the archive ".../kopie/archiwum_baza.fbk", the proposal is
    // ".../dane/odtworzone_baza.fdb".
    const QString proposal = proposedRestoredDatabase(m_database1->text(), m_archive2->text());
    if (!proposal.isEmpty()) m_database2->setText(proposal);
}

}  // namespace stashwell
