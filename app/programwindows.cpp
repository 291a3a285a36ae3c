/*
 * Builds the main window from the arguments and lock folder, then wires every other window and
 * operation to it. The wiring fills the main window's service hooks and per-list command slots
 * with lambdas that capture this, so they call back into this object. The list and operation
 * objects are created here, each sharing dataModule and the main window's options and rights. The
 * start-up hangs on the main window's first show and first paint, and the destructor takes back
 * the application's event watch, whose lambda also holds this.
 */
#include "programwindows.h"

#include <QTableView>

#include "databaseaction.h"
#include "databaseconfiguration.h"
#include "daterangefilter.h"
#include "featuresnotbuilt.h"
#include "inifile.h"
#include "listcsvexport.h"
#include "loggedinuser.h"
#include "numberingoptions.h"
#include "optionsfile.h"
#include "orderfilterbar.h"
#include "quilvaneapplication.h"
#include "recordprintout.h"
#include "tipsfile.h"
#include "useroperations.h"

ProgramWindows::ProgramWindows(const QStringList& arguments, const QString& lockFolder)
    : main(arguments, lockFolder) {
    wire();
}

// Only the program's own application type carries an event watch; under any other the destructor
// does nothing.
ProgramWindows::~ProgramWindows() {
    if (auto* application = qobject_cast<QuilvaneApplication*>(QCoreApplication::instance()))
        application->setEventWatch({});
}

// setDataModule comes first so everything wired after sees the data module; the order below
// matters where a step uses an object at once, as wireCsvExport and wireRecordPrintouts
// dereference the position, deadline and history operations that wireOrderPositions and
// wireOrderDeadlines create.
void ProgramWindows::wire() {
    main.setDataModule(dataModule);
    // The program's own application object lets the user's next action reconnect; a test
    // run under a plain one does without.
    if (auto* application = qobject_cast<QuilvaneApplication*>(QCoreApplication::instance()))
        application->setEventWatch(
            [this](const QEvent& event) { lostConnection.beforeEvent(event); });
    // Any hook set here that a later wire step also sets ends with the later value.
    setFeaturesNotBuilt(main.services());
    // runOnFirstShow and runFirstPaint keep their own once-only flags, so these hooks may fire
    // more than once.
    main.services().startup = [this] { startup.runOnFirstShow(); };
    main.services().firstPaint = [this] { startup.runFirstPaint(); };
    main.services().showAbout = [this] {
        about.setEmail(main.options().Email);
        about.exec();
    };

    // The database window works on the very settings the start-up fills, so it opens with what was
    // found even when the connection failed.
    DatabaseSettings& settings = main.databaseSettings();
    manageDB.setDataFolder(main.dataFolder());
    manageDB.setSettings(&settings);
    // The window's connect and store go through the same data module and data folder the start-up
    // uses.
    manageDB.setConnectDataModule([this](const DatabaseSettings& s) {
        return dataModule.connect(s.location, s.user, s.password);
    });
    manageDB.setStoreConfiguration([this](const DatabaseSettings& s) {
        return storeDatabaseConfiguration(main.dataFolder(), s);
    });
    // The login offers the same database window.
    login.setConfigureDatabase([this] { manageDB.exec(); });
    about.setVersion(main.options().version);
    wireOrderNumbering();
    wireOrderList();
    wireDictionaries();
    wireContractors();
    wireEmployees();
    wireServices();
    wireOrderEditor();
    wireOrderPositions();
    wireOrderDeadlines();
    wireUsers();
    wireOptions();
    wireGridLayouts();
    wireCsvExport();
    wireReports();
    wireReminders();
    wireSummaries();
}

