// What the main window runs when the program starts: connecting, the login, the
// database upgrade, and the reminders on the first paint.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "applicationend.h"
#include "databaseconfiguration.h"
#include "databaseupgrade.h"
#include "datefield.h"
#include "extrafieldsettings.h"
#include "messages.h"
#include "notereminder.h"
#include "opendatabase.h"
#include "programwindows.h"
#include "registrystore.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {

const QString kConnectionFailed = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Spróbuj uruchomić program w trybie \"Jako "
    "Administrator\", zmienić konfigurację bazy danych lub sprawdź połączenie z serwerem bazy "
    "danych.");
const QString kNoDatabase = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Sprawdź połączenie z serwerem i konfigurację bazdy "
    "danych. Program zostanie zamknięty. Sprawdź też czy na pewno zainstalowano serwer Firebird "
    "i czy został on uruchomiony.");

// Packs a date as year*10000 + month*100 + day, so month 3, day 7 of year Y gives Y*10000 + 307,
// and a later date always gives a larger number.
int toStoredDate(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

}  // namespace

// Closes everything, then tries at most twice: any result but Connected opens the database window,
// unless the program is ending, and the configuration is looked up again; only the second result
// decides.
bool TfMain::connectDatabase() {
    ProgramWindows& w = *m_windows;
    TmyDataBase& data = w.dataModule;
    data.closeAll();

    const QString folder = dataFolder();
    const auto locateAndOpen = [&] {
        return locateAndOpenDatabase(folder, platform::RegistryStore::localMachine(), data,
                                     m_databaseSettings);
    };
    OpenDatabaseResult result = locateAndOpen();
    // The connection message follows only a configuration that was found but could not connect.
    if (result == OpenDatabaseResult::ConnectionFailed)
        showInformation(QStringLiteral("Informacja"), kConnectionFailed);
    if (result != OpenDatabaseResult::Connected) {
        if (!applicationEnding()) w.manageDB.exec();
        result = locateAndOpen();
    }
    if (result != OpenDatabaseResult::Connected) {
        showInformation(QStringLiteral("Informacja"), kNoDatabase);
        requestApplicationEnd();
        return false;
    }
    return true;
}

// Every failing step returns false after the end has been requested (connectDatabase requests it
// itself); m_startupSucceeded is set only at the very end, and the first-paint sequence waits for
// it.
bool TfMain::runStartupSequence() {
    // A second copy ends here, without a database or a logged-in user.
    if (applicationEnding() || !m_windows) return false;
    ProgramWindows& w = *m_windows;
    TmyDataBase& data = w.dataModule;

    if (m_services.registerGrids) m_services.registerGrids();
    m_options.loadOptions(optionsFilePath(dataFolder()), QCoreApplication::applicationDirPath(),
                          data);
    // A negative stored width leaves the window's size as it is.
    if (m_options.mainWinWidth >= 0) resize(m_options.mainWinWidth, m_options.mainWinHeight);
    m_sizeLock = false;
    setWindowTitle(QStringLiteral("Quilvane Norvex ") + m_options.version);

    if (!connectDatabase()) return false;

    data.resetListState();
    w.login.forgetLoggedInUser();
    m_reportsPages->setCurrentIndex(0);

    w.login.setHintsVisible(false);
    // Hints show only while cbFirstLog is set; it is cleared after a successful login and kept
    // once the options are saved on the first paint.
    if (m_options.cbFirstLog) w.login.setHintsVisible(true);
    if (!w.login.showModal()) {
        requestApplicationEnd();
        return false;
    }

    loadExtraFieldSettings(m_options, data);
    m_options.cbFirstLog = false;
    if (!databaseupgrade::upgradeDatabase(data)) {
        requestApplicationEnd();
        return false;
    }

    // Rights are loaded and applied before SBStartClick, which shows the order summary only when
    // they allow it.
    showUser(w.login.loggedInUser());
    reloadRights(w.login.loggedInUser().name);
    applyRights();
    if (m_services.resetScratchPad)
        m_services.resetScratchPad(
            {QStringLiteral("To jest notatnik, w którym możesz zapisywać informacje tymczasowe."),
             QStringLiteral("Zawartość tego notatnika czyszczona jest po zakończeniu pracy.")});
    resetListControls();
    refreshToolsMenu();
    m_statusPanels[0]->setText(m_utilities.DateToText(today()));
    setEditingButtons(false, false);
    SBStartClick();
    if (m_services.loadNotes) m_services.loadNotes();
    askOrderNumberReset();

    m_startupSucceeded = true;
    return true;
}

// Clears the data module's only-active flag together with its checkbox so the two agree, empties
// both date fields, sets the pickers to today and ticks every report attachment.
void TfMain::resetListControls() {
    m_windows->dataModule.setOnlyActive(false);
    m_onlyActive->setChecked(false);
    m_activePanel->hide();
    m_copyMode = false;
    m_dateFrom->setText(m_utilities.EmptyDateMask());
    m_dateTo->setText(m_utilities.EmptyDateMask());
    m_datePickerFrom->setDate(today());
    m_datePickerTo->setDate(today());
    for (QCheckBox* attachment : m_reportAttachments) attachment->setChecked(true);
    if (m_services.resetReportControls) m_services.resetReportControls();
}

void TfMain::askOrderNumberReset() {
    // Needs both hooks; whether the reset is due is asked before the question and again after it.
    if (!m_services.orderNumberResetDue || !m_services.resetOrderNumber) return;
    if (!m_services.orderNumberResetDue()) return;
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral("Upłynął termin, po którym numer zlecenia powinien zostać wyzerowany. "
                            "Czy wyzerować licznik teraz?")))
        return;
    // Another workstation may have reset it while the question was open.
    if (m_services.orderNumberResetDue()) m_services.resetOrderNumber();
}

void TfMain::runFirstPaintSequence() {
    if (!m_firstShow || !m_startupSucceeded || applicationEnding()) return;
    // Cleared before anything else runs, so any later call returns at once.
    m_firstShow = false;

    // Runs only while the tip is on, so showTipOfTheDay is passed false; a true answer turns the
    // option off.
    if (m_services.showTipOfTheDay && m_options.pokazujPoradeDnia)
        m_options.pokazujPoradeDnia = !m_services.showTipOfTheDay(!m_options.pokazujPoradeDnia);
    // Written on every start, after the tip's answer, so that answer and the cleared cbFirstLog
    // are kept.
    m_options.saveOptions(optionsFilePath(dataFolder()), false, m_destroying);
    if (m_options.sprawdzajZdarzenia && m_services.checkDeadlines) m_services.checkDeadlines(false);
    remindOfNotes();
}

void TfMain::remindOfNotes() {
    if (!m_rights.has(Right::Notes) || !m_options.sprawdzajNotatki) return;
    if (!m_services.notes || !m_services.showNote) return;
    // Today goes in the packed form of toStoredDate; the reminders stop as soon as the program
    // starts ending.
    const std::vector<NoteSlot> due =
        notesDueAtStart(m_services.notes(), toStoredDate(today()), m_options.dataWsteczna,
                        m_options.dataWstecznaMin, m_utilities);
    for (const NoteSlot& note : due) {
        if (applicationEnding()) return;
        m_services.showNote(note);
    }
}
