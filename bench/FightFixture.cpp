/*
 * Builds the data a fight benchmark starts from: a scene is described in memory, its content is
 * written over a copy of the asset pack, and its save goes through the game's own save manager
 * into the preference store. The save manager, the drop tool and the request interface are reached
 * through static calls, so they are reset before the store is opened. Saving comes last because it
 * needs that store open.
 */
#include "bench/FightFixture.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/request/Interface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/game_fight/support/FightScenes.h"

namespace bench {
namespace {

fight_testing::FightScene BenchScene() {
    std::vector<Vector2I> cells;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) cells.push_back({x, y});
    }
    fight_testing::FightScene scene = fight_testing::PackMachineScene(cells, 100.0f);
    scene.section = 1;
    scene.level = 1;
    scene.enemy = "emy_slime";
    scene.currency = 20;
    scene.mapFields = {{"atkPower_low", 8}, {"atkPower_hight", 12}, {"totalMapIndex", 1}};
    for (BagWeaponSaveStruct& weapon : scene.weapons) {
        weapon._level = 1;
        weapon._quality = 1;
        weapon._droplevel = 1;
    }
    for (BagSkillSaveStruct& skill : scene.skills) skill._level = 1;
    return scene;
}

// The returning player of the fixture, written to the store as the game writes its save.
void WriteSave(const fight_testing::FightScene& scene) {
    scene.EnterSave();
    LevelSaveStruct& level = GameSave_Common::instance()->mLevelSave;
    level.mSection = scene.section;
    level.mLevel = scene.level;
    level.mLevelPage = 0;
    GameSaveMgr::Instance().SaveAll();
    GameSaveMgr::ReleaseInstance();
}

}  // namespace

std::filesystem::path WriteFightFixture(const std::filesystem::path& folder) {
    const std::filesystem::path pack = folder / "pack";
    // With no overwrite option the copy throws when a file already exists, so `folder` must not
    // hold an earlier pack.
    std::filesystem::copy(CF_SOURCE_ASSETS_DIR, pack, std::filesystem::copy_options::recursive);
    const fight_testing::FightScene scene = BenchScene();
    scene.WriteContent([&pack](const std::string& path, const std::string& text) {
        // The stream makes no folders, so the copy above must already have made the one that
        // `path` lies in.
        std::ofstream(pack / path, std::ios::binary | std::ios::trunc) << text;
    });
    engine::Application::SetPaths(pack, folder);
    Interface::Clear();
    GameTool_DropOut::Reset();
    GameSaveMgr::ReleaseInstance();
    engine::PlayerPrefs::Open(folder / "prefs.sqlite");
    WriteSave(scene);
    return pack;
}

}  // namespace bench
