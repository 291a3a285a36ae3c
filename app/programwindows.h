#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "contractorlist.h"
#include "deadlinelist.h"
#include "deadlineoperations.h"
#include "employeelist.h"
#include "historyoperations.h"
#include "lostconnection.h"
#include "notestore.h"
#include "orderlist.h"
#include "orderoperations.h"
#include "ordersummary.h"
#include "positionoperations.h"
#include "programstartup.h"
#include "reportcatalogue.h"
#include "servicelist.h"
#include "tautonumber.h"
#include "tdmraporty.h"
#include "tfabout.h"
#include "tfbiblioteka.h"
#include "tfeditbibliotekaall.h"
#include "tffirma.h"
#include "tffiszka.h"
#include "tfhistoria.h"
#include "tfimportpracownik.h"
#include "tfkontrahenciprompt.h"
#include "tflogin.h"
#include "tfmain.h"
#include "tfmanagedb.h"
#include "tfnotatki.h"
#include "tfopcjeprogramu.h"
#include "tfosobowa.h"
#include "tfporadadnia.h"
#include "tfpozycje.h"
#include "tfshownotatka.h"
#include "tfsprawdzeniedat.h"
#include "tfsumy.h"
#include "tfterminy.h"
#include "tfuseredit.h"
#include "tfuserzy.h"
#include "tfuslugi.h"
#include "tfzlecenia.h"
#include "tinfoform.h"
#include "tmydatabase.h"
#include "tquestionform.h"
#include "tvxgridstorage.h"

// Every window of the program and the data module, created once in this order (the
// order of the members) and kept until the program ends; windows are shown and
// hidden, never made again. The main window comes first and may use none of the
// others while it is being made; wire() then tells the windows about each other.
struct ProgramWindows {
    explicit ProgramWindows(const QStringList& arguments = QCoreApplication::arguments(),
                            const QString& lockFolder = {});
    ~ProgramWindows();

    TfMain main;
    TfManageDB manageDB;
    TquestionForm question;
    TmyDataBase dataModule;
    // A connection found gone is told once, and the next action of the user connects again.
    LostConnection lostConnection{dataModule};
    // Made after the data module, which the dictionary window needs from the start.
    TfEditBibliotekaAll editBiblioteka;
    TfPoradaDnia poradaDnia;
    TfSprawdzenieDat sprawdzenieDat{dataModule, main.options(), main.utilities()};
    TfFiszka fiszka;
    // The user's dated notes for the run, and their two windows.
    NoteStore notes;
    TfNotatki notatki{notes, dataModule, main.options(), main.utilities()};
    TfShowNotatka showNotatka{notes, dataModule, main.options()};
    // The start page's order summary and the sums of the list on screen.
    OrderSummaryPanel orderSummary{dataModule};
    TfSumy sumy{dataModule};
    TfBiblioteka biblioteka{dataModule, editBiblioteka};
    TfKontrahenciPrompt kontrahenciPrompt{dataModule};
    TfFirma firma{dataModule};
    TfUslugi uslugi{dataModule};
    TfOsobowa osobowa;
    TfImportPracownik importPracownik{dataModule};
    TfZlecenia zlecenia{dataModule, main.options(), main.utilities()};
    // Not the order editor's child: the editor's read-only switch must leave it alone.
    TfPozycje pozycje{dataModule, main.options(), main.utilities()};
    // Not the order editor's children either; the deadline list shares the first.
    TfTerminy terminy{dataModule, main.utilities()};
    TfHistoria historia{dataModule, main.utilities()};
    TinfoForm info;
    TfAbout about;
    TfLogin login{dataModule};
    TfUserEdit userEdit;
    TfUserzy userzy{dataModule, userEdit};
    TfOpcjeProgramu opcje{dataModule, main.options()};
    // The order-number generator the order editor and the start-up's reset question use.
    TAutoNumber autoNumber;
    // The report module every printout goes through.
    TDMRaporty raporty{dataModule, main.options()};
    ProgramStartup startup{*this};
    // The column widths of the lists, kept in the options file.
    TVXGridStorage gridStorage{[this](const QString& key) { return readGridLayout(key); },
                               [this](const QList<std::pair<QString, QString>>& values) {
                                   return writeGridLayouts(values);
                               }};

    // The lists' own operations, made once the windows they use exist.
    std::unique_ptr<OrderList> orderList;
    std::unique_ptr<ContractorList> contractorList;
    std::unique_ptr<EmployeeList> employeeList;
    std::unique_ptr<ServiceList> serviceList;
    std::unique_ptr<OrderOperations> orderOperations;
    std::unique_ptr<PositionOperations> positionOperations;
    std::unique_ptr<DeadlineOperations> deadlineOperations;
    std::unique_ptr<HistoryOperations> historyOperations;
    std::unique_ptr<DeadlineList> deadlineList;
    std::unique_ptr<ReportCatalogue> reportCatalogue;

    // The reports of the start-up's look at the order counter and of its reset.
    static constexpr qint64 kResetCheckErrorCode = 141620;
    static constexpr qint64 kResetErrorCode = 141621;
    // The options window's reading of the numbering settings.
    static constexpr qint64 kNumberingLoadErrorCode = 141614;

private:
    void wire();
    void wireOrderNumbering();
    void wireOrderList();
    void wireDictionaries();
    void wireContractors();
    void wireEmployees();
    void wireServices();
    void wireOrderEditor();
    void wireOrderPositions();
    void wireOrderDeadlines();
    void wireUsers();
    void wireOptions();
    void wireGridLayouts();
    // "do CSV" of the main window's lists and of the order editor's tabs.
    void wireCsvExport();
    // The reports page's catalogue.
    void wireReports();
    // "Drukuj" on every list and tab.
    void wireRecordPrintouts();
    void wireReminders();
    void wireSummaries();
    // The lists whose widths are remembered, under their key names.
    void registerGrids();
    QString readGridLayout(const QString& key);
    bool writeGridLayouts(const QList<std::pair<QString, QString>>& values);
    // After the user window: the rights and the description as stored now.
    void userWindowClosed();
};
