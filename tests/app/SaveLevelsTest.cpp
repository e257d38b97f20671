// Levels saved through the level editor's store (cf-save-levels, the levels script's way in): a
// new level is made and written, a level already there keeps what its description leaves out,
// each file is the text the editor writes for its map, and a level with a fault is left as it
// was while the others are written. The pack's own maps are in the editor's form.

#include <gtest/gtest.h>

#include <fstream>

#include "app/EditorMapStore.h"
#include "app/SaveLevels.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "tests/app/support/LevelRootTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadWholeFile;

// The text the level editor writes for the map of `file` as it reads now.
std::string EditorText(const std::string& path) {
    // Whatever is cached is dropped first, so the text is made from the file as it lies on disk
    // now and not from a map loaded earlier in the test.
    engine::Resources::UnloadAll();
    const MapDesign* map = engine::Resources::Load<MapDesign>(path);
    // Both failures come back as text in parentheses, which no map file holds. The caller's
    // comparison then fails and shows the reason, where a null map would crash.
    if (!map) return "(does not read)";
    std::string why;
    return EditorMapStore::Text(*map, why).value_or("(no text: " + why + ")");
}

class SaveLevelsTest : public testing_support::LevelRootTest {
protected:
    // Being a member, the capture is in place before the test body starts, so errors logged at any
    // point of a run are kept in order for the checks.
    testing_support::LogCapture log_;
};

// A bare object without the list's brackets, so that each test can splice it into a list of its
// own, at the place it needs.
const char* const kLevelOne = R"({"path": "Maps/main/s1/MapDesign1", "fields": {
    "mapDesignType": "Main", "sectionIndex": 1, "mapIndex": 1, "expValue": 300, "currency": 20,
    "evaluates": [15.0, 30.0, 60.0],
    "pageList": [{"pageindex": 0, "isFormat66": true, "mHpBaseValue": 40.5, "units": [
        {"posI": {"x": 2, "y": 1}, "enemyCache": "emy_slime", "connectValue": 0,
         "buffs": [{"_buffName": "BDC_Revive", "_value": 1}]}]}]}})";

TEST_F(SaveLevelsTest, MakesNewLevelsAndSetsOnlyTheDescribedFieldsOfLevelsThere) {
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the run reads it.
        std::ofstream(root_ / "Maps/main/s1/MapDesign2.json")
            << R"({"sectionIndex": 1, "mapIndex": 2, "currency": 7, "expValue": 5})";
    }
    // Two cases in one run: MapDesign1 has no file yet and must be made, while MapDesign2 has one
    // and is described by a single field, expValue going from 5 to 600.
    const auto levels = nlohmann::ordered_json::parse(
        std::string("[") + kLevelOne +
        R"(, {"path": "Maps/main/s1/MapDesign2", "fields": {"expValue": 600}}])");
    // Stops the test here on failure, since everything below reads the files this run writes.
    ASSERT_TRUE(SaveLevels::Run(levels));
    EXPECT_TRUE(log_.errors().empty());

    for (const char* path : {"Maps/main/s1/MapDesign1", "Maps/main/s1/MapDesign2"})
        EXPECT_EQ(ReadWholeFile(root_ / (std::string(path) + ".json")), EditorText(path)) << path;
    // The maps are read afresh for the field checks. Nothing below unloads again, so the pointers
    // stay good to the end of the test.
    engine::Resources::UnloadAll();
    const MapDesign* one = engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->expValue, 300.0f);
    EXPECT_EQ(one->evaluates, (std::vector<float>{15.0f, 30.0f, 60.0f}));
    ASSERT_EQ(one->pageList.size(), 1u);
    EXPECT_TRUE(one->pageList[0].isFormat66);
    // 40.5 has an exact float form, so plain equality works here without a tolerance.
    EXPECT_EQ(one->pageList[0].mHpBaseValue, 40.5f);
    ASSERT_EQ(one->pageList[0].units.size(), 1u);
    EXPECT_EQ(one->pageList[0].units[0].enemyCache, "emy_slime");
    ASSERT_EQ(one->pageList[0].units[0].buffs.size(), 1u);
    const MapDesign* two = engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->expValue, 600.0f);
    EXPECT_EQ(two->currency, 7);  // not described: the file's value stays
    EXPECT_EQ(two->mapIndex, 2);
}

