#include "tfmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "applicationend.h"
#include "databaseconfiguration.h"
#include "datasettablemodel.h"
#include "datasetview.h"
#include "editingbar.h"
#include "errorlog.h"
#include "helpactions.h"
#include "loggedinuser.h"
#include "mainmenu.h"
#include "messages.h"
#include "optionsfile.h"
#include "shell.h"
#include "tmydatabase.h"

TfMain::TfMain(const QStringList& arguments, const QString& lockFolder, QWidget* parent)
    : QMainWindow(parent) {
    m_utilities.SetDataSubPath(QStringLiteral("/Tervalis/Quilvane"));
    // Held for the whole run: the name exists as long as this copy runs.
    m_instance = claimSingleInstance(arguments, lockFolder);
    errorlog::setDataFolder(m_utilities.DataFolder());
    buildWindow();
    connectCommands();
    connectDateRange();
    disableUnbuiltControls();
    // Shown before the start-up, the window is its start page with nothing to edit yet.
    for (QWidget* panel :
         {m_activePanel, m_dateRangePanel, m_summaryPanel, static_cast<QWidget*>(m_editingBar)})
        panel->hide();
    for (QDateEdit* picker : {m_datePickerFrom, m_datePickerTo}) {
        // Not the user's choice: passing through the picker must not apply it.
        const QSignalBlocker quiet(picker);
        picker->setDate(today());
    }
}

TfMain::~TfMain() {
    // From here on the window's size is not the user's: nothing more is written.
    m_destroying = true;
}

void TfMain::setDataModule(TmyDataBase& data) {
    m_data = &data;
    const std::array<TFIBDataSet*, kMainListCount> dataSets = {&data.DBFEmployees, &data.DBFFirms,
                                                               &data.DBFTerminarzGlobalny,
                                                               &data.DBFUslugi, &data.DBFZlecenia};
    for (int n = 0; n < kMainListCount; ++n) {
        m_models[n] = new DataSetTableModel(dataSets[n], m_grids[n]);
        m_grids[n]->setModel(m_models[n]);
        bindToView(*m_models[n], *m_grids[n]);
    }
}

void TfMain::connectCommands() {
    const auto onClick = [this](QAbstractButton* button, void (TfMain::*operation)()) {
        connect(button, &QAbstractButton::clicked, this, operation);
    };
    const auto onTrigger = [this](QAction* action, auto operation) {
        connect(action, &QAction::triggered, this, operation);
    };

    onClick(m_mainButtons[0], &TfMain::SBStartClick);
    onClick(m_mainButtons[1], &TfMain::SBSlownikiClick);
    onClick(m_mainButtons[2], &TfMain::SBZleceniaClick);
    onClick(m_mainButtons[3], &TfMain::SBUslugiClick);
    onClick(m_mainButtons[4], &TfMain::SBTerminarzClick);
    onClick(m_mainButtons[5], &TfMain::SBRaportyClick);
    onClick(m_mainButtons[6], &TfMain::SBFiszkaClick);
    onClick(m_dictionaryButtons[0], &TfMain::SBBibliotekaClick);
    onClick(m_dictionaryButtons[1], &TfMain::SBOsobowaClick);
    onClick(m_dictionaryButtons[2], &TfMain::SBFirmsClick);
    onClick(m_dictionaryButtons[3], &TfMain::SBDaneFirmyClick);

    EditingBar& bar = *m_editingBar;
    onClick(bar.podglad, &TfMain::SBPodgladClick);
    onClick(bar.dodaj, &TfMain::SBDodajClick);
    onClick(bar.edytuj, &TfMain::SBEdytujClick);
    onClick(bar.usun, &TfMain::SBUsunClick);
    onClick(bar.kopiuj, &TfMain::SBKopiujClick);
    onClick(bar.szukaj, &TfMain::SBSzukajClick);
    onClick(bar.csv, &TfMain::SBCSVClick);
    onClick(bar.drukuj, &TfMain::SBDrukujClick);
    onClick(bar.sumy, &TfMain::SBSumyClick);
    onTrigger(bar.popupPodglad, &TfMain::SBPodgladClick);
    onTrigger(bar.popupDodaj, &TfMain::SBDodajClick);
    onTrigger(bar.popupEdytuj, &TfMain::SBEdytujClick);
    onTrigger(bar.popupUsun, &TfMain::SBUsunClick);
    onTrigger(bar.popupKopiuj, &TfMain::SBKopiujClick);
    onTrigger(bar.popupSzukaj, &TfMain::SBSzukajClick);
    onTrigger(bar.popupDrukuj, &TfMain::SBDrukujClick);
    onTrigger(bar.popupCsv, &TfMain::SBCSVClick);

    for (QTableView* grid : m_grids) {
        grid->addActions(bar.popup->actions());
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
            m_editingBar->popup->popup(grid->viewport()->mapToGlobal(at));
        });
        connect(grid, &QAbstractItemView::doubleClicked, this, &TfMain::SBEdytujClick);
    }

    // The flag lives in the data module, shared by the services and the deadlines, and
    // the order editor's deadlines read it at their next refresh. It follows every change
    // of the box, also one the page switch or the start-up makes; only the user's click
    // reopens the list on screen.
    connect(m_onlyActive, &QCheckBox::toggled, this, [this](bool on) {
        if (m_data) m_data->setOnlyActive(on);
    });
    connect(m_onlyActive, &QCheckBox::clicked, this, [this] {
        if (!m_data) return;
        if (currentList() == MainList::Deadlines)
            m_data->refreshList(ListId::TerminarzGlobalny);
        else if (currentList() == MainList::Services)
            m_data->refreshList(ListId::Uslugi);
    });

    const auto service = [this](Hook<void()> MainWindowServices::*hook) {
        return [this, hook] { (m_services.*hook)(); };
    };
    const MainMenu& menu = *m_menu;
    onTrigger(menu.options, service(&MainWindowServices::showOptions));
    onTrigger(menu.users, service(&MainWindowServices::manageUsers));
    onTrigger(menu.quit, &QWidget::close);
    onTrigger(menu.checkDeadlines, [this] { m_services.checkDeadlines(true); });
    onTrigger(menu.notes, service(&MainWindowServices::editNotes));
    onTrigger(menu.bulkDelete, service(&MainWindowServices::bulkDelete));
    onTrigger(menu.bulkDeactivate, service(&MainWindowServices::bulkDeactivateDeadlines));
    onTrigger(menu.importEmployees, service(&MainWindowServices::importEmployees));
    onTrigger(menu.installAddon, service(&MainWindowServices::installAddon));
    for (int n = 0; n < MainMenu::kToolCount; ++n)
        onTrigger(menu.tool[n], [this, n] {
            // Started as the user installed it; what it does is its own affair.
            platform::startDetachedCommandLine(m_options.tools[n].command);
        });

    onTrigger(menu.start, &TfMain::SBStartClick);
    onTrigger(menu.orders, &TfMain::SBZleceniaClick);
    onTrigger(menu.services, &TfMain::SBUslugiClick);
    onTrigger(menu.deadlines, &TfMain::SBTerminarzClick);
    onTrigger(menu.ordersReports, [this] { showReportsSubPage(0); });
    onTrigger(menu.otherReports, [this] { showReportsSubPage(1); });
    onTrigger(menu.extraReports, [this] { showReportsSubPage(2); });
    onTrigger(menu.library, [this] {
        SBSlownikiClick();
        SBBibliotekaClick();
    });
    onTrigger(menu.employees, [this] {
        SBSlownikiClick();
        SBOsobowaClick();
    });
    onTrigger(menu.ownCompany, [this] {
        SBSlownikiClick();
        SBDaneFirmyClick();
    });
    onTrigger(menu.contractors, [this] {
        SBSlownikiClick();
        SBFirmsClick();
    });
    onTrigger(menu.scratchPad, &TfMain::SBFiszkaClick);
    onTrigger(menu.restoreWidths, service(&MainWindowServices::restoreDefaultWidths));

    onTrigger(menu.manual, [] { openManual(QCoreApplication::applicationDirPath()); });
    onTrigger(menu.support, [this] { sendTechnicalSupportMail(m_options.Email); });
    onTrigger(menu.errorLog, [this] {
        openErrorLog(m_databaseSettings.location, QCoreApplication::applicationDirPath());
    });
    onTrigger(menu.tipOfTheDay, [this] {
        m_options.pokazujPoradeDnia = !m_services.showTipOfTheDay(!m_options.pokazujPoradeDnia);
    });
    onTrigger(menu.about, service(&MainWindowServices::showAbout));
}

