// Analytics events as JSON lines in the data folder, and a write that fails.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventFileAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using platform::EventFileAnalytics;

// 2024-05-01 12:00:00 of the local clock.
std::chrono::system_clock::time_point Noon() {
    // Value-initialising sets the seconds, minutes and the other fields not assigned below to
    // zero, which the exact "12:00:00" in the expected lines relies on.
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 mean May 2024.
    local.tm_year = 124;
    local.tm_mon = 4;
    local.tm_mday = 1;
    local.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies on that day. Zero would
    // claim it does not, and in a zone that has it the formatted hour could come out as 13.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// Returns the whole file byte for byte, so line ends are compared as written. A file that cannot
// be opened gives an empty string, which then fails the comparison.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EventFileAnalyticsTest : public assets_testing::ResourceFolder {};

TEST_F(EventFileAnalyticsTest, EachEventIsOneLineWrittenAtOnce) {
    // With an empty folder argument the file is expected in the data folder. Passing Noon as the
    // clock makes the time in the lines predictable.
    EventFileAnalytics analytics({}, Noon);
    analytics.Init();
    analytics.SendEvent("C_LevelEnd:CostTime:L3", 41.5f);
    // Flushed per event: the file already holds it.
    EXPECT_EQ(Contents(data_ / "analytics.jsonl"),
              "{\"name\":\"C_LevelEnd:CostTime:L3\",\"value\":41.5,\"time\":\"2024-05-01 "
              "12:00:00\"}\n");
    analytics.SendEvent("C_LevelEnd:AllTime:L3", 3600.0f);
    // An event sent without a value has no "value" key at all, and the quotes in its name come out
    // escaped.
    analytics.SendEvent("Say \"hi\"");
    // 0.1f is not exactly 0.1; the short text is expected, not the digits of the float widened to
    // double.
    analytics.SendEvent("Odd", 0.1f);
    // JSON has no NaN, so the value becomes null and the line stays parseable. This logs no error.
    analytics.SendEvent("Broken", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(
        Contents(data_ / "analytics.jsonl"),
        "{\"name\":\"C_LevelEnd:CostTime:L3\",\"value\":41.5,\"time\":\"2024-05-01 12:00:00\"}\n"
        "{\"name\":\"C_LevelEnd:AllTime:L3\",\"value\":3600,\"time\":\"2024-05-01 12:00:00\"}\n"
        "{\"name\":\"Say \\\"hi\\\"\",\"time\":\"2024-05-01 12:00:00\"}\n"
        "{\"name\":\"Odd\",\"value\":0.1,\"time\":\"2024-05-01 12:00:00\"}\n"
        "{\"name\":\"Broken\",\"value\":null,\"time\":\"2024-05-01 12:00:00\"}\n");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EventFileAnalyticsTest, AFailingWriteIsOneErrorLineAndTheNextEventStillGoes) {
    const auto blocked = outside_ / "blocked";
    // A directory cannot be opened as a file for writing, so this forces the failure without
    // relying on permissions.
    std::filesystem::create_directories(blocked / "analytics.jsonl");  // a folder in its place
    EventFileAnalytics analytics(blocked, Noon);
    analytics.SendEvent("Lost");
    ASSERT_EQ(log_.errors().size(), 1u);
    // rfind with position 0 tests for a prefix. What follows the last colon is left open.
    EXPECT_EQ(
        log_.errors()[0].rfind(
            "Analytics: cannot write \"" + (blocked / "analytics.jsonl").string() + "\": ", 0),
        0u);
    // The same object then writes again, so one failure does not disable it. "Lost" is not
    // retried: the file holds "Kept" alone.
    std::filesystem::remove(blocked / "analytics.jsonl");
    analytics.SendEvent("Kept");
    EXPECT_EQ(Contents(blocked / "analytics.jsonl"),
              "{\"name\":\"Kept\",\"time\":\"2024-05-01 12:00:00\"}\n");
}

TEST(Analytics, TheInstalledClientReceivesTheCallsUntilUninstalled) {
    auto recording = std::make_unique<platform::RecordingAnalytics>();
    // Install takes ownership, so this plain pointer is kept to read the recording and is used
    // only while the client is still installed.
    platform::RecordingAnalytics* seen = recording.get();
    platform::Analytics::Install(std::move(recording));
    platform::Analytics::Current().Init();
    platform::Analytics::Current().SendEvent("A");
    platform::Analytics::Current().SendEvent("B", 2.0f);
    EXPECT_EQ(seen->inits(), 1);
    EXPECT_EQ(seen->events(),
              (std::vector<platform::RecordingAnalytics::Event>{{"A", std::nullopt}, {"B", 2.0f}}));
    // Installing null brings back the default client, which the cast identifies by its type; it
    // also keeps the recorder from staying on for later tests.
    platform::Analytics::Install(nullptr);
    EXPECT_NE(dynamic_cast<EventFileAnalytics*>(&platform::Analytics::Current()), nullptr);
}

}  // namespace