// Lists are addressed by static_cast<int>(list) in main.services().lists; each export lambda keeps
// the grid pointer, so the grid must live as long as the hook.
void ProgramWindows::wireCsvExport() {
    // Each list suggests the caption of the page that holds it as the sheet's name.
    const std::pair<MainList, const char*> mainLists[] = {{MainList::Orders, "zleceniaTab"},
                                                          {MainList::Deadlines, "terminarzTab"},
                                                          {MainList::Services, "uslugiTab"},
                                                          {MainList::Employees, "osobowa"},
                                                          {MainList::Contractors, "Firmy"}};
    for (const auto& [list, name] : mainLists) {
        QTableView* grid = main.grid(list);
        const QString suggested = QString::fromLatin1(name);
        main.services().lists[static_cast<int>(list)].exportCsv = [grid, suggested] {
            exportListToCsv(*grid, suggested);
        };
    }
    const std::pair<ListTabOperations*, TfZlecenia::ListTab> tabs[] = {
        {positionOperations.get(), TfZlecenia::ListTab::Positions},
        {deadlineOperations.get(), TfZlecenia::ListTab::Deadlines},
        {historyOperations.get(), TfZlecenia::ListTab::History}};
    const char* const tabNames[] = {"Pozycje zlecenia", "Terminy", "Historia"};
    // tabs and tabNames pair up by index, three of each.
    for (int n = 0; n < 3; ++n) {
        QTableView* grid = zlecenia.listTab(tabs[n].second).grid;
        const QString suggested = QString::fromUtf8(tabNames[n]);
        tabs[n].first->setExportCsv([grid, suggested] { exportListToCsv(*grid, suggested); });
    }
}

void ProgramWindows::wireReports() {
    // The catalogue is built on the reports page, the rights and the data folder, and takes today
    // from the main window.
    reportCatalogue = std::make_unique<ReportCatalogue>(dataModule, raporty, *main.reportsPage(),
                                                        main.rights(), main.dataFolder());
    reportCatalogue->setClock([this] { return main.today(); });
    // A cancelled choice gives nullopt; otherwise the prompt's chosen key.
    reportCatalogue->chooseContractor = [this](qint64 current) -> std::optional<qint64> {
        if (!kontrahenciPrompt.choose(current)) return std::nullopt;
        return kontrahenciPrompt.resultKey();
    };
    MainWindowServices& services = main.services();
    services.refreshReportLookups = [this] { reportCatalogue->refresh(); };
    services.resetReportControls = [this] { reportCatalogue->reset(); };
    raporty.commonValues().issueDate = [this] { return reportCatalogue->issueDate(); };
    // Follows the catalogue's creation; the order print calls into it.
    wireRecordPrintouts();
}

// Each print loads the current record into its editing window first and prints only when that load
// succeeds; subject and text come from the record kind and that window.
void ProgramWindows::wireRecordPrintouts() {
    const auto print = [this](PrintedRecord record, const QWidget& window) {
        raporty.printRecord(printoutSubject(record), printoutText(record, window));
    };
    auto& lists = main.services().lists;
    // Orders print through the report catalogue instead of a single window.
    lists[static_cast<int>(MainList::Orders)].print = [this] {
        reportCatalogue->printCurrentOrder();
    };
    lists[static_cast<int>(MainList::Services)].print = [this, print] {
        if (serviceList->loadCurrent()) print(PrintedRecord::Service, uslugi);
    };
    lists[static_cast<int>(MainList::Deadlines)].print = [this, print] {
        if (deadlineList->loadCurrent()) print(PrintedRecord::Deadline, terminy);
    };
    lists[static_cast<int>(MainList::Employees)].print = [this, print] {
        if (employeeList->loadCurrent()) print(PrintedRecord::Employee, osobowa);
    };
    lists[static_cast<int>(MainList::Contractors)].print = [this, print] {
        if (contractorList->loadCurrent()) print(PrintedRecord::Contractor, firma);
    };
    positionOperations->setPrint([this, print] {
        if (positionOperations->LoadIntoWindow()) print(PrintedRecord::Position, pozycje);
    });
    deadlineOperations->setPrint([this, print] {
        if (deadlineOperations->LoadIntoWindow()) print(PrintedRecord::Deadline, terminy);
    });
    historyOperations->setPrint([this, print] {
        if (historyOperations->LoadIntoWindow()) print(PrintedRecord::HistoryEntry, historia);
    });
}

