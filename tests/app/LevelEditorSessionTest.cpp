// A content maker's session in the level editor (tests/fixtures/app/LevelEditor.input), replayed
// by the run itself with --editor over a scratch copy of the content: at its marks the board,
// the palettes and the maps show each step; S writes the changed maps, which read back from the
// disk field for field (the fields the editor never touches too) and pass the content check; the
// test play then fights the edited level on its page and writes that level into the save.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberText.h"
#include "game/data/check/GameContentCheck.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/editor/EditorCoreRoot.h"
#include "tests/app/support/SessionRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSession =
    fs::path(CF_SOURCE_DIR) / "tests" / "fixtures" / "app" / "LevelEditor.input";

// The page's records, "x,y=enemy buff:value", in order.
std::string Records(const MD_SubPages& page) {
    std::string text;
    for (const MD_GridUnit& unit : page.units) {
        text += (text.empty() ? "" : " ") + std::to_string(unit.posI.x) + "," +
                std::to_string(unit.posI.y) + "=" + unit.enemyCache;
        for (const MD_Buff& buff : unit.buffs)
            text += "+" + buff._buffName + ":" + engine::NumberText::Format(buff._value);
    }
    return text.empty() ? "empty" : text;
}

// What the editor shows: the level, the page and its size, the records, the mode and the picks.
std::string Seen() {
    const EditorCoreRoot* core = engine::Object::FindObjectOfType<EditorCoreRoot>();
    if (!core) return "no editor";
    const MD_SubPages* page = core->mSubpage();
    if (!core->mEditoringMap || !page) return core->mapInfoTop->text();
    return core->mEditoringMap->resourcePath() + " " + core->mPageTxt->text() +
           (page->isFormat66 ? " 6x6 " : " 5x5 ") + Records(*page) + " | " +
           (core->mCellMode == 0 ? core->mSelectEnemyCell->gameObject()->name()
                                 : core->mSelectBuffCell->gameObject()->name() + " " +
                                       core->BuffInput_InputText->text());
}

// The game after the test play: the run's level and page, the save's, and the board's enemies.
std::string Playing() {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight) return "no game";
    const RunLevelTray& run = fight->mProcessMgr->runLevelTray();
    const LevelSaveStruct& saved = GameSave_Common::instance()->mLevelSave;
    std::string text = "run " + std::to_string(run.mSection) + "-" + std::to_string(run.mLevel) +
                       " page " + std::to_string(run.mPage) + ", saved " +
                       std::to_string(saved.mSection) + "-" + std::to_string(saved.mLevel) +
                       " page " + std::to_string(saved.mLevelPage) + ", enemies at";
    for (const auto& enemy : fight->mEnemyZone->EnemyList())
        text += " " + std::to_string(enemy->mPos.x) + "," + std::to_string(enemy->mPos.y);
    return text;
}

// Every field of a map but its pages, as text.
std::string Numbers(const MapDesign& map) {
    std::string evaluates;
    for (float limit : map.evaluates) evaluates += engine::NumberText::Format(limit) + " ";
    std::string pages;
    for (const MD_SubPages& page : map.pageList) {
        pages += "[" + std::to_string(page.pageindex) + " hp " +
                 engine::NumberText::Format(page.mHpBaseValue) + "]";
    }
    return std::to_string(map.sectionIndex) + "-" + std::to_string(map.mapIndex) + " combat " +
           engine::NumberText::Format(map.combatCorrect) + " exp " +
           engine::NumberText::Format(map.expValue) + " money " + std::to_string(map.currency) +
           " atk " + std::to_string(map.atkPower_low) + ".." + std::to_string(map.atkPower_hight) +
           " drop " + std::to_string(map.totalMapIndex) + " evaluates " + evaluates + pages;
}

// The level maps of section 1 below `root`, loaded afresh from the disk.
MapDesign& LoadFresh(const fs::path& root, const std::string& name) {
    engine::Resources::UnloadAll();
    engine::Application::SetPaths(root, {});
    MapDesign* map = engine::Resources::Load<MapDesign>("Maps/main/s1/" + name);
    EXPECT_NE(map, nullptr) << name;
    static MapDesign none;
    return map ? *map : none;
}

