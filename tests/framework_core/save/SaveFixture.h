#pragma once
// A fresh preference store per test in its own folder, the local clock on UTC at a fixed time
// for the names of kept-aside copies, and a captured log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/save/GameSaveContainer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace save_testing {

// 2026-03-04 05:06:07 UTC
inline std::chrono::system_clock::time_point FixedNow() {
    using namespace std::chrono;
    return sys_days{year{2026} / 3 / 4} + hours{5} + minutes{6} + seconds{7};
}

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::ScratchFolder("save_tests");
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
        setenv("TZ", "UTC0", 1);
        tzset();
        GameSaveContainer::SetClock(FixedNow);
        ASSERT_TRUE(engine::PlayerPrefs::Open(File()));
    }

    void TearDown() override {
        engine::PlayerPrefs::Close();
        GameSaveContainer::SetClock({});
        if (savedZone_)
            setenv("TZ", savedZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::filesystem::path File() const { return folder_ / "prefs.sqlite"; }

    // Closes and opens the store again, as a new run of the game would.
    void Restart() {
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(File()));
    }

    std::filesystem::path folder_;
    std::optional<std::string> savedZone_;
    testing_support::LogCapture log_;
};

}  // namespace save_testing