void ProgramWindows::wireSummaries() {
    // The order summary takes today from the main window, sits in its summary panel and is
    // refreshed through refreshOrderSummary, which SBStartClick calls.
    orderSummary.setClock([this] { return main.today(); });
    main.setSummaryLines(&orderSummary);
    main.services().refreshOrderSummary = [this] { orderSummary.refresh(); };
    // Pairs each main list with its sums view; each lambda copies its own sums value.
    const std::pair<MainList, TfSumy::List> lists[] = {
        {MainList::Employees, TfSumy::List::Employees},
        {MainList::Contractors, TfSumy::List::Contractors},
        {MainList::Deadlines, TfSumy::List::Deadlines},
        {MainList::Services, TfSumy::List::Services},
        {MainList::Orders, TfSumy::List::Orders}};
    for (const auto& [list, sums] : lists)
        main.services().lists[static_cast<int>(list)].sums = [this, sums] { sumy.showSums(sums); };
}

void ProgramWindows::wireReminders() {
    MainWindowServices& services = main.services();
    sprawdzenieDat.setRights(&main.rights());
    sprawdzenieDat.setClock([this] { return main.today(); });
    // announceEmpty is passed straight on; the first paint passes false.
    services.checkDeadlines = [this](bool announceEmpty) {
        sprawdzenieDat.CheckTerms(announceEmpty);
    };
    sprawdzenieDat.deactivateDeadlines = [this] { main.services().bulkDeactivateDeadlines(); };

    services.resetScratchPad = [this](const QStringList& lines) { fiszka.reset(lines); };
    services.showScratchPad = [this] { fiszka.showPad(); };

    services.loadNotes = [this] { notes.load(dataModule); };
    // Gives slots 1 to NoteStore::kSlotCount in order, each with its number, text and date, for
    // notesDueAtStart to filter.
    services.notes = [this] {
        std::vector<NoteSlot> stored;
        for (int n = 1; n <= NoteStore::kSlotCount; ++n)
            stored.push_back({n, notes.slot(n).text, notes.slot(n).date});
        return stored;
    };
    services.showNote = [this](const NoteSlot& note) { showNotatka.showNote(note.number); };
    services.editNotes = [this] { notatki.editNotes(); };

    const QString programFolder = QCoreApplication::applicationDirPath();
    // Runs before readTips, which reads the tips file from the data folder.
    installDefaultTips(programFolder, main.dataFolder());
    poradaDnia.setTips(readTips(main.dataFolder() + QLatin1Char('/') + kTipsFileName));
    services.showTipOfTheDay = [this](bool dontShowAgain) {
        return poradaDnia.showTip(dontShowAgain);
    };
}

void ProgramWindows::wireGridLayouts() {
    MainWindowServices& services = main.services();
    // The start-up calls this before the options are loaded.
    services.registerGrids = [this] { registerGrids(); };
    services.saveGridLayouts = [this] { gridStorage.save(); };
    services.restoreDefaultWidths = [this] { gridStorage.restoreDefaults(); };
}

// Each grid is added under a layout name, and load runs once all are added. An order tab's name is
// the grid's object name followed by the order window's name without its first character, so
// window "Xabc" and grid "g" give "gabc".
void ProgramWindows::registerGrids() {
    gridStorage.addDataGrid(kontrahenciPrompt.grid(), TfKontrahenciPrompt::kGridLayoutName);
    gridStorage.addDataGrid(userzy.grid(), TfUserzy::kGridLayoutName);
    for (const TfZlecenia::ListTab tab :
         {TfZlecenia::ListTab::Positions, TfZlecenia::ListTab::Deadlines,
          TfZlecenia::ListTab::History}) {
        QTableView* grid = zlecenia.listTab(tab).grid;
        gridStorage.addDataGrid(grid, grid->objectName() + zlecenia.objectName().mid(1));
    }
    for (const MainList list : {MainList::Employees, MainList::Contractors, MainList::Services,
                                MainList::Orders, MainList::Deadlines})
        gridStorage.addDataGrid(main.grid(list), main.grid(list)->objectName());
    gridStorage.load();
}

