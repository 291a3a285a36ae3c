/*
 * Checks that platform::commonAppDataFolder returns QUILVANE_COMMON_APPDATA with a trailing slash
 * dropped, and falls back to the desktop's generic data location when the variable is empty or
 * unset.
 */
#include "commonappdata.h"
#include "scopedenvironment.h"

#include <gtest/gtest.h>
#include <QStandardPaths>
#include <optional>

namespace {

struct FolderCase {
    const char* what;
    std::optional<QByteArray> variable;  // nullopt: not set at all
    QString expected;                    // empty: the desktop's shared data location
};

TEST(CommonAppDataFolder, FollowsTheVariableAndFallsBackToTheDesktopLocation) {
    const FolderCase cases[] = {
        {"variable set", QByteArray("/srv/quilvane"), QStringLiteral("/srv/quilvane")},
        {"trailing slash dropped", QByteArray("/srv/quilvane/"), QStringLiteral("/srv/quilvane")},
        {"empty variable means unset", QByteArray(""), {}},
        {"variable unset", std::nullopt, {}},
    };
    const QString desktopLocation =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty fallback would make the empty expectations meaningless, so the desktop location
    // must exist.
    ASSERT_FALSE(desktopLocation.isEmpty());
    for (const FolderCase& c : cases) {
        const ScopedEnvironment environment =
            c.variable ? ScopedEnvironment("QUILVANE_COMMON_APPDATA", *c.variable)
                       : ScopedEnvironment("QUILVANE_COMMON_APPDATA");
        const QString expected = c.expected.isEmpty() ? desktopLocation : c.expected;
        EXPECT_EQ(platform::commonAppDataFolder(), expected) << c.what;
        // No result may end in a slash, the fallback included.
        EXPECT_FALSE(platform::commonAppDataFolder().endsWith(QLatin1Char('/'))) << c.what;
    }
}

}  // namespace
