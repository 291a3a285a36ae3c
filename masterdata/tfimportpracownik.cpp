/*
 * Imports employees from a CSV sheet in three steps that unlock one another. Loading a file fills
 * the grid's model and the column lists, verify checks the sheet against the chosen column
 * assignment and keeps the result, and import writes the verified records. Any change of a list or
 * of the skip-first box drops the kept verification and disables import and log. The assignment
 * and the skip-first box can be saved to a settings file when the window is closed and restored
 * after a later load.
 */
#include "tfimportpracownik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "errorlog.h"
#include "filedialogs.h"
#include "hints.h"
#include "importsettings.h"
#include "importsheetmodel.h"
#include "messages.h"
#include "windowheading.h"

using namespace employeeimport;

namespace {

const QStringList kFilters = {QStringLiteral("Arkusz .CSV (*.csv)"),
                              QStringLiteral("Wszystkie pliki (*.*)")};
const QString kInformation = QStringLiteral("Informacja");
const QString kWarning = QStringLiteral("Uwaga");

}  // namespace

TfImportPracownik::TfImportPracownik(TmyDataBase& dataModule, QWidget* parent)
    : QDialog(parent),
      m_dataModule(dataModule),
      m_settingsPath(ImportSettings::defaultPath()),
      m_model(new ImportSheetModel(this)) {
    setObjectName(QStringLiteral("TfImportPracownik"));
    setWindowTitle(kCaption);
    buildWindow();
    // Until a sheet is loaded, each list offers only the no-choice item, and all three actions are
    // off.
    refillLists(0);
    setActionsEnabled(false, false, false);
    connect(m_load, &QPushButton::clicked, this, &TfImportPracownik::loadSheet);
    connect(m_verify, &QPushButton::clicked, this, &TfImportPracownik::verify);
    connect(m_import, &QPushButton::clicked, this, &TfImportPracownik::import);
    connect(m_saveLog, &QPushButton::clicked, this, &TfImportPracownik::saveLog);
    connect(m_close, &QPushButton::clicked, this, &TfImportPracownik::reject);
    // Every list and the skip-first box lead to assignmentChanged, so any change makes the last
    // verification void.
    for (QComboBox* list : m_lists)
        connect(list, &QComboBox::currentIndexChanged, this, &TfImportPracownik::assignmentChanged);
    connect(m_skipFirst, &QCheckBox::toggled, this, &TfImportPracownik::assignmentChanged);
    resize(1200, 700);
}

TfImportPracownik::~TfImportPracownik() = default;

