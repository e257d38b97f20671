#pragma once
// A scratch resource root holding the first section's level folder, set as the application's
// root for the test and let go after it: the ground of the level store's tests.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "tests/support/ScratchFolder.h"

namespace testing_support {

class LevelRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = ScratchFolder("level_root") / "assets";
        std::filesystem::create_directories(root_ / "Maps/main/s1");
        engine::Application::SetPaths(root_, {});
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Application::SetPaths({}, {});
    }

    std::filesystem::path root_;
};

}  // namespace testing_support
