#pragma once

#include <gtest/gtest.h>

#include "freshdatabase.h"

// A test against the Firebird server that ctest starts around the server tests. Run by
// hand without that server, such a test is skipped rather than failed.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (ServerDatabase::serverHost().isEmpty())
            GTEST_SKIP() << "no Firebird server: run through ctest, which starts one";
    }
};
