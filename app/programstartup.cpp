/*
 * Runs the program's start in two parts: run, from the main window's first show, connects, logs
 * in, upgrades the database and applies the rights; runFirstPaint, from the first paint, shows the
 * tip, writes the options and gives the reminders. m_started makes run happen at most once, even
 * after a failure; m_succeeded, set only at run's end, and m_firstPaintPending limit runFirstPaint
 * to one pass after a good start. Everything goes through ProgramWindows and the main window's
 * service hooks, which are called directly, so each one used must be set before run.
 */
#include "programstartup.h"

#include <QCoreApplication>

#include "applicationend.h"
#include "databaseconfiguration.h"
#include "databaseupgrade.h"
#include "errorlog.h"
#include "extrafieldsettings.h"
#include "messages.h"
#include "notereminder.h"
#include "opendatabase.h"
#include "optionsfile.h"
#include "programwindows.h"
#include "registrystore.h"
#include "tfmain.h"
#include "tmydatabase.h"
#include "tvxutilities.h"

namespace {

const QString kConnectionFailed = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Spróbuj uruchomić program w trybie \"Jako "
    "Administrator\", zmienić konfigurację bazy danych lub sprawdź połączenie z serwerem bazy "
    "danych.");
const QString kNoDatabase = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Sprawdź połączenie z serwerem i konfigurację bazdy "
    "danych. Program zostanie zamknięty. Sprawdź też czy na pewno zainstalowano serwer Firebird "
    "i czy został on uruchomiony.");

}  // namespace

// Tries at most twice with the database window in between; a notice about an unusable
// configuration is logged and handed to that window only from the first look.
bool ProgramStartup::connectDatabase() {
    ProgramWindows& w = m_windows;
    TmyDataBase& data = w.dataModule;
    data.closeAll();

    const QString folder = w.main.dataFolder();
    const auto locateAndOpen = [&](QString* notice) {
        return locateAndOpenDatabase(folder, platform::RegistryStore::localMachine(), data,
                                     w.main.databaseSettings(), notice);
    };
    QString notice;
    OpenDatabaseResult result = locateAndOpen(&notice);
    // Said once, before the database window that it explains; the second look after
    // that window says nothing more.
    if (!notice.isEmpty()) errorlog::writeLine(QStringLiteral("[0000101747]  ") + notice);
    w.manageDB.setConfigurationNotice(notice);
    // The connection message follows only a configuration that was found; any other failed result
    // goes straight to the window.
    if (result == OpenDatabaseResult::ConnectionFailed)
        showInformation(QStringLiteral("Informacja"), kConnectionFailed);
    if (result != OpenDatabaseResult::Connected) {
        if (!applicationEnding()) w.manageDB.exec();
        result = locateAndOpen(nullptr);
    }
    if (result != OpenDatabaseResult::Connected) {
        showInformation(QStringLiteral("Informacja"), kNoDatabase);
        requestApplicationEnd();
        return false;
    }
    return true;
}

// A failed run hides the main window and calls m_endOfRun, which by default leaves the event loop
// with code 0; a later show finds m_started set and does nothing.
void ProgramStartup::runOnFirstShow() {
    if (m_started) return;
    if (run()) return;
    m_windows.main.hide();
    m_endOfRun();
}

bool ProgramStartup::run() {
    m_started = true;
    ProgramWindows& w = m_windows;
    TfMain& main = w.main;
    // A second copy ends here, without a database or a logged-in user.
    if (applicationEnding()) return false;
    TmyDataBase& data = w.dataModule;
    TconfigPP& options = main.options();
    MainWindowServices& services = main.services();

    services.registerGrids();
    loadOptions(options, optionsFilePath(main.dataFolder()),
                QCoreApplication::applicationDirPath());
    main.applyStoredSize();

    if (!connectDatabase()) return false;

    data.resetListState();
    w.login.forgetLoggedInUser();
    main.reportsPages()->setCurrentIndex(0);

    w.login.setHintsVisible(false);
    // Hints show only while cbFirstLog is set; it is cleared after this login and written with the
    // options on the first paint.
    if (options.cbFirstLog) w.login.setHintsVisible(true);
    if (!w.login.showModal()) {
        requestApplicationEnd();
        return false;
    }

    loadExtraFieldSettings(options, data);
    options.cbFirstLog = false;
    if (!databaseupgrade::upgradeDatabase(data)) {
        requestApplicationEnd();
        return false;
    }

    // Rights are loaded and applied before SBStartClick, whose summary panel depends on them.
    main.showUser(w.login.loggedInUser());
    main.reloadRights(w.login.loggedInUser().name);
    main.applyRights();
    services.resetScratchPad(
        {QStringLiteral("To jest notatnik, w którym możesz zapisywać informacje tymczasowe."),
         QStringLiteral("Zawartość tego notatnika czyszczona jest po zakończeniu pracy.")});
    main.resetListControls();
    main.refreshToolsMenu();
    main.showToday();
    main.setEditingButtons(false, false);
    main.SBStartClick();
    services.loadNotes();
    askOrderNumberReset();

    m_succeeded = true;
    // m_succeeded is set before startupDone, so the main window is told only of a finished start.
    main.startupDone();
    return true;
}

void ProgramStartup::askOrderNumberReset() {
    MainWindowServices& services = m_windows.main.services();
    if (!services.orderNumberResetDue()) return;
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral("Upłynął termin, po którym numer zlecenia powinien zostać wyzerowany. "
                            "Czy wyzerować licznik teraz?")))
        return;
    // Another workstation may have reset it while the question was open.
    if (services.orderNumberResetDue()) services.resetOrderNumber();
}

void ProgramStartup::runFirstPaint() {
    if (!m_firstPaintPending || !m_succeeded || applicationEnding()) return;
    m_firstPaintPending = false;
    TfMain& main = m_windows.main;
    TconfigPP& options = main.options();
    MainWindowServices& services = main.services();

    // Runs only while the tip is on, so it is passed false; a true answer turns the option off,
    // and the options are written right after so that choice and the cleared cbFirstLog are kept.
    if (options.pokazujPoradeDnia)
        options.pokazujPoradeDnia = !services.showTipOfTheDay(!options.pokazujPoradeDnia);
    saveOptions(options, optionsFilePath(main.dataFolder()), false, main.destroying());
    if (options.sprawdzajZdarzenia) services.checkDeadlines(false);
    remindOfNotes();
}

void ProgramStartup::remindOfNotes() {
    TfMain& main = m_windows.main;
    const TconfigPP& options = main.options();
    MainWindowServices& services = main.services();
    // Needs the Notes right and the option; the reminders stop at once when the program starts
    // ending.
    if (!main.rights().has(Right::Notes) || !options.sprawdzajNotatki) return;
    const std::vector<NoteSlot> due =
        notesDueAtStart(services.notes(), TVXUtilities::DateToInt(main.today()), options.dataWsteczna,
                        options.dataWstecznaMin, main.utilities());
    for (const NoteSlot& note : due) {
        if (applicationEnding()) return;
        services.showNote(note);
    }
}
