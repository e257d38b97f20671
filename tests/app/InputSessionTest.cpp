// A recorded session replayed by the run itself (--input): in-process, the game's scene is
// checked at the session's marks; as the executable, the option replays, takes its picture and
// refuses a session recorded for another window size with code 2.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "game/data/global/eGameTopTable.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "tests/app/support/SessionRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Replays a recorded tap session in two ways. In process, the mark callback reads the live main
// screen through Shown, and the collected lines are compared once Play has returned. As a separate
// program started by RunExecutable, only the exit code, the printed text and the files left on
// disk can be checked, which is also how the refused sessions are tested.
const std::filesystem::path kTapEveryTab = std::filesystem::path(CF_SOURCE_DIR) / "tests" /
                                           "fixtures" / "game_screens" / "TapEveryTab.input";

// What the main screen shows: the page on screen ("fight" when none is), and the lit tab.
std::string Shown() {
    const uiMainScreen* main = uiMainScreen::Current();
    if (!main) return "no main screen";
    std::string page = "fight";
    // The fight has no entry here, so its name stands unless one of these four pages is active in
    // the hierarchy.
    for (const auto& [tab, name] :
         {std::pair{eGameTopTable::Role, "role"}, std::pair{eGameTopTable::Skill, "skill"},
          std::pair{eGameTopTable::Map, "map"}, std::pair{eGameTopTable::Setting, "setting"}}) {
        if (main->Page(tab)->activeInHierarchy()) page = name;
    }
    // Reported beside the page so that a fight camera left on behind an open page shows up: the
    // role mark would then read "role +camera, lit 1" and fail the comparison.
    const bool fightCamera = GameFightCameraMgr::Global()->gameObject()->activeSelf();
    return page + (fightCamera ? " +camera" : "") + ", lit " +
           std::to_string(static_cast<int>(main->mGameTopMgr->mSelectTab->mType));
}

TEST(InputSession, EveryTabTappedInTurnShowsItsPageAtItsMark) {
    app_testing::SessionRun run("TapEveryTab", "input-session");
    // A returning player whose guide is over, so that no hint holds the tabs back.
    std::string save = app_testing::FixtureText("game_shell/PlacedWeaponSave.json");
    const std::string guideStart = "\"mGuideIndex\": 0,";
    // The fixture must hold this exact text, spacing and comma included; otherwise find gives npos
    // and replace throws std::out_of_range.
    save.replace(save.find(guideStart), guideStart.size(), "\"mGuideIndex\": 12,");
    run.SeedSave(save);
    std::vector<std::string> marks;
    run.options.onMark = [&marks](const std::string& mark) {
        marks.push_back(mark + ": " + Shown());
    };

    EXPECT_EQ(run.Play(), 0);
    // Comparing the whole list also fixes the order and number of marks, so a skipped or repeated
    // one fails.
    EXPECT_EQ(marks, (std::vector<std::string>{"role: role, lit 1", "skill: skill, lit 3",
                                               "map: map, lit 4", "setting: setting, lit 5",
                                               "fight: fight +camera, lit 2",
                                               "fight again: fight +camera, lit 2"}));
}

struct RunResult {
    int exitCode;
    std::string output;
};

// The arguments reach the shell as they are, so callers quote their own paths. Standard error
// follows standard output into the file, so a message is found whichever stream carries it.
RunResult RunExecutable(const std::string& arguments) {
    const auto folder = testing_support::ScratchFolder("input-session-exe");
    std::filesystem::create_directories(folder);
    const auto out = folder / "output.txt";
    const std::string command =
        std::string("'") + CF_GAME_EXECUTABLE + "' " + arguments + " > '" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::string output((std::istreambuf_iterator<char>(in)), {});
    return {WEXITSTATUS(status), output};
}

TEST(InputSession, TheExecutableReplaysTheSessionAndSavesItsLastPicture) {
    const auto scratch = testing_support::ScratchFolder("input-session-picture");
    std::filesystem::create_directories(scratch);
    const auto picture = scratch / "last.png";
    const RunResult result =
        RunExecutable("--input '" + kTapEveryTab.string() + "' --screenshot '" + picture.string() +
                      "' --data-dir '" + (scratch / "data").string() + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(InputSession, ASessionOfAnotherWindowSizeOrABadLineIsRefusedWithCodeTwo) {
    const auto scratch = testing_support::ScratchFolder("input-session-refused");
    std::filesystem::create_directories(scratch);
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c :
         {Case{"window 1080 1920\nidle 2\n",
               "recorded for a 1080 x 1920 window, not the game's "
               "540 x 960"},
          Case{"window 540 960\nclick 600 10\n", ":2: cannot read \"click 600 10\""},
          Case{"idle 3\n", ":1: the first step must be \"window W H\""}}) {
        const auto file = scratch / "session.input";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the executable starts; opening it again truncates the previous case's text.
        std::ofstream(file) << c.text;
        const RunResult result = RunExecutable("--headless --input '" + file.string() + "'");
        EXPECT_EQ(result.exitCode, 2) << c.text;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

}  // namespace