// Reads one saved layout from the options file's grid section; a missing key gives the empty
// default passed here.
QString ProgramWindows::readGridLayout(const QString& key) {
    return IniFile(optionsFilePath(main.dataFolder()))
        .readString(TVXGridStorage::kSection, key, QString());
}

// Writes all given key and value pairs into the same section and passes on the result.
bool ProgramWindows::writeGridLayouts(const QList<std::pair<QString, QString>>& values) {
    IniFile options(optionsFilePath(main.dataFolder()));
    return options.writeStrings(TVXGridStorage::kSection, values);
}

void ProgramWindows::wireOptions() {
    opcje.setRights(&main.rights());
    // Options go to the data folder's options file, with whether the main window is being
    // destroyed.
    opcje.writeOptions = [this](const TconfigPP& options) {
        return saveOptions(options, optionsFilePath(main.dataFolder()), false, main.destroying());
    };
    // runDatabaseAction wraps the load with kNumberingLoadErrorCode as its code, and its optional
    // is returned as it is.
    opcje.loadNumbering = [this]() -> std::optional<NumberingFields> {
        return runDatabaseAction({.code = kNumberingLoadErrorCode},
                                 [this] { return loadNumberingFields(autoNumber); });
    };
    opcje.saveNumbering = [this](const NumberingFields& fields,
                                 const std::function<void(int)>& showStoredCounter) {
        return saveNumberingFields(autoNumber, fields, showStoredCounter);
    };
    main.services().showOptions = [this] {
        opcje.showOptions();
        main.SBStartClick();
    };
}

void ProgramWindows::wireUsers() {
    // Rights are reloaded for the logged-in user before the users window opens, and again when it
    // closes.
    main.services().manageUsers = [this] {
        const QString name = login.loggedInUser().name;
        main.reloadRights(name);
        userzy.manage(name);
        userWindowClosed();
    };
}

// Refreshes the logged-in user after the users window: rights reloaded, the stored description
// taken when the database has one, the start page shown and the rights applied to the main window.
void ProgramWindows::userWindowClosed() {
    LoggedInUser user = login.loggedInUser();
    main.reloadRights(user.name);
    UserOperations operations(dataModule);
    if (const std::optional<QString> description = operations.description(user.name))
        user.description = *description;
    main.showUser(user);
    main.SBStartClick();
    main.applyRights();
}

void ProgramWindows::wireOrderEditor() {
    zlecenia.setRights(&main.rights());
    zlecenia.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    // Both contractor callbacks give nullopt when the user backs out, else the chosen or added
    // key.
    zlecenia.setContractorChooser([this](qint64 current) -> std::optional<qint64> {
        if (!kontrahenciPrompt.choose(current)) return std::nullopt;
        return kontrahenciPrompt.resultKey();
    });
    zlecenia.setContractorAdder([this]() -> std::optional<qint64> {
        if (!contractorList->addContractor()) return std::nullopt;
        return contractorList->addedKey();
    });
    zlecenia.setContractorPreview([this](qint64) { contractorList->previewContractor(); });
    orderOperations =
        std::make_unique<OrderOperations>(dataModule, zlecenia, autoNumber, main.options());
    // Orders ask the main window whether copy mode is on at the moment they need it.
    orderOperations->setTakeCopyMode([this] { return main.takeCopyMode(); });
    // fillCommands puts the list's own actions into its slot of main.services().lists.
    orderOperations->fillCommands(main.services().lists[static_cast<int>(MainList::Orders)]);
}

void ProgramWindows::wireOrderPositions() {
    pozycje.setRights(&main.rights());
    pozycje.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    positionOperations =
        std::make_unique<PositionOperations>(dataModule, zlecenia, pozycje, main.options());
}