TEST(LevelEditorSession, PaintsSavesAndTestPlaysALevel) {
    const fs::path scratch = testing_support::ScratchFolder("level-editor-session");
    const fs::path content = scratch / "assets";
    fs::create_directories(scratch);
    fs::copy(fs::path(CF_SOURCE_DIR) / "assets", content, fs::copy_options::recursive);
    int highest = 0;
    for (const auto& file : fs::directory_iterator(content / "Maps/main/s1")) {
        MapDesign& map = LoadFresh(content, file.path().stem().string());
        highest = std::max(highest, map.mapIndex);
    }
    // Level 1-1 keeps the pack's numbers, on one 5 × 5 page with a slime on (2, 1), whose connect
    // value (which the editor never shows) must come back.
    const fs::path level1 = content / "Maps/main/s1/MapDesign1.json";
    auto file = nlohmann::ordered_json::parse(std::ifstream(level1));
    file["pageList"] = nlohmann::ordered_json::parse(R"([{"pageindex": 0, "isFormat66": false,
        "mHpBaseValue": 40, "units": [{"posI": {"x": 2, "y": 1}, "enemyCache": "emy_slime",
        "connectValue": 0.5, "buffs": []}]}])");
    std::ofstream(level1) << file.dump(2);
    const std::string before = Numbers(LoadFresh(content, "MapDesign1"));
    const std::string created = "Maps/main/s1/MapDesign" + std::to_string(highest + 1);
    engine::Resources::UnloadAll();

    Options options = app_testing::SessionOptions(kSession, scratch);
    ASSERT_TRUE(options.input);
    options.seed = 5;
    options.editor = true;
    options.scene = "LevelEditor";
    options.assetsDir = content;
    std::vector<std::string> marks;
    options.onMark = [&](const std::string& mark) {
        marks.push_back(mark + ": " + (mark == "playing" ? Playing() : Seen()));
    };
    EXPECT_EQ(RunGame(options), 0);

    const std::string level = "Maps/main/s1/MapDesign1 ";
    EXPECT_EQ(marks,
              (std::vector<std::string>{
                  "loaded: " + level + "1/1页 5x5 2,1=emy_slime | emy_slime",
                  "six: " + level + "1/1页 6x6 2,1=emy_slime | emy_slime",
                  "painted: " + level +
                      "1/1页 6x6 0,0=emy_bomber 1,0=emy_bomber 2,1=emy_slime "
                      "5,5=emy_bomber | emy_bomber",
                  "cleared: " + level +
                      "1/1页 6x6 0,0=emy_bomber 2,1=emy_slime 5,5=emy_bomber | "
                      "emy_bomber",
                  "buffed: " + level +
                      "1/1页 6x6 0,0=emy_bomber 2,1=emy_slime "
                      "5,5=emy_bomber+BDC_Revive:3 | BDC_Revive 3",
                  "picked: " + level +
                      "1/1页 6x6 0,0=emy_bomber 2,1=emy_slime "
                      "5,5=emy_bomber+BDC_Revive:3 | BDC_Revive 3",
                  "five: " + level + "1/1页 5x5 0,0=emy_bomber 2,1=emy_slime | BDC_Revive 3",
                  "created: " + created + " 1/1页 5x5 empty | BDC_Revive 3",
                  "kept: " + created + " 1/1页 5x5 empty | BDC_Revive 3",
                  "saved: " + level + "1/1页 5x5 0,0=emy_bomber 2,1=emy_slime | BDC_Revive 3",
                  "playing: run 1-1 page 0, saved 1-1 page 0, enemies at 0,0 2,1",
              }));

    // Read back from the disk: the edits, and every number the editor did not touch.
    MapDesign& saved = LoadFresh(content, "MapDesign1");
    EXPECT_EQ(Records(saved.pageList.at(0)), "0,0=emy_bomber 2,1=emy_slime");
    EXPECT_FALSE(saved.pageList[0].isFormat66);
    EXPECT_EQ(Numbers(saved), before);
    EXPECT_EQ(saved.pageList[0].units.at(0).connectValue, 0.0f);  // painted
    EXPECT_EQ(saved.pageList[0].units.at(1).connectValue, 0.5f);  // kept
    MapDesign& made = LoadFresh(content, "MapDesign" + std::to_string(highest + 1));
    EXPECT_EQ(made.sectionIndex, 1);
    EXPECT_EQ(made.mapIndex, highest + 1);
    EXPECT_EQ(made.combatCorrect, 1.0f);
    EXPECT_EQ(made.pageList.size(), 1u);
    // The edited level passes the check; a new level still needs the numbers the editor does
    // not edit (its drop level, attack range and speed grades) set in its file.
    std::vector<std::string> faults;
    for (const std::string& fault : GameContentCheck::CheckAll()) {
        if (fault.find(created) != 0) faults.push_back(fault);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(content / "Maps/main/s1"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& name) { return name.ends_with(".tmp"); }),
              0);
    engine::Resources::UnloadAll();
    engine::Application::SetPaths({}, {});
}

}  // namespace
