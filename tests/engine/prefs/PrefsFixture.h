#pragma once
// A fresh data folder per test, a fixed clock for the names of kept copies, a quiet captured log,
// and the store closed again afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace prefs_testing {

// 2024-01-02 03:04:05 UTC
inline std::chrono::system_clock::time_point FixedNow() {
    using namespace std::chrono;
    return sys_days{year{2024} / 1 / 2} + hours{3} + minutes{4} + seconds{5};
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::ScratchFolder("prefs_tests");
        engine::PlayerPrefs::SetClock(FixedNow);
    }

    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetClock({});
    }

    // Below folders that do not exist yet: Open makes them.
    std::filesystem::path File() const { return folder_ / "data" / "chargeforge" / "prefs.sqlite"; }
    std::filesystem::path KeptCopy(std::string_view suffix = "") const {
        return File().string() + ".corrupt-20240102-030405" + std::string(suffix);
    }

    void Reopen() {
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(File()));
    }

    std::filesystem::path folder_;
    testing_support::LogCapture log_;
};

}  // namespace prefs_testing
