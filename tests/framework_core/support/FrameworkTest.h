#pragma once
// A fresh engine and an empty request registry per test, the log captured, and a record of
// what ran in which order ("trace"), which test stages, handlers and services append to.

#include <string>
#include <vector>

#include "framework/core/request/Interface.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace framework_test {

std::vector<std::string>& Trace();

class FrameworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Interface::Clear();
        Trace().clear();
    }
    void TearDown() override {
        Interface::Clear();
        EngineTest::TearDown();
    }

    testing_support::LogCapture log;
};

}  // namespace framework_test
