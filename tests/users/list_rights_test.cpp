/*
 * Checks that a user's right codes decide which commands a window offers. ListRights creates user
 * jan with the codes, starts the program as jan, opens a list through its menu action and looks up
 * every named command as an action or a push button, expecting it enabled or disabled.
 * FunctionRights uses the same start to check the summary panel's visibility and the bar and popup
 * commands of the TfBiblioteka window.
 */
#include <QAction>
#include <QPushButton>

#include "tfbiblioteka.h"
#include "unbuiltcommands.h"
#include "userstest.h"

namespace {

// What a user holding only these rights may do on a list: the page's menu entry opens
// it, and the editing bar and the list's popup offer what the write right allows.
struct ListGate {
    const char* name;
    QList<int> rights;
    const char* opener;
    QStringList enabled;
    QStringList disabled;
};

// kLooking lists commands every case expects enabled. kChanging lists the bar and popup commands a
// write right should enable, and kChangingOnly and kAddingAndCopying split it into two halves for
// the deadlines list.
const QStringList kLooking{"SBPodglad", "SBSzukaj", "popupPodglad", "popupSzukaj"};
const QStringList kChanging{"SBDodaj",    "SBEdytuj",    "SBUsun",    "SBKopiuj",
                            "popupDodaj", "popupEdytuj", "popupUsun", "popupKopiuj"};
const QStringList kChangingOnly{"SBEdytuj", "SBUsun", "popupEdytuj", "popupUsun"};
const QStringList kAddingAndCopying{"SBDodaj", "SBKopiuj", "popupDodaj", "popupKopiuj"};

class ListRights : public UsersTest, public ::testing::WithParamInterface<ListGate> {
protected:
    // Every command as the rights leave it once its feature is built.
    UnbuiltCommandsOverride everythingBuilt;
};

TEST_P(ListRights, TheWriteRightAloneOffersChanges) {
    const ListGate& c = GetParam();
    addUser(QStringLiteral("jan"), c.rights);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    // The list is opened through its menu action, so its page sets its commands from the rights
    // before they are checked.
    main().findChild<QAction*>(QString::fromLatin1(c.opener))->trigger();
    // A name is looked up as an action first and as a push button otherwise, since the lists mix
    // bar and popup names.
    const auto enabled = [this](const QString& name) {
        if (auto* action = main().findChild<QAction*>(name)) return action->isEnabled();
        return main().findChild<QPushButton*>(name)->isEnabled();
    };
    for (const QString& name : c.enabled) EXPECT_TRUE(enabled(name)) << name.toStdString();
    for (const QString& name : c.disabled) EXPECT_FALSE(enabled(name)) << name.toStdString();
}

// Each Write case holds its Read case's code plus one more. Every Read case expects all changing
// commands disabled, and every Write case except deadlines expects all of them enabled.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListRights,
    ::testing::Values(
        ListGate{"OrdersRead", {1}, "menuZlecenia", kLooking, kChanging},
        ListGate{"OrdersWrite", {1, 2}, "menuZlecenia", kLooking + kChanging, {}},
        ListGate{"ServicesRead", {3}, "menuUslugi", kLooking, kChanging},
        ListGate{"ServicesWrite", {3, 4}, "menuUslugi", kLooking + kChanging, {}},
        ListGate{"DeadlinesRead", {5}, "menuTerminarz", kLooking, kChanging},
        // Deadlines are added only from their order.
        ListGate{
            "DeadlinesWrite", {5, 6}, "menuTerminarz", kLooking + kChangingOnly, kAddingAndCopying},
        ListGate{"EmployeesRead", {9}, "menuPracownicy", kLooking, kChanging},
        ListGate{"EmployeesWrite", {9, 10}, "menuPracownicy", kLooking + kChanging, {}},
        ListGate{"ContractorsRead", {11}, "menuKontrahenci", kLooking, kChanging},
        ListGate{"ContractorsWrite", {11, 12}, "menuKontrahenci", kLooking + kChanging, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowGate {
    const char* name;
    QList<int> rights;
    bool dictionaryWrite;
    bool summary;
};

class FunctionRights : public UsersTest, public ::testing::WithParamInterface<WindowGate> {};

// The summary panel is hidden exactly when the summary flag is false. In the window opened by
// withWindow, all four bar buttons and all four popup actions are enabled exactly when
// dictionaryWrite is set.
TEST_P(FunctionRights, TheDictionaryCommandsAndTheSummaryFollowTheirRights) {
    const WindowGate& c = GetParam();
    addUser(QStringLiteral("jan"), c.rights);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    EXPECT_EQ(main().findChild<QWidget*>(QStringLiteral("PanelPodsumowanie"))->isHidden(),
              !c.summary);
    withWindow<TfBiblioteka>("menuBiblioteka", [&](TfBiblioteka& window) {
        for (const char* name : {"SBDodaj", "SBEdytuj", "SBUsun", "SBKopiuj"})
            EXPECT_EQ(window.findChild<QPushButton*>(name)->isEnabled(), c.dictionaryWrite) << name;
        for (const char* name : {"popupDodaj", "popupEdytuj", "popupUsun", "popupKopiuj"})
            EXPECT_EQ(window.findChild<QAction*>(name)->isEnabled(), c.dictionaryWrite) << name;
    });
}

// Summary holds LibraryRead's code plus one other and, like LibraryRead, expects the library
// commands disabled.
INSTANTIATE_TEST_SUITE_P(Functions, FunctionRights,
                         ::testing::Values(WindowGate{"LibraryRead", {7}, false, false},
                                           WindowGate{"LibraryWrite", {7, 8}, true, false},
                                           WindowGate{"Summary", {7, 13}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
