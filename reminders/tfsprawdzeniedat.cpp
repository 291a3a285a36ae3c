/*
 * Runs the deadline report into a read-only, unwrapped text view and shows the window only when
 * the report has lines. Access depends on the UserRights pointer from setRights: while none is
 * set, CheckTerms does nothing and the deactivation button stays hidden, so setRights has to come
 * before the first check. Today's date comes from the clock set by setClock, which defaults to the
 * system date, and the report text can be saved as a Windows-1250 file.
 */
#include "tfsprawdzeniedat.h"
#include "hintedbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "deadlinecheckstatements.h"
#include "deadlinereport.h"
#include "filedialogs.h"
#include "hints.h"
#include "messages.h"
#include "reportfile.h"
#include "tmydatabase.h"
#include "tvxutilities.h"
#include "unbuiltcommands.h"
#include "userrights.h"
#include "windowheading.h"

TfSprawdzenieDat::TfSprawdzenieDat(TmyDataBase& dataModule, const TconfigPP& options,
                                   const TVXUtilities& dates, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule), m_options(options), m_dates(dates) {
    setObjectName(QStringLiteral("TfSprawdzenieDat"));
    setWindowTitle(QStringLiteral("Sprawdzenie terminów"));
    setModal(false);
    resize(560, 520);
    // This is done in the constructor, before any CheckTerms can run.
    setDeadlineCheckStatements(dataModule);

    auto* layout = new QVBoxLayout(this);
    QLabel* heading =
        windowHeading(QStringLiteral("Wkrótce upłynie bądź już upłynął termin dla:"), this);
    layout->addWidget(heading);
    m_output = new QPlainTextEdit(this);
    m_output->setObjectName(QStringLiteral("output"));
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_output->setAccessibleName(heading->text());
    layout->addWidget(m_output, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* save = hintedButton(QStringLiteral("Zapisz wynik"), QStringLiteral("SBDoPliku"),
                                     QStringLiteral("Zapisz tabelę do pliku tekstowego"), this);
    m_deactivate = hintedButton(QStringLiteral("Deaktywuj wybrane"), QStringLiteral("SBDeaktywuj"),
                                QStringLiteral("Deaktywuj wybrane terminy"), this);
    QPushButton* ok = hintedButton(QStringLiteral("     &Ok       "), QStringLiteral("SBOk"),
                                   QStringLiteral("Zamknij okno"), this);
    buttons->addWidget(save);
    buttons->addWidget(m_deactivate);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // It runs here while m_rights is still null, so the button starts hidden; CheckTerms calls it
    // again once a report has lines.
    showDeactivationButton();

    connect(save, &QPushButton::clicked, this, &TfSprawdzenieDat::saveToFile);
    connect(m_deactivate, &QPushButton::clicked, this, [this] { deactivateDeadlines(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList TfSprawdzenieDat::reportLines() const {
    const QString text = m_output->toPlainText();
    // An empty view gives no lines rather than one empty line, so saving an empty report writes an
    // empty file.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TfSprawdzenieDat::CheckTerms(bool interactive) {
    if (!m_rights || !m_rights->has(Right::DeadlineChecks)) return;
    m_output->clear();
    const QStringList lines =
        deadlineReport(m_dataModule, m_options, TVXUtilities::DateToInt(m_today()), m_dates,
                       m_dataModule.displayFormat().decimalSeparator);
    m_output->setPlainText(lines.join(QLatin1Char('\n')));
    m_output->moveCursor(QTextCursor::Start);
    // An empty report leaves the window as it was: hidden if it was hidden, or still visible but
    // now empty.
    if (!lines.isEmpty()) {
        // Visibility is refreshed here because the rights may have been set or changed since
        // construction.
        showDeactivationButton();
        show();
        raise();
        activateWindow();
        m_output->setFocus();
    } else if (interactive) {
        showInformation(QStringLiteral("Informacja"),
                        QStringLiteral("Nie znaleziono żadnych terminów."));
    }
}

void TfSprawdzenieDat::showDeactivationButton() {
    m_deactivate->setVisible(m_rights && m_rights->has(Right::DeadlinesWrite));
    // Visibility follows the write right and enablement follows isUnbuilt for the window and
    // button object names, so the button can be visible yet disabled.
    m_deactivate->setEnabled(!isUnbuilt(objectName(), m_deactivate->objectName()));
}

void TfSprawdzenieDat::saveToFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QString::fromUtf8(kSaveTitle);
    request.filters = {QStringLiteral("Plik tekstowy (*.txt)"),
                       QStringLiteral("Wszystkie pliki (*)")};
    request.defaultSuffix = QStringLiteral("txt");
    request.fileName = QStringLiteral("SprawdzoneTerminy");
    const QString path = chooseFile(this, request);
    // With an empty path, nothing is written or reported.
    if (path.isEmpty()) return;
    if (writeWindowsTextFile(path, reportLines()))
        showInformation(QStringLiteral("Informacja"),
                        QStringLiteral("Dane zostały zapisane w pliku: ") + path);
    else
        showInformation(QStringLiteral("Informacja"),
                        QStringLiteral("Zapisywanie danych nie powiodło się"));
}