TEST_F(SaveLevelsTest, ALevelWithAFaultIsLeftAsItWasAndTheOthersAreWritten) {
    {
        // One file that reads and one that doesn't: the first shows that a faulty description
        // changes nothing, the second that an unreadable file isn't replaced.
        std::ofstream(root_ / "Maps/main/s1/MapDesign2.json") << R"({"currency": 7})";
        std::ofstream(root_ / "Maps/main/s1/MapDesign3.json") << "{ broken";
    }
    // Taken before the run, to compare the whole file afterwards and not just its currency.
    const std::string two = ReadWholeFile(root_ / "Maps/main/s1/MapDesign2.json");
    // Five faulty levels, each with a different fault: a misspelt field beside a good one, a file
    // that can't be read, a path outside the level folder, no path, and no fields. The sound level
    // comes last, so it is written only if the run carries on past all of them.
    const auto levels = nlohmann::ordered_json::parse(std::string("[") + R"(
        {"path": "Maps/main/s1/MapDesign2", "fields": {"currency": 9, "expValu": 600}},
        {"path": "Maps/main/s1/MapDesign3", "fields": {"currency": 9}},
        {"path": "Prefab/MapDesign4", "fields": {"currency": 9}},
        {"fields": {"currency": 9}},
        {"path": "Maps/main/s1/MapDesign5"},
        )" + kLevelOne + "]");
    // One faulty level is enough for a false result, even though the sound level is still written.
    EXPECT_FALSE(SaveLevels::Run(levels));

    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign2.json"), two);  // nothing of it set
    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign3.json"), "{ broken");
    EXPECT_FALSE(fs::exists(root_ / "Prefab/MapDesign4.json"));
    EXPECT_FALSE(fs::exists(root_ / "Maps/main/s1/MapDesign5.json"));
    EXPECT_EQ(ReadWholeFile(root_ / "Maps/main/s1/MapDesign1.json"),
              EditorText("Maps/main/s1/MapDesign1"));
    const std::vector<std::string> errors = log_.errors();
    // Five faults give six errors; the one at index 1 is counted but its text isn't checked. The
    // assert also guards the indexing below.
    ASSERT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
    // Searching backwards from position 0 can only match at the start, so this is a "starts with"
    // check. The rest of the message is left open.
    EXPECT_EQ(errors[0].rfind("cf-save-levels: Maps/main/s1/MapDesign2: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("expValu"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[2], "关卡编辑器: Maps/main/s1/MapDesign3 已有文件但读不出, 不会被覆盖");
    EXPECT_EQ(errors[3],
              "AssetStore: \"Prefab/MapDesign4.json\" is outside the folders it may write "
              "(Maps/main/)");
    // Levels are counted from 0 in the messages: the entry without a path is the fourth in the
    // list and is reported as level 3.
    EXPECT_EQ(errors[4], "cf-save-levels: level 3: no \"path\" text");
    EXPECT_EQ(errors[5], "cf-save-levels: level 4: no \"fields\" object");
}

TEST(PackLevels, EveryMapOfThePackIsTheTextTheLevelEditorWritesForIt) {
    const fs::path assets = fs::path(CF_SOURCE_DIR) / "assets";
    engine::Application::SetPaths(assets, {});
    int maps = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "Maps/main")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path =
            fs::relative(entry.path(), assets).replace_extension().generic_string();
        EXPECT_EQ(ReadWholeFile(entry.path()), EditorText(path)) << path;
        ++maps;
    }
    // Without this, a folder with no maps would pass, as the loop would compare nothing.
    EXPECT_GT(maps, 0);
    // This test has no fixture to tidy up after it, so it drops the pack's maps and the paths
    // itself before the next test runs.
    engine::Resources::UnloadAll();
    engine::Application::SetPaths({}, {});
}

}  // namespace
