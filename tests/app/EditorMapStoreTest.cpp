// The level editor's file store: a made map is a file at once, marked maps are written in the
// content's form and read back whole, a failed write keeps the old file and its mark, and the
// store writes nowhere but the level folders.

#include <gtest/gtest.h>

#include <fstream>

#include "app/EditorMapStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/text/NumberText.h"
#include "tests/app/support/LevelRootTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadWholeFile;

// Two tests edit the map that CreateMapRes returned, mark it with SaveMapDesignForDirty and write
// it with DoSaveAssetToDisc; the third checks creations that are refused. A map is compared in
// three places: the object in memory, the JSON text under root_, and what Resources hands back.
// Reload stands between a save and the checks of its values, so that these come from the disk. The
// log, captured for the whole test, shows that a failure is reported and a good save is silent.
class EditorMapStoreTest : public testing_support::LevelRootTest {
protected:
    // Forgets every loaded map, so the next load reads the disk.
    static MapDesign* Reload(const std::string& path) {
        // Without this, Load could hand back the object the test has just edited, and the
        // comparison would pass whatever the file holds.
        engine::Resources::UnloadAll();
        return engine::Resources::Load<MapDesign>(path);
    }

    std::vector<std::string> errors() const { return log_.errors(); }

    // GoogleTest builds a new fixture for each test, so one test's error lines don't reach the
    // next.
    testing_support::LogCapture log_;
};

TEST_F(EditorMapStoreTest, WritesAMarkedMapThatReadsBackFieldForField) {
    EditorMapStore store(root_);
    MapDesign* map = store.CreateMapRes("MapDesign1", "Maps/main/s1/");
    ASSERT_NE(map, nullptr);
    // The same pointer comes back: edits through `map` are seen by later loads even before a save.
    EXPECT_EQ(engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign1"), map);
    map->sectionIndex = 1;
    map->mapIndex = 1;
    // 1.1, 333.3 and 0.1 have no exact binary form, so the exact comparisons below hold only if
    // the file keeps enough digits to give back the same float.
    map->combatCorrect = 1.1f;
    map->expValue = 333.3f;
    map->currency = 21;
    map->atkPower_low = 8;
    map->atkPower_hight = 12;
    map->totalMapIndex = 4;
    map->evaluates = {12.5f, 30.0f, 0.1f};
    MD_SubPages& page = *map->CreatePage();
    page.isFormat66 = true;
    page.mHpBaseValue = 40.7f;
    page.units.push_back({{5, 4}, "emy_ghost", 0.3f, {{"BDC_Revive", 2.0f}}});
    // Marked twice on purpose: a repeated mark must neither fail the save nor log an error.
    store.SaveMapDesignForDirty(*map);
    store.SaveMapDesignForDirty(*map);
    ASSERT_TRUE(store.DoSaveAssetToDisc());

    const std::string text = ReadWholeFile(root_ / "Maps/main/s1/MapDesign1.json");
    EXPECT_NE(text.find("\"mapDesignType\": \"Main\""), std::string::npos) << text;
    const MapDesign* read = Reload("Maps/main/s1/MapDesign1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->combatCorrect, 1.1f);
    EXPECT_EQ(read->expValue, 333.3f);
    EXPECT_EQ(read->currency, 21);
    EXPECT_EQ(read->atkPower_low, 8);
    EXPECT_EQ(read->atkPower_hight, 12);
    EXPECT_EQ(read->totalMapIndex, 4);
    EXPECT_EQ(read->evaluates, (std::vector<float>{12.5f, 30.0f, 0.1f}));
    ASSERT_EQ(read->pageList.size(), 1u);
    const MD_SubPages& readPage = read->pageList[0];
    EXPECT_TRUE(readPage.isFormat66);
    EXPECT_EQ(readPage.mHpBaseValue, 40.7f);
    ASSERT_EQ(readPage.units.size(), 1u);
    EXPECT_EQ(readPage.units[0].posI, Vector2I(5, 4));
    EXPECT_EQ(readPage.units[0].connectValue, 0.3f);
    ASSERT_EQ(readPage.units[0].buffs.size(), 1u);
    EXPECT_EQ(readPage.units[0].buffs[0]._value, 2.0f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(EditorMapStoreTest, AFailedWriteKeepsTheOldFileAndItsMarkAndNoStrayFile) {
    EditorMapStore store(root_);
    MapDesign* map = store.CreateMapRes("MapDesign1", "Maps/main/s1/");
    ASSERT_NE(map, nullptr);
    // Nothing has been saved yet, so this is the file as CreateMapRes wrote it, without the 99 set
    // next.
    const std::string old = ReadWholeFile(root_ / "Maps/main/s1/MapDesign1.json");
    map->currency = 99;
    store.SaveMapDesignForDirty(*map);
    // The text the hook returns makes the write fail and ends the logged line as its reason.
    store.files().SetBeforeRenameHook([]() -> std::optional<std::string> { return "disk full"; });
    EXPECT_FALSE(store.DoSaveAssetToDisc());
    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign1.json"), old);
    std::vector<std::string> files;
    // Lists every entry, so a temporary file left by the failed write would show up here.
    for (const auto& entry : fs::directory_iterator(root_ / "Maps/main/s1"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"MapDesign1.json"});
    EXPECT_EQ(engine::Resources::LoadAll<MapDesign>("Maps/main/s1").size(), 1u);
    EXPECT_EQ(errors(),
              std::vector<std::string>{
                  "AssetStore: could not write \"Maps/main/s1/MapDesign1.json\": disk full"});

    store.files().SetBeforeRenameHook(nullptr);
    // The map isn't marked again: 99 can reach the disk only if the failed save kept the mark.
    EXPECT_TRUE(store.DoSaveAssetToDisc());
    EXPECT_EQ(Reload("Maps/main/s1/MapDesign1")->currency, 99);
}

TEST_F(EditorMapStoreTest, NeitherOverwritesAFileThatDoesNotReadNorWritesOutsideTheLevels) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // store looks.
    std::ofstream(root_ / "Maps/main/s1/MapDesign2.json") << "{ broken";
    // The folder exists, so the refusal below can't come from a missing one.
    fs::create_directories(root_ / "Prefab");
    EditorMapStore store(root_);
    EXPECT_EQ(store.CreateMapRes("MapDesign2", "Maps/main/s1/"), nullptr);
    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign2.json"), "{ broken");
    EXPECT_EQ(store.CreateMapRes("MapDesign1", "Prefab/"), nullptr);
    EXPECT_FALSE(fs::exists(root_ / "Prefab/MapDesign1.json"));
    const std::vector<std::string> lines = errors();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "关卡编辑器: Maps/main/s1/MapDesign2 已有文件但读不出, 不会被覆盖");
    EXPECT_EQ(lines[1],
              "AssetStore: \"Prefab/MapDesign1.json\" is outside the folders it may write "
              "(Maps/main/)");
}

}  // namespace
