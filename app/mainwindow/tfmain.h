#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "databasesettings.h"
#include "listdefinitions.h"
#include "mainwindowservices.h"
#include "singleinstancecheck.h"
#include "tconfigpp.h"
#include "tvxutilities.h"
#include "userrights.h"

class DataSetTableModel;
class DateField;
class MainMenu;
class EditingBar;
class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QWidget;
class ReportsPage;
struct LoggedInUser;
class TmyDataBase;

// The main window "Quilvane Norvex": the left-hand buttons that switch between its
// pages, the lists, one editing bar and one context menu serving every list, the
// menus and the status bar. It runs the program's start-up when the program starts
// and the reminders on its first paint, and it ends the program when closed.
class TfMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kTooltipDuration = 20000;
    static inline const QString kCaption = QStringLiteral("Quilvane Norvex");

    // Creation: the utility object and the claim to be the only copy on this computer
    // ("ENABLEMULTIRUN" as the first argument skips it; lockFolder empty: the system's
    // temporary folder). A refused copy has told the user and is ending.
    explicit TfMain(const QStringList& arguments = QCoreApplication::arguments(),
                    const QString& lockFolder = {}, QWidget* parent = nullptr);
    ~TfMain() override;

    // The data module, made after this window: the lists' models and the commands use it.
    void setDataModule(TmyDataBase& dataModule);
    MainWindowServices& services() { return m_services; }

    TconfigPP& options() { return m_options; }
    TVXUtilities& utilities() { return m_utilities; }
    const UserRights& rights() const { return m_rights; }
    DatabaseSettings& databaseSettings() { return m_databaseSettings; }
    QString dataFolder() { return m_utilities.DataFolder(); }
    bool instanceRefused() const { return m_instance.refused; }
    bool destroying() const { return m_destroying; }

    // Set by "Kopiuj" just before the list's add operation, which takes it.
    bool copyMode() const { return m_copyMode; }
    void setCopyMode(bool on) { m_copyMode = on; }
    bool takeCopyMode() { return std::exchange(m_copyMode, false); }

    // The stored window size, applied by the start-up; from then on a resize is the
    // user's and is written.
    void applyStoredSize();
    // The list controls as a new login finds them: no filters, today in the pickers.
    void resetListControls();
    void showToday();
    // The start-up succeeded: closing writes the size and the layouts, and the first
    // paint runs the services' firstPaint once.
    void startupDone();
    // Ends the program as "Zakończ" does, without the question: the system asked (a
    // session logout, a kill), and nobody is there to answer. Open windows close as
    // cancelled, nothing half typed is saved.
    void endWithoutQuestion();
    // Today's date for the status bar, the date fields and the note reminder.
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }
    QDate today() const { return m_today(); }

    // Page switches of the left-hand buttons and the menu "Widok".
    void SBStartClick();
    void SBZleceniaClick();
    void SBUslugiClick();
    void SBTerminarzClick();
    void SBSlownikiClick();
    void SBOsobowaClick();
    void SBFirmsClick();
    void SBBibliotekaClick();
    void SBDaneFirmyClick();
    void SBRaportyClick();
    void SBFiszkaClick();
    void showReportsSubPage(int index);

    // The editing bar and the context menu, sent to the list on screen.
    void SBDodajClick();
    void SBEdytujClick();
    void SBKopiujClick();
    void SBUsunClick();
    void SBPodgladClick();
    void SBSzukajClick();
    void SBDrukujClick();
    void SBCSVClick();
    void SBSumyClick();

    // Editing commands enabled by the user's rights on the list on screen, except those
    // whose feature is not built for that list.
    void setEditingButtons(bool viewAllowed, bool editAllowed);
    // Enables the buttons and menu entries the user's rights allow, except those whose
    // feature is not built; after every login and after the users window.
    void applyRights();
    void reloadRights(const QString& userName);
    // The sixteen entries of "Dodatki" from the tools table.
    void refreshToolsMenu();
    void showUser(const LoggedInUser& user);

    // A bar of the list's own above its grid (the order list's filters).
    void setPageHeader(MainList list, QWidget* header);
    // The lines of the start page's order summary, below its title.
    void setSummaryLines(QWidget* lines);
    // The date range: both lists' date fragments from the two fields, and the list on
    // screen reopened.
    void applyDateRange();

    // The list on screen, matched as employees, contractors, deadlines, services and
    // goods, orders; none on the other pages.
    std::optional<MainList> currentList() const;
    QTableView* grid(MainList list) const { return m_grids[index(list)]; }
    DataSetTableModel* model(MainList list) const { return m_models[index(list)]; }
    QStackedWidget* pages() const { return m_pages; }
    QWidget* currentPage() const;
    QTabWidget* reportsPages() const { return m_reportsPages; }
    ReportsPage* reportsPage() const { return m_reportsPageWidget; }
    QString statusText(int panel) const;
    const MainMenu& menu() const { return *m_menu; }
    EditingBar& editingBar() const { return *m_editingBar; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static int index(MainList list) { return static_cast<int>(list); }
    void buildWindow();
    QWidget* buildLeftButtons();
    QWidget* buildFilterPanels();
    QWidget* buildPages();
    QWidget* buildDictionariesPage();
    QWidget* buildReportsPage();
    QTableView* buildGrid(MainList list, const QString& name);
    void buildStatusBar();
    void connectCommands();
    // The menu entries and left-hand buttons of features not built yet, whatever the
    // rights say.
    void disableUnbuiltControls();

    void markCurrent(QAbstractButton* button);
    void markCurrentDictionary(QAbstractButton* button);
    // A page with one of the five lists: what the switch shows and which rights apply.
    struct ListPage {
        QWidget* page;
        QWidget* dictionaryPage;  // the inner page on the dictionaries page, else null
        bool activePanel;
        bool dateRange;
        MainList list;
        ListId listId;
        Right readRight;
        Right writeRight;
    };
    void showListPage(const ListPage& page);
    // The dictionaries page with its start text: no list, no editing bar.
    void showDictionariesStart();
    ListCommands* currentCommands();
    void listShown(MainList list);
    void connectDateRange();
    void saveWindowSize();

    // Creation order: the utility object first, then the claim.
    TVXUtilities m_utilities;
    InstanceClaim m_instance;
    TconfigPP m_options;
    DatabaseSettings m_databaseSettings;
    UserRights m_rights;
    MainWindowServices m_services;
    TmyDataBase* m_data = nullptr;

    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    bool m_sizeLock = true;
    bool m_destroying = false;
    bool m_copyMode = false;
    bool m_startupSucceeded = false;
    bool m_firstPaintQueued = false;
    bool m_firstShow = true;

    std::unique_ptr<MainMenu> m_menu;
    EditingBar* m_editingBar = nullptr;
    std::array<QAbstractButton*, 7> m_mainButtons{};
    std::array<QAbstractButton*, 4> m_dictionaryButtons{};
    QStackedWidget* m_pages = nullptr;
    QStackedWidget* m_dictionaryPages = nullptr;
    QTabWidget* m_reportsPages = nullptr;
    ReportsPage* m_reportsPageWidget = nullptr;
    QWidget* m_startPage = nullptr;
    QWidget* m_deadlinesPage = nullptr;
    QWidget* m_dictionariesPage = nullptr;
    QWidget* m_reportsPage = nullptr;
    QWidget* m_servicesPage = nullptr;
    QWidget* m_ordersPage = nullptr;
    QWidget* m_dictionaryStart = nullptr;
    QWidget* m_employeesPage = nullptr;
    QWidget* m_contractorsPage = nullptr;
    QWidget* m_summaryPanel = nullptr;
    QWidget* m_activePanel = nullptr;
    QCheckBox* m_onlyActive = nullptr;
    QWidget* m_dateRangePanel = nullptr;
    DateField* m_dateFrom = nullptr;
    DateField* m_dateTo = nullptr;
    QDateEdit* m_datePickerFrom = nullptr;
    QDateEdit* m_datePickerTo = nullptr;
    std::array<QTableView*, kMainListCount> m_grids{};
    std::array<DataSetTableModel*, kMainListCount> m_models{};
    std::array<QLabel*, 3> m_statusPanels{};
    // "Pozycje zlecenia", "Terminy zlecenia", "Historia zlecenia" of the order details.
    std::array<QCheckBox*, 3> m_reportAttachments{};
};
