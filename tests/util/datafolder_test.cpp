/*
 * Checks that the data folder is the folder named by an environment variable followed by a
 * sub-path, and that each object keeps the folder it first computed. The fixture points the
 * variable at one temporary folder and restores or removes it afterwards; the second folder serves
 * as a later change.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "tvxutilities.h"

namespace {

// Points the common application-data folder at a temporary folder and puts the
// environment back as it was, so other tests in this program see no trace.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_first.isValid());
        ASSERT_TRUE(m_second.isValid());
        // Whether the variable was set is saved apart from its value, because an unset variable is
        // removed again rather than restored as empty.
        m_wasSet = qEnvironmentVariableIsSet(kVariable);
        m_previous = qgetenv(kVariable);
        qputenv(kVariable, m_first.path().toLocal8Bit());
    }
    void TearDown() override {
        if (m_wasSet)
            qputenv(kVariable, m_previous);
        else
            qunsetenv(kVariable);
    }

    static constexpr const char* kVariable = "QUILVANE_COMMON_APPDATA";
    QTemporaryDir m_first;
    QTemporaryDir m_second;
    bool m_wasSet = false;
    QByteArray m_previous;
};

TEST_F(DataFolderTest, IsTheCommonFolderFollowedByTheSubPath) {
    TVXUtilities util(u'-');
    util.SetDataSubPath("/Tervalis/Quilvane");
    EXPECT_EQ(util.DataFolder(), m_first.path() + "/Tervalis/Quilvane");
}

TEST_F(DataFolderTest, IsKeptForTheRunOnceAsked) {
    TVXUtilities util(u'-');
    util.SetDataSubPath("/Tervalis/Quilvane");
    const QString first = util.DataFolder();
    // After the variable changes, util still returns its first folder, while a new object reads
    // the new value.
    qputenv(kVariable, m_second.path().toLocal8Bit());
    EXPECT_EQ(util.DataFolder(), first);

    TVXUtilities later(u'-');
    later.SetDataSubPath("/Tervalis/Quilvane");
    EXPECT_EQ(later.DataFolder(), m_second.path() + "/Tervalis/Quilvane");
}

}  // namespace
