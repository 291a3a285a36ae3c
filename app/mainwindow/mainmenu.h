#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus with their captions and shortcuts. The window connects the
// entries to its operations; the rights and the tools table enable and show them.
struct MainMenu {
    static constexpr int kToolCount = 16;

    explicit MainMenu(QMenuBar* bar);

    QMenu* program;
    QAction* options;
    QAction* users;
    QAction* quit;

    QMenu* tools;
    QAction* checkDeadlines;
    QAction* notes;
    QAction* bulkDelete;
    QAction* bulkDeactivate;
    QAction* importEmployees;

    QMenu* addons;
    QAction* installAddon;
    std::array<QAction*, kToolCount> tool;

    QMenu* view;
    QAction* start;
    QAction* orders;
    QAction* services;
    QAction* deadlines;
    QMenu* reports;
    QAction* ordersReports;
    QAction* otherReports;
    QAction* extraReports;
    QMenu* dictionaries;
    QAction* library;
    QAction* employees;
    QAction* ownCompany;
    QAction* contractors;
    QAction* scratchPad;
    QAction* restoreWidths;

    QMenu* help;
    QAction* manual;
    QAction* support;
    QAction* errorLog;
    QAction* tipOfTheDay;
    QAction* about;
};