void TfImportPracownik::buildWindow() {
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("arkusz"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setDefaultSectionSize(100);

    auto* group = new QGroupBox(
        QStringLiteral("Przypisz kolumnom arkusza odpowiednie znaczenie merytoryczne"), this);
    auto* form = new QFormLayout(group);
    // One list per import field, stored in m_lists at the field's index. Required fields get " *)"
    // in the visible label only; the accessible name keeps the plain text.
    for (int n = 0; n < kFieldCount; ++n) {
        const ImportField& field = fields()[n];
        auto* list = new QComboBox(group);
        list->setObjectName(QStringLiteral("cb%1").arg(n + 1));
        setHint(list, QStringLiteral("Wskaż kolumnę, która zawiera pożądaną informację"));
        QString label = QString::fromUtf8(field.label);
        list->setAccessibleName(label);
        if (field.required) label += QStringLiteral(" *)");
        form->addRow(label, list);
        m_lists[n] = list;
    }
    form->addRow(new QLabel(QStringLiteral("*) Informacje wymagane"), group));

    m_separator = new QComboBox(this);
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setEditable(true);
    m_separator->addItems({QStringLiteral(";"), QStringLiteral(",")});
    // The separator is a single character; loadFile uses it and refuses an empty one.
    m_separator->lineEdit()->setMaxLength(1);
    m_separator->setAccessibleName(QStringLiteral("Separator kolumn"));
    setHint(m_separator, QStringLiteral("Wprowadź lub wybierz separator kolumn z listy"));
    m_keepAssignment = new QCheckBox(QStringLiteral("Nie czyść ustawień po wczytaniu .CSV"), this);
    m_keepAssignment->setObjectName(QStringLiteral("nieCzysc"));
    m_keepAssignment->setChecked(true);
    m_skipFirst = new QCheckBox(QStringLiteral("Pomiń pierwszy wiersz"), this);
    m_skipFirst->setObjectName(QStringLiteral("pominPierwszy"));
    setHint(m_skipFirst, QStringLiteral("Pomiń podczas importu pierwszy wiersz arkusza (np. "
                                        "nagłówki kolumn)"));

    const auto button = [this](const QString& caption, const char* name, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, no button becomes the dialog's default, so Enter in the separator
        // edit presses nothing.
        b->setAutoDefault(false);
        if (!hint.isEmpty()) setHint(b, hint);
        return b;
    };
    m_load = button(QStringLiteral("Załaduj &arkusz .CSV"), "SBZaladuj", {});
    m_verify = button(QStringLiteral("Zw&eryfikuj"), "SBWeryfikuj",
                      QStringLiteral("Weryfikuje poprawność arkusza"));
    m_import = button(QStringLiteral("&Importuj"), "SBImportuj", {});
    m_saveLog = button(QStringLiteral("Zapisz log"), "SBZapiszLog",
                       QStringLiteral("Zapisz arkusz .CSV wraz z informacjami o wyniku importu"));
    m_close = button(QStringLiteral("&Zamknij"), "SBZamknij", {});

    auto* separatorRow = new QHBoxLayout;
    auto* separatorLabel = new QLabel(QStringLiteral("Separator kolumn"), this);
    separatorLabel->setBuddy(m_separator);
    separatorRow->addWidget(separatorLabel);
    separatorRow->addWidget(m_separator);
    separatorRow->addStretch(1);

    auto* side = new QVBoxLayout;
    side->addWidget(group);
    side->addLayout(separatorRow);
    side->addWidget(m_keepAssignment);
    side->addWidget(m_skipFirst);
    side->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(side);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_load, m_verify, m_import, m_saveLog}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Import pracowników z arkusza .CSV"), this));
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void TfImportPracownik::setActionsEnabled(bool verifyOn, bool importOn, bool logOn) {
    m_verify->setEnabled(verifyOn);
    m_import->setEnabled(importOn);
    m_saveLog->setEnabled(logOn);
}

// Each list gets item 0 for no choice, then "Kolumna #1" to "Kolumna #n", so an item's index
// equals its sheet column; with 3 columns the items are 0 to 3. Signals are blocked so that
// rebuilding does not call assignmentChanged once per list.
void TfImportPracownik::refillLists(int columns) {
    for (QComboBox* list : m_lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(kNoChoice);
        for (int c = 1; c <= columns; ++c) list->addItem(QStringLiteral("Kolumna #%1").arg(c));
        list->setCurrentIndex(0);
    }
}

Assignment TfImportPracownik::assignment() const {
    Assignment result{};
    // A list left without a choice (a remembered column the sheet lacks) reads nothing.
    for (int n = 0; n < kFieldCount; ++n) result[n] = std::max(0, m_lists[n]->currentIndex());
    return result;
}

void TfImportPracownik::applySettings(const ImportSettings& settings) {
    for (int n = 0; n < kFieldCount; ++n) {
        const int item = settings.items[n];
        // A remembered item beyond this sheet's columns is not chosen: item 5 on a 3-column sheet,
        // with count 4, sets -1, leaving the list with no choice instead of a wrong column.
        m_lists[n]->setCurrentIndex(item < m_lists[n]->count() ? item : -1);
    }
    m_skipFirst->setChecked(settings.skipFirst);
}

void TfImportPracownik::assignmentChanged() {
    m_verification.reset();
    // Verify becomes available again only when a loaded sheet has columns; import and log wait for
    // a new verify.
    setActionsEnabled(m_loaded && m_model->sheetColumns() > 0, false, false);
}

void TfImportPracownik::loadSheet() {
    FileDialogRequest request;
    request.title = QStringLiteral("Otwórz arkusz .CSV");
    request.filters = kFilters;
    const QString path = chooseFile(this, request);
    if (!path.isEmpty()) loadFile(path);
}

void TfImportPracownik::loadFile(const QString& path) {
    // All actions go off first, so each early return below leaves verify, import and log disabled.
    setActionsEnabled(false, false, false);
    const QString separator = m_separator->currentText();
    if (separator.isEmpty()) {
        showInformation(QStringLiteral("Błąd"), QStringLiteral("Niepoprawny separator kolumn!"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorlog::reportError(
            QStringLiteral("Błąd podczas otwierania pliku. Jeśli plik otwarty jest w innym "
                           "programie (Np. MS Excel), zamknij go i spróbuj załadować go "
                           "ponownie. ") +
                file.errorString(),
            true, kOpenErrorCode);
        return;
    }
    const QString formatError = QStringLiteral("Niepoprawny format arkusza .CSV");
    // The size is checked before reading, so a file over the limit is never read in; the message
    // gives the limit in whole megabytes.
    if (file.size() > csvsheet::kMaxFileSize) {
        errorlog::reportError(formatError + QStringLiteral(": plik jest większy niż %1 MB")
                                                .arg(csvsheet::kMaxFileSize / (1024 * 1024)),
                              true, kFormatErrorCode);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    CsvFailure failure;
    std::optional<CsvSheet> sheet =
        csvsheet::parse(csvsheet::decode(bytes), separator.at(0), &failure);
    if (!sheet) {
        errorlog::reportError(formatError + QStringLiteral(": ") + failure.text, true,
                              kFormatErrorCode);
        return;
    }
    if (sheet->rows.isEmpty()) {
        showInformation(kWarning, QStringLiteral("Arkusz .CSV jest pusty."));
        return;
    }
    const int previousColumns = m_model->sheetColumns();
    // The assignment is kept only when a sheet was loaded before, the box is checked, and the
    // column count matches: a 5-column sheet after a 5-column one keeps its choices, after a
    // 6-column one the lists are refilled.
    const bool keep =
        m_loaded && m_keepAssignment->isChecked() && previousColumns == sheet->columnCount;
    m_verification.reset();
    m_model->setSheet(std::move(*sheet));
    m_grid->horizontalHeader()->resizeSection(m_model->sheetColumns() + 1, 200);
    if (!keep) refillLists(m_model->sheetColumns());
    m_loaded = true;
    setActionsEnabled(true, false, false);
    // The question comes after every successful load, even when the choices were kept; the saved
    // settings are applied through applySettings.
    if (ask(QStringLiteral("Pytanie"),
            QStringLiteral("Arkusz załadowany poprawnie. Czy przywrócić poprzednią konfigurację "
                           "importu?")))
        applySettings(ImportSettings::load(m_settingsPath));
}

void TfImportPracownik::verify() {
    // Old outcomes are cleared first, so the outcome column shows only this run.
    m_model->clearOutcomes();
    const std::optional<Verification> verification = employeeimport::verify(
        m_dataModule, m_model->sheet(), assignment(), m_skipFirst->isChecked());
    if (!verification) return;
    for (const RowVerdict& verdict : verification->verdicts)
        m_model->setOutcome(verdict.sheetRow,
                            verdict.ok ? QStringLiteral("Ok") : QStringLiteral("Błędy"),
                            verdict.remark);
    m_verification = verification;
    const bool anything = !verification->records.isEmpty();
    // Verify stays off until the assignment changes. Import needs a passed verification with at
    // least one record. The log can always be saved.
    setActionsEnabled(false, verification->passed() && anything, true);
    if (!verification->passed()) {
        QString text = QStringLiteral(
                           "Wykryto błędy weryfikacji danych. Sprawdź komentarz w "
                           "kolumnie po prawo w tabeli .CSV\n\n") +
                       verification->summary.join(QLatin1Char('\n'));
        // The summary lists only some errors; the rest are counted, e.g. 12 errors with 10 summary
        // lines add "... i 2 innych wierszy".
        const int more = verification->errors - int(verification->summary.size());
        if (more > 0) text += QStringLiteral("\n... i %1 innych wierszy").arg(more);
        text += QStringLiteral("\n\nNic nie zostanie zaimportowane, dopóki arkusz zawiera błędy.");
        showInformation(kWarning, text);
    } else if (!anything) {
        showInformation(kWarning, QStringLiteral("Arkusz nie zawiera danych do importu."));
    } else {
        showInformation(
            kInformation,
            QStringLiteral("Nie wykryto problemów. Arkusz .CSV wydaje się być poprawny."));
    }
}

void TfImportPracownik::import() {
    // Checked again here, so import acts only on a passed verification that has records.
    if (!m_verification || !m_verification->passed() || m_verification->records.isEmpty()) return;
    if (!ask(kWarning, QStringLiteral("Zalecamy wykonanie archiwizacji bazy danych przed "
                                      "dokonaniem importu. Czy kontynuować import danych?")))
        return;
    const QList<EmployeeRecord>& records = m_verification->records;
    std::unique_ptr<QProgressDialog> progress;
    // A progress dialog appears only above kProgressThreshold records. The callback answers
    // whether to go on: always true without a dialog, false once "Anuluj" was pressed.
    if (records.size() > kProgressThreshold) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Import pracowników..."),
                                                     QStringLiteral("Anuluj"), 0,
                                                     int(records.size()), this);
        progress->setObjectName(QStringLiteral("postep"));
        progress->setWindowTitle(kCaption);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
    }
    const ImportOutcome outcome = importRecords(m_dataModule, records, [&progress](int done) {
        if (!progress) return true;
        progress->setValue(done);
        return !progress->wasCanceled();
    });
    // The progress dialog is destroyed before any message is shown.
    progress.reset();
    // Import is disabled after a finished run so the same records are not written twice; a
    // cancelled run enables it again.
    m_import->setEnabled(false);
    const QString done = QStringLiteral("Operacja zakończona");
    if (outcome.cancelled) {
        showInformation(
            kInformation,
            QStringLiteral("Import przerwano. Nic nie zaimportowano. Dodano wierszy: 0."));
        m_import->setEnabled(true);
        return;
    }
    if (outcome.failedRecord >= 0) {
        // failedRecord indexes the verified records; recordRows maps it to its sheet row, whose
        // file line comes from lines.value, which gives 0 when the row is out of range.
        const int row = m_verification->recordRows[outcome.failedRecord];
        m_model->setOutcome(row, QStringLiteral("Błędy"), outcome.failure);
        showInformation(kInformation,
                        done +
                            QStringLiteral(" Podczas importu pojawiły się błędy. Prosze sprawdzić "
                                           "ich opis w tabeli .CSV (wiersz %1: %2)")
                                .arg(m_model->sheet().lines.value(row))
                                .arg(outcome.failure) +
                            QStringLiteral(". Dodano wierszy: 0."));
        return;
    }
    // Every verified row is marked as imported.
    for (int row : m_verification->recordRows)
        m_model->setOutcome(row, QStringLiteral("Tak"), QString());
    showInformation(kInformation,
                    done + QStringLiteral(". Dodano wierszy: %1.").arg(outcome.added));
}

void TfImportPracownik::saveLog() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Zapisz wyniku importu do arkusza .CSV");
    request.filters = kFilters;
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = chooseFile(this, request);
    if (path.isEmpty()) return;
    QFile file(path);
    const QByteArray bytes = csvsheet::write(m_model->table());
    // A failed open skips the write, and a short write or failed flush also counts as a failed
    // save.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size() && file.flush();
    showInformation(kInformation, written ? QStringLiteral("Arkusz wynikowy zapisano.")
                                          : QStringLiteral("Wystąpił błąd podczas zapisu arkusza "
                                                           "wynikowego."));
}

// Both "&Zamknij" and Escape come here, so either one offers to save the import settings before
// closing.
void TfImportPracownik::reject() {
    if (ask(QStringLiteral("Pytanie"), QStringLiteral("Czy zapamiętać konfigurację importu?"))) {
        ImportSettings settings;
        for (int n = 0; n < kFieldCount; ++n)
            settings.items[n] = std::max(0, m_lists[n]->currentIndex());
        settings.skipFirst = m_skipFirst->isChecked();
        settings.save(m_settingsPath);
    }
    QDialog::reject();
}
