// A saved level position or farthest level that names no map: the returning player is brought
// onto a level that has one, fights its board, and saves it, instead of starting on a board that
// never comes, start after start.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using Json = nlohmann::ordered_json;

bool HasMap(const Json& section, const Json& level) {
    return engine::Resources::Exists<MapDesign>(
        GameTool_Resource::MainMapPath(section.get<int>(), level.get<int>()));
}

class SavedLevelTest : public ShellFixture {
protected:
    // A returning player at level 1-2 whose farthest level is 1-3, stored with `change` made.
    void StoreAndRestart(const std::function<void(Json&)>& change) {
        Json stored = Json::parse(StoredSave());
        Json& level = stored["GameSave_Common"]["mLevelSave"];
        level["mSection"] = 1;
        level["mLevel"] = 2;
        level["mRunMaxLevelInfo"]["mMaxLevelSection"] = 1;
        level["mRunMaxLevelInfo"]["mMaxLevel"] = 3;
        change(level);
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, stored.dump());
        engine::PlayerPrefs::Save();
        Restart();
        Step(2);
    }
    static hookFightSysProcess& Process() { return *MHHookFightSystem::instance()->mProcessMgr; }
};

TEST_F(SavedLevelTest, ALevelWithoutAMapFallsBackToOneWithAMapAndItsBoardIsFought) {
    StartGame();
    Step(2);
    struct Case {
        int section, level;
        int farthestSection;  // the farthest level's section as stored (1: as reached)
        int expectSection, expectLevel;
        int expectFarthest;  // the farthest level number afterwards, in section 1
    };
    for (const Case& c :
         {Case{1, 0, 1, 1, 3, 3}, Case{1, -1, 1, 1, 3, 3}, Case{1, 100000, 1, 1, 3, 3},
          Case{0, 1, 1, 1, 3, 3}, Case{-5, 1, 1, 1, 3, 3}, Case{INT_MAX, 1, 1, 1, 3, 3},
          // A farthest level read in part (its section as 0): the level stood on
          // is the farthest one known to be reached.
          Case{1, 2, 0, 1, 2, 2},
          // Neither has a map: 1-1.
          Case{0, 0, 0, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.section << "-" << c.level
                                        << ", farthest section " << c.farthestSection);
        log_.clear();
        StoreAndRestart([&](Json& level) {
            level["mSection"] = c.section;
            level["mLevel"] = c.level;
            level["mRunMaxLevelInfo"]["mMaxLevelSection"] = c.farthestSection;
        });
        const RunLevelTray& run = Process().runLevelTray();
        EXPECT_EQ(run.mSection, c.expectSection);
        EXPECT_EQ(run.mLevel, c.expectLevel);
        Step(40);
        EXPECT_EQ(Process().fightSign(), ehookFightProcess::Fighting);
        const std::vector<std::string> errors = log_.errors();
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& line) {
                                    return line.rfind("主线关卡读取出错", 0) == 0;
                                }),
                  0)
            << testing::PrintToString(errors);

        const Json saved = Json::parse(StoredSave())["GameSave_Common"]["mLevelSave"];
        EXPECT_TRUE(HasMap(saved["mSection"], saved["mLevel"])) << saved.dump();
        const Json& farthest = saved["mRunMaxLevelInfo"];
        EXPECT_TRUE(HasMap(farthest["mMaxLevelSection"], farthest["mMaxLevel"])) << saved.dump();
        EXPECT_EQ(farthest["mMaxLevel"], c.expectFarthest);
    }
}

}  // namespace
}  // namespace shell_testing
