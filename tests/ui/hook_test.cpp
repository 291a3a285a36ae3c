// A hook between two parts of the program: what it does set, and what an unset one does.
#include <gtest/gtest.h>

#include <vector>

#include "hook.h"
#include "qtprinters.h"
#include "wiringfaults.h"

namespace {

TEST(Hook, CalledUnsetItReportsItsNameAndGivesAnEmptyAnswer) {
    Hook<void()> command{"Lists::print"};
    Hook<bool(bool)> question{"Tips::show"};
    Hook<std::vector<int>()> rows{"Notes::rows"};

    WiringFaultRecorder faults;
    command();
    EXPECT_FALSE(question(true));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(faults.take(), (QStringList{"Lists::print", "Tips::show", "Notes::rows"}));
}

TEST(Hook, SetItPassesTheArgumentsAndTheAnswerAndReportsNothing) {
    Hook<int(int, const QString&)> hook{"Any::hook"};
    QString seen;
    hook = [&seen](int n, const QString& text) {
        seen = text;
        return n * 2;
    };
    WiringFaultRecorder faults;
    EXPECT_EQ(hook(21, QStringLiteral("tekst")), 42);
    EXPECT_EQ(seen, QStringLiteral("tekst"));

    // A copy of a set hook is set as well, as the lists' commands are copied.
    const Hook<int(int, const QString&)> copy = hook;
    EXPECT_EQ(copy(1, QString()), 2);
    EXPECT_TRUE(faults.take().isEmpty());
}

}  // namespace
