// The pack's first hour as a player meets it: a fresh data folder, the new player's road (the
// starting weapon and skill placed and saved) and then one hour of game time with the challenge
// button tapped every 30 s (tests/fixtures/game_screens/FirstHour.input), replayed by the run
// itself. The main line advances, the run writes no error line, and a second run on the same
// folder loads the save whole at the level the first one reached. Each run goes in a forked
// child, as a start of the game does, and reports at its last mark.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/log/Debug.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(CF_SOURCE_DIR) / "tests" / "fixtures" / "game_screens";

// What a run reports at its last mark: the farthest level ("1-3"), whether the save it started
// from was loaded whole, and the error lines it wrote, one a line.
struct Report {
    int exitCode = -1;
    std::string farthest;
    bool loadedWhole = false;
    std::string errors;
};

Report RunInChild(engine::InputSession session, const std::filesystem::path& folder) {
    const std::filesystem::path report = folder / "report.txt";
    std::filesystem::remove(report);
    const pid_t child = fork();
    if (child == 0) {
        std::ostringstream errors;
        engine::Debug::SetCaptureHook([&](engine::LogType type, std::string_view message) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                errors << message << '\n';
        });
        Options options;
        options.headless = true;
        options.fast = true;
        options.seed = 11;
        options.dataDir = folder / "data";
        options.assetsDir = std::filesystem::path(CF_SOURCE_DIR) / "assets";
        options.input = std::make_shared<engine::InputSession>(std::move(session));
        options.onMark = [&](const std::string&) {
            const CurrentLevelInfo& info = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
            std::ofstream(report) << info.mMaxLevelSection << '-' << info.mMaxLevel << '\n'
                                  << (GameSaveMgr::Instance().loadState() == eSaveLoadState::Loaded)
                                  << '\n';
        };
        const int code = RunGame(options);
        std::ofstream(report, std::ios::app) << errors.str();
        _exit(code);
    }
    Report result;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return result;
    result.exitCode = WEXITSTATUS(status);
    std::ifstream in(report);
    std::getline(in, result.farthest);
    std::string whole;
    std::getline(in, whole);
    result.loadedWhole = whole == "1";
    result.errors.assign(std::istreambuf_iterator<char>(in), {});
    return result;
}

TEST(FirstHourSession, TheMainLineAdvancesWithoutAnErrorAndTheSaveLoads) {
    std::string failure;
    auto hour = engine::InputSession::Read(kFixtures / "FirstHour.input", failure);
    ASSERT_TRUE(hour) << failure;
    auto again =
        engine::InputSession::Parse("window 540 960\nidle 5\nmark loaded\n", "again", failure);
    ASSERT_TRUE(again) << failure;
    const std::filesystem::path folder = testing_support::ScratchFolder("first-hour");
    std::filesystem::create_directories(folder);

    const Report first = RunInChild(std::move(*hour), folder);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.errors, "");
    EXPECT_FALSE(first.loadedWhole);  // a new player
    ASSERT_FALSE(first.farthest.empty());
    EXPECT_NE(first.farthest, "1-1");
    EXPECT_NE(first.farthest, "1-2");  // further than the first minutes' two levels

    const Report second = RunInChild(std::move(*again), folder);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.loadedWhole);
    EXPECT_EQ(second.farthest, first.farthest);
    EXPECT_EQ(second.errors, "");
}

}  // namespace
