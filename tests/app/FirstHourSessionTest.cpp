// The pack's first hour as a player meets it: a fresh data folder, the guide from its first hint
// to its last, and one hour of game time with the challenge button tapped every 30 s
// (tests/fixtures/game_screens/FirstHour.input), replayed by the run itself. The session plays
// the new player's road (the guide's hints up to the help button); the guide's later hints come
// as the player reaches their levels, and a GuideFollower taps what they show (the range button
// at level 5; at level 6 the map, a location, its enemy, the go-to button). Between rewards the
// player keeps the bag's best items placed (the balance run's placing): the starting pair alone
// does not win the third level's challenge. The guide's stored index reaches its end, the main
// line advances, the run writes no error line, and a second run on the same folder loads the
// save whole at the level the first one reached. Each run goes in a forked child, as a start of
// the game does, and reports at its last mark.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance/BestItems.h"
#include "engine/log/Debug.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/app/support/GuideFollower.h"
#include "tests/app/support/GuideSight.h"
#include "tests/app/support/SessionRun.h"

namespace {

using app_testing::GuideSight;

// What a run reports: at each mark the farthest level, whether the save it started from was
// loaded whole and the stored guide index ("one hour: farthest 1-9, loaded, stored guide 12"),
// one a line; the follower's taps, one a line; the error lines it wrote.
struct Report {
    int exitCode = -1;
    std::vector<std::string> marks;
    std::string taps;
    std::string errors;
};

std::string AtMark(const std::string& mark) {
    const CurrentLevelInfo& info = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    return mark + ": farthest " + std::to_string(info.mMaxLevelSection) + "-" +
           std::to_string(info.mMaxLevel) +
           (GameSaveMgr::Instance().loadState() == eSaveLoadState::Loaded ? ", loaded" : "") +
           ", stored guide " + std::to_string(GuideSight::StoredIndex());
}

// Plays `run` in a forked child. With `follow`, after the session's mark "fight" (the end of the
// road) the player follows the guide and keeps the best items placed.
Report RunInChild(app_testing::SessionRun& run, bool follow) {
    const std::filesystem::path report = run.options.dataDir.parent_path() / "report.txt";
    std::filesystem::remove(report);
    const pid_t child = fork();
    if (child == 0) {
        std::ostringstream errors;
        engine::Debug::SetCaptureHook([&](engine::LogType type, std::string_view message) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                errors << message << '\n';
        });
        app_testing::GuideFollower follower(run.options.input->script);
        BestItemsPlacer placer;
        bool onTheRoad = true;
        std::vector<std::string> marks;
        run.options.onMark = [&](const std::string& mark) {
            marks.push_back(AtMark(mark));
            if (mark == "fight") onTheRoad = false;
        };
        run.options.afterFrame = [&] {
            if (!follow || onTheRoad) return;
            placer.Act();
            follower.Act();
        };
        const int code = run.Play();
        {
            std::ofstream out(report);
            for (const std::string& mark : marks) out << mark << '\n';
            out << "--\n";
            for (const std::string& tap : follower.taps()) out << tap << '\n';
            out << "--\n" << errors.str();
        }  // written out before _exit, which flushes nothing
        _exit(code);
    }
    Report result;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return result;
    result.exitCode = WEXITSTATUS(status);
    std::ifstream in(report);
    for (std::string line; std::getline(in, line) && line != "--";) result.marks.push_back(line);
    for (std::string line; std::getline(in, line) && line != "--";) result.taps += line + '\n';
    result.errors.assign(std::istreambuf_iterator<char>(in), {});
    return result;
}

// The farthest main level a mark names ("... farthest 1-9, ..."): its number counting both
// sections (section 2's first level is 21); 0 when the mark names none.
int FarthestOf(const std::string& mark) {
    int section = 0, level = 0;
    const std::size_t at = mark.find("farthest ");
    if (at == std::string::npos ||
        std::sscanf(mark.c_str() + at, "farthest %d-%d", &section, &level) != 2)
        return 0;
    return (section - 1) * 20 + level;
}

TEST(FirstHourSession, TheGuideEndsTheMainLineAdvancesWithoutAnErrorAndTheSaveLoads) {
    app_testing::SessionRun hour("FirstHour", "first-hour");
    hour.options.seed = 11;
    const Report first = RunInChild(hour, true);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.errors, "");
    // The later hints come at their levels, each tap through the hole of the hint shown; the
    // level's second location (level 6 has two), its first enemy, the go-to button.
    EXPECT_EQ(first.taps,
              "1-5, guide 7: Skill tab\n"
              "1-5, guide 8: hint 277,583 75x75 box\n"
              "1-5, guide 8: Fight tab\n"
              "1-6, guide 9: hint 378,43 75x75\n"
              "1-6, guide 10: hint 146,540 95x75 box\n"
              "1-6, guide 11: hint 190,350 50x50 box\n"
              "1-6, guide 11: monster details closed\n"
              "1-6, guide 12: hint 355,783 175x150 box\n");
    ASSERT_EQ(first.marks.size(), 2u);
    EXPECT_EQ(first.marks[0], "fight: farthest 1-1, stored guide 7");  // the road's hints done
    const std::string& hourMark = first.marks[1];
    EXPECT_EQ(hourMark.substr(0, hourMark.find(':')), "one hour");
    EXPECT_NE(hourMark.find(", stored guide 12"), std::string::npos) << hourMark;  // the end
    EXPECT_EQ(hourMark.find(", loaded"), std::string::npos) << hourMark;           // a new player
    EXPECT_GT(FarthestOf(hourMark), 6) << hourMark;  // past the guide's last level

    app_testing::SessionRun again("Restart", "first-hour-again");
    again.options.dataDir = hour.options.dataDir;
    const Report second = RunInChild(again, false);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.errors, "");
    ASSERT_EQ(second.marks.size(), 1u);
    const std::string& loaded = second.marks[0];
    EXPECT_EQ(FarthestOf(loaded), FarthestOf(hourMark)) << loaded;
    EXPECT_NE(loaded.find(", loaded, stored guide 12"), std::string::npos) << loaded;
}

}  // namespace
