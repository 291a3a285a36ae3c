/*
 * Checks that after a login each gated button and menu entry of the main window is enabled just
 * when the user's rights allow it. Each parameter case adds a user holding a list of right
 * numbers, logs in as that user and looks the controls up by object name, trying a menu action
 * first and a widget otherwise. The rights are applied while every unbuilt command is overridden
 * to built, so only the rights decide. A last test logs in as the administrator and then applies
 * another user's rights in the same window.
 */
#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include "mainmenu.h"
#include "mainwindowtest.h"
#include "qtprinters.h"
#include "unbuiltcommands.h"

namespace {

// The buttons and menu entries that a right enables after the login.
struct GateCase {
    // Becomes the test's name suffix, so it must stay a valid test identifier made of letters,
    // digits and underscores.
    const char* name;
    QList<int> rights;
    // Controls listed in neither list are not checked by that case.
    QStringList enabled;
    QStringList disabled;
};

class RightsApplied : public MainWindowTest, public ::testing::WithParamInterface<GateCase> {
protected:
    // The rights as they gate each entry once its feature is built; what is not built yet
    // is off whatever the rights (unbuilt_commands_test.cpp).
    UnbuiltCommandsOverride everythingBuilt;

    // A name matching neither an action nor a widget records a failure and returns false, so a
    // misspelt name in the disabled list still fails the test.
    bool enabled(const QString& name) {
        if (auto* action = main().findChild<QAction*>(name)) return action->isEnabled();
        if (auto* widget = main().findChild<QWidget*>(name)) return widget->isEnabled();
        ADD_FAILURE() << "no control " << name.toStdString();
        return false;
    }
};

TEST_P(RightsApplied, EnableOnlyWhatTheUserMayUse) {
    const GateCase& c = GetParam();
    addUser(QStringLiteral("jan"), c.rights);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    for (const QString& name : c.enabled) EXPECT_TRUE(enabled(name)) << name.toStdString();
    for (const QString& name : c.disabled) EXPECT_FALSE(enabled(name)) << name.toStdString();
}

const QStringList kAllGated{"menuUzytkownicy",
                            "menuHurtoweUsuwanie",
                            "SBZlecenia",
                            "menuZlecenia",
                            "SBUslugi",
                            "menuUslugi",
                            "SBTerminarz",
                            "menuTerminarz",
                            "menuHurtowaDeaktywacja",
                            "SBRaporty",
                            "menuRaportyEntry",
                            "SBOsobowa",
                            "menuPracownicy",
                            "menuImportPracownikow",
                            "SBFirms",
                            "menuKontrahenci",
                            "SBDaneFirmy",
                            "menuDaneFirmy",
                            "SBBiblioteka",
                            "menuBiblioteka",
                            "menuNotatnik",
                            "menuCheckTerms"};
// On whatever the rights; the case with no rights checks these on and every gated control off.
const QStringList kAlwaysEnabled{"menuOpcje", "tool15",    "SBStart",    "SBSlowniki",
                                 "SBFiszka",  "menuStart", "menuFiszka", "menuPoradaDnia"};

// The employee cases show a control needing two rights: right 9 alone enables the employee list
// but not the import, right 10 alone enables neither, and 9 with 10 enables the import.
INSTANTIATE_TEST_SUITE_P(
    Gates, RightsApplied,
    ::testing::Values(
        GateCase{"NoRights", {}, kAlwaysEnabled, kAllGated},
        GateCase{"Administration", {0}, {"menuUzytkownicy", "menuHurtoweUsuwanie"}, {}},
        GateCase{"OrdersRead", {1}, {"SBZlecenia", "menuZlecenia"}, {"SBUslugi"}},
        GateCase{"ServicesRead", {3}, {"SBUslugi", "menuUslugi"}, {"SBZlecenia"}},
        GateCase{
            "DeadlinesRead", {5}, {"SBTerminarz", "menuTerminarz"}, {"menuHurtowaDeaktywacja"}},
        GateCase{"DeadlinesWrite", {6}, {"menuHurtowaDeaktywacja"}, {"SBTerminarz"}},
        GateCase{"Reports", {15}, {"SBRaporty", "menuRaportyEntry"}, {}},
        GateCase{
            "EmployeesReadOnly", {9}, {"SBOsobowa", "menuPracownicy"}, {"menuImportPracownikow"}},
        GateCase{"EmployeesWriteOnly", {10}, {}, {"SBOsobowa", "menuImportPracownikow"}},
        GateCase{"EmployeesReadWrite", {9, 10}, {"menuImportPracownikow"}, {}},
        GateCase{"Contractors", {11}, {"SBFirms", "menuKontrahenci"}, {"SBDaneFirmy"}},
        GateCase{"OwnCompany", {14}, {"SBDaneFirmy", "menuDaneFirmy"}, {"SBFirms"}},
        GateCase{"Library", {7}, {"SBBiblioteka", "menuBiblioteka"}, {}},
        GateCase{"Notes", {18}, {"menuNotatnik"}, {"menuCheckTerms"}},
        GateCase{"DeadlineChecks", {17}, {"menuCheckTerms"}, {"menuNotatnik"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AdminHasEveryEntryAndAnotherLoginAppliesItsOwnRights) {
    UnbuiltCommandsOverride everythingBuilt;
    ASSERT_TRUE(startAs());
    for (const QString& name : kAllGated) {
        auto* action = main().findChild<QAction*>(name);
        auto* widget = main().findChild<QWidget*>(name);
        EXPECT_TRUE(action ? action->isEnabled() : widget->isEnabled()) << name.toStdString();
    }

    addUser(QStringLiteral("jan"), {3});
    // Reloads another user's rights and then applies them; with only right 3 the services button
    // turns on and the orders button off, as in the ServicesRead case.
    main().reloadRights(QStringLiteral("jan"));
    main().applyRights();
    EXPECT_FALSE(main().findChild<QWidget*>("SBZlecenia")->isEnabled());
    EXPECT_TRUE(main().findChild<QWidget*>("SBUslugi")->isEnabled());
}

}  // namespace