QString TfMain::statusText(int panel) const {
    return m_statusPanels[panel - 1]->text();
}

void TfMain::showUser(const LoggedInUser& user) {
    m_statusPanels[1]->setText(user.statusText());
}

bool TfMain::event(QEvent* event) {
    // The status bar's third panel shows the hint of the control under the pointer.
    if (event->type() == QEvent::StatusTip) {
        m_statusPanels[2]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // Queued: the start-up opens modal windows, which must not run inside the show.
    if (event->type() == QEvent::Show && m_firstShow) {
        m_firstShow = false;
        QTimer::singleShot(0, this, [this] { m_services.startup(); });
    }
    return QMainWindow::event(event);
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            std::find(m_grids.begin(), m_grids.end(), watched) != m_grids.end()) {
            SBEdytujClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfMain::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The sequence opens modal windows, which must not run inside a paint.
    if (m_startupSucceeded && !m_firstPaintQueued) {
        m_firstPaintQueued = true;
        QTimer::singleShot(0, this, [this] { m_services.firstPaint(); });
    }
}

void TfMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Until the start-up has applied the stored size, the size is not the user's.
    if (m_sizeLock) return;
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        m_options.mainWinWidth = width();
        m_options.mainWinHeight = height();
    }
    saveWindowSize();
}

void TfMain::saveWindowSize() {
    saveOptions(m_options, optionsFilePath(dataFolder()), true, m_destroying);
}

void TfMain::closeEvent(QCloseEvent* event) {
    // A program told to end (a second copy, a failed start) closes without asking.
    if (!applicationEnding() && m_options.pytajPrzedZamknieciem &&
        !ask(QStringLiteral("Pytanie"), QStringLiteral("Czy zakończyć pracę i zamknąć program?"))) {
        event->ignore();
        return;
    }
    QCoreApplication::processEvents();
    if (m_startupSucceeded) {
        saveWindowSize();
        m_services.saveGridLayouts();
    }
    event->accept();
    QCoreApplication::quit();
}

void TfMain::endWithoutQuestion() {
    requestApplicationEnd();
    close();
}

void TfMain::applyStoredSize() {
    if (m_options.mainWinWidth >= 0) resize(m_options.mainWinWidth, m_options.mainWinHeight);
    m_sizeLock = false;
    setWindowTitle(QStringLiteral("Quilvane Norvex ") + m_options.version);
}

void TfMain::showToday() {
    m_statusPanels[0]->setText(m_utilities.DateToText(today()));
}

void TfMain::startupDone() {
    m_startupSucceeded = true;
    // The window was painted behind the start-up's windows; the next paint is the one
    // that runs the first-paint sequence.
    update();
}
