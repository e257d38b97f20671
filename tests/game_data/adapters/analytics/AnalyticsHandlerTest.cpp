// The analytics adapter: event names joined from a key and at most four parts, and the two
// level-end events, in order, each a line of the events file.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/data/adapters/analytics/AnalyticsHandler.h"
#include "platform/analytics/EventFileAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using Event = platform::RecordingAnalytics::Event;

// Each test installs the analytics it needs, sends through the handler's static calls and compares
// what arrived, in order.
class AnalyticsHandlerTest : public game_data_testing::PackFixture {
protected:
    // The analytics are installed globally, so they are taken out before the fixture goes and no
    // later test sends to them.
    void TearDown() override {
        platform::Analytics::Install(nullptr);
        PackFixture::TearDown();
    }
    // The reference is taken before the move, which leaves the unique_ptr empty. It holds as long
    // as the installed object lives, so do not install another while using it.
    platform::RecordingAnalytics& Record() {
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        platform::RecordingAnalytics& kept = *recording;
        platform::Analytics::Install(std::move(recording));
        return kept;
    }
};

TEST_F(AnalyticsHandlerTest, NamesJoinTheKeyAndAtMostFourParts) {
    struct Case {
        std::vector<std::string> parts;
        std::string name;
    };
    // Each part adds a colon and itself, so an empty part still leaves its colon ("k:a::c") and no
    // parts leave none. A fifth part is dropped, not refused.
    const std::vector<Case> cases{
        {{}, "k"},
        {{"a"}, "k:a"},
        {{"a", "b", "c", "d"}, "k:a:b:c:d"},
        {{"a", "b", "c", "d", "e"}, "k:a:b:c:d"},
        {{"a", "", "c"}, "k:a::c"},
        {{""}, "k:"},
    };
    platform::RecordingAnalytics& analytics = Record();
    std::vector<Event> expected;
    for (const Case& c : cases) {
        // Each case goes out without and with a value; expected grows in the same order, as the
        // lists are compared in order.
        AnalyticsHandler::sendEvent("k", c.parts);
        AnalyticsHandler::sendEvent("k", 2.5f, c.parts);
        expected.push_back({c.name, std::nullopt});
        expected.push_back({c.name, 2.5f});
    }
    // Leaving the parts out must give the same name as an empty list.
    AnalyticsHandler::sendEvent("k");
    expected.push_back({"k", std::nullopt});
    EXPECT_EQ(analytics.events(), expected);
}

TEST_F(AnalyticsHandlerTest, LevelEndSendsCostTimeThenAllTime) {
    platform::RecordingAnalytics& analytics = Record();
    AnalyticsHandler::Init();
    AnalyticsHandler::Report_LevelEnd("C_LevelEnd", 3, 41.5f, 3600.0f);
    // A negative level and a time of 0 are sent as they are: -1 becomes "L-1", and neither event
    // is skipped.
    AnalyticsHandler::Report_LevelEnd("C_LevelEnd", -1, 0.0f, 7.0f);
    // The one init comes from Init() above; the two reports add none.
    EXPECT_EQ(analytics.inits(), 1);
    EXPECT_EQ(analytics.events(), (std::vector<Event>{{"C_LevelEnd:CostTime:L3", 41.5f},
                                                      {"C_LevelEnd:AllTime:L3", 3600.0f},
                                                      {"C_LevelEnd:CostTime:L-1", 0.0f},
                                                      {"C_LevelEnd:AllTime:L-1", 7.0f}}));
}

TEST_F(AnalyticsHandlerTest, LevelEndEventsAreLinesOfTheEventsFile) {
    UseEmptyRoot();
    // A fixed clock keeps the run free of the real time.
    const auto noon = [] { return std::chrono::system_clock::time_point{}; };
    platform::Analytics::Install(std::make_unique<platform::EventFileAnalytics>(root_, noon));
    AnalyticsHandler::Report_LevelEnd("C_LevelEnd", 3, 41.5f, 3600.0f);
    // The file is read while the analytics are still installed, so each report must have written
    // its lines by the time it returns.
    std::ifstream file(root_ / platform::EventFileAnalytics::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // rfind from position 0 can match at the start alone, so this tests a prefix. The time after
    // it is left uncompared.
    EXPECT_EQ(lines[0].rfind(R"({"name":"C_LevelEnd:CostTime:L3","value":41.5,"time":)", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind(R"({"name":"C_LevelEnd:AllTime:L3","value":3600,"time":)", 0), 0u)
        << lines[1];
}

}  // namespace
