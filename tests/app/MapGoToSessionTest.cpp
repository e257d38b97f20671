// The map's road as a recorded session (tests/fixtures/game_screens/MapGoTo.input) replayed by
// the run itself on a returning player's save (farthest and current level 1-3): at its marks the
// map page is open, then the detail of level 1-2's first location, then the fight again, and ten
// seconds later the fight runs that level with the level save on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/map/uiPageMap.h"
#include "tests/app/support/SessionRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The pack with its main line cut to the three levels the session's points are measured on.
std::filesystem::path ThreeLevelPack(const std::filesystem::path& folder) {
    const auto pack = folder / "pack";
    std::filesystem::remove_all(pack);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "assets", pack,
                          std::filesystem::copy_options::recursive);
    const auto info = pack / "Vals" / "Vals_LevelInfo.json";
    nlohmann::ordered_json tuning =
        nlohmann::ordered_json::parse(testing_support::ReadWholeFile(info));
    tuning["components"][0]["fields"]["mMainMaxLevel"] = {3};
    std::ofstream(info, std::ios::binary | std::ios::trunc) << tuning.dump(1);
    return pack;
}

std::string Cell(Vector2I pos) {
    return std::to_string(pos.x) + "," + std::to_string(pos.y);
}

std::string Seen() {
    const uiPageMap* page = uiPageMap::Current();
    const bool map = page && page->gameObject()->activeInHierarchy();
    std::string seen = map ? "map" : "fight";
    if (FCanvas_MapDetail::InstanceIsActive()) {
        seen += ", detail " + FCanvas_MapDetail::Instance()->mTitle->text();
    }
    const RunLevelTray& run = MHHookFightSystem::instance()->mProcessMgr->runLevelTray();
    return seen + ", run " + std::to_string(run.mSection) + "-" + std::to_string(run.mLevel) + ":" +
           std::to_string(run.mPage);
}

TEST(MapGoToSession, FromTheMapTabThroughALevelsDetailToItsFight) {
    app_testing::SessionRun run("MapGoTo", "map-go-to");
    run.options.assetsDir = ThreeLevelPack(run.options.dataDir.parent_path());
    run.SeedSave(app_testing::FixtureText("game_screens/ReturningOnLevelThree.json"));

    std::vector<std::string> marks;
    std::vector<std::string> enemies;  // the board's cells, and those of level 1-2's location
    std::vector<std::string> units;
    int savedLevel = 0;
    run.options.onMark = [&](const std::string& mark) {
        marks.push_back(mark + ": " + Seen());
        if (mark != "ten seconds") return;
        savedLevel = GameSave_Common::instance()->mLevelSave.mLevel;
        for (const auto& enemy : MHHookFightSystem::instance()->mEnemyZone->EnemyList()) {
            enemies.push_back(Cell(enemy->mPos));
        }
        for (const MD_GridUnit& unit : GameTool_Resource::GetMainMap(1, 2)->pageList[0].units) {
            units.push_back(Cell(unit.posI));
        }
    };

    EXPECT_EQ(run.Play(), 0);
    EXPECT_EQ(marks, (std::vector<std::string>{
                         "map: map, run 1-3:0", "detail: map, detail 关卡1-2(地点1), run 1-3:0",
                         "fight: fight, run 1-2:0", "ten seconds: fight, run 1-2:0"}));
    EXPECT_EQ(savedLevel, 2);
    EXPECT_FALSE(enemies.empty());
    EXPECT_EQ(enemies, units);
}

}  // namespace