void ProgramWindows::wireOrderDeadlines() {
    terminy.setRights(&main.rights());
    terminy.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    historia.setRights(&main.rights());
    historia.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    deadlineOperations =
        std::make_unique<DeadlineOperations>(dataModule, zlecenia, terminy, main.options());
    historyOperations =
        std::make_unique<HistoryOperations>(dataModule, zlecenia, historia, main.options());
    // The deadline list can open the order a deadline belongs to, by idzlecenia, through
    // orderOperations.
    deadlineList = std::make_unique<DeadlineList>(
        dataModule, *main.grid(MainList::Deadlines), *main.model(MainList::Deadlines),
        main.options(), &main.rights(), terminy,
        [this](qint64 idzlecenia) { orderOperations->PreviewOrder(idzlecenia); }, &main);
    deadlineList->fillCommands(main.services().lists[static_cast<int>(MainList::Deadlines)]);
}

void ProgramWindows::wireContractors() {
    firma.setRights(&main.rights());
    firma.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    contractorList = std::make_unique<ContractorList>(
        dataModule, *main.grid(MainList::Contractors), *main.model(MainList::Contractors),
        main.options(), &main.rights(), firma, &main, [this] { return main.takeCopyMode(); });
    contractorList->fillCommands(main.services().lists[static_cast<int>(MainList::Contractors)]);
    main.services().editOwnCompany = [this] { contractorList->editOwnCompany(); };
}

void ProgramWindows::wireEmployees() {
    employeeList = std::make_unique<EmployeeList>(
        dataModule, *main.grid(MainList::Employees), *main.model(MainList::Employees),
        main.options(), &main.rights(), osobowa, &main, [this] { return main.takeCopyMode(); });
    employeeList->fillCommands(main.services().lists[static_cast<int>(MainList::Employees)]);
    // The employees just imported are what the user wants to see next.
    main.services().importEmployees = [this] {
        importPracownik.exec();
        // SBSlownikiClick runs first so the dictionaries mark and page are set before the
        // employees list opens.
        main.SBSlownikiClick();
        main.SBOsobowaClick();
    };
}

void ProgramWindows::wireServices() {
    uslugi.setRights(&main.rights());
    uslugi.setDictionaryEditor(
        [this](const QString& code) { return biblioteka.editDictionary(code); });
    serviceList = std::make_unique<ServiceList>(
        dataModule, *main.grid(MainList::Services), *main.model(MainList::Services), main.options(),
        &main.rights(), uslugi, &main, [this] { return main.takeCopyMode(); });
    serviceList->fillCommands(main.services().lists[static_cast<int>(MainList::Services)]);
}

void ProgramWindows::wireDictionaries() {
    biblioteka.setRights(&main.rights());
    biblioteka.setOptions(&main.options());
    main.services().showDictionaries = [this] { biblioteka.showLibrary(); };
}

void ProgramWindows::wireOrderList() {
    orderList = std::make_unique<OrderList>(dataModule, *main.grid(MainList::Orders),
                                            *main.model(MainList::Orders), main.options(),
                                            main.utilities(), &main);
    orderList->setClock([this] { return main.today(); });
    main.setPageHeader(MainList::Orders, orderList->filterBar());
    main.services().applyDateRange = [this](int from, int to) {
        setDateRangeFragments(dataModule, from, to);
    };
    orderList->fillCommands(main.services().lists[static_cast<int>(MainList::Orders)]);
}

// Both hooks capture autoNumber by reference; it is a member, so they stay valid while this object
// lives.
void ProgramWindows::wireOrderNumbering() {
    TAutoNumber& numbering = autoNumber;
    numbering.setDataModule(&dataModule);
    MainWindowServices& services = main.services();
    // A database that cannot answer now asks nothing: the counter goes on as it is, and
    // the next start asks again.
    services.orderNumberResetDue = [&numbering] {
        return runDatabaseAction({.code = kResetCheckErrorCode},
                                 [&numbering] { return numbering.IsResetDue(); })
            .value_or(false);
    };
    // Whatever runDatabaseAction returns here is dropped.
    services.resetOrderNumber = [&numbering] {
        runDatabaseAction({.code = kResetErrorCode}, [&numbering] { numbering.ResetCounter(); });
    };
}
