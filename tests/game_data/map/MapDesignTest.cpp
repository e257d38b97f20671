// Level maps: pages made, removed, renumbered and copied, the saved page kept inside a map's
// pages, and maps read from their files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "game/data/map/MapDesign.h"
#include "game/data/save/LevelSaveStruct.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Resources;
using testing_support::LogCapture;

// Collects the page numbers in list order, so one comparison checks the count, the order and the
// numbering together.
std::vector<int> Indices(const MapDesign& map) {
    std::vector<int> indices;
    for (const MD_SubPages& page : map.pageList) indices.push_back(page.pageindex);
    return indices;
}

class MapDesignTest : public game_data_testing::GameTest {
protected:
    MapDesign& NewMap() { return *engine::ScriptableObject::CreateInstance<MapDesign>(); }
    LogCapture log;
};

TEST_F(MapDesignTest, CreateAddsAFirstPageOnlyToAMapWithoutPages) {
    MapDesign& map = NewMap();
    map.Create();
    EXPECT_EQ(map.combatCorrect, 1.0f);
    EXPECT_EQ(Indices(map), (std::vector<int>{0}));
    EXPECT_FALSE(map.pageList[0].isFormat66);

    // Both values are moved off their defaults before the second Create. It resets combatCorrect
    // to 1 but leaves the existing page and its flag alone, so calling it on a finished map is not
    // without effect.
    map.combatCorrect = 3.0f;
    map.pageList[0].isFormat66 = true;
    map.Create();
    EXPECT_EQ(map.combatCorrect, 1.0f);
    EXPECT_EQ(Indices(map), (std::vector<int>{0}));
    EXPECT_TRUE(map.pageList[0].isFormat66);
}

TEST_F(MapDesignTest, PagesAreNumberedByCountAndRenumberedAfterARemoval) {
    MapDesign& map = NewMap();
    EXPECT_FALSE(map.RemovePage(nullptr));
    map.CreatePage();
    EXPECT_FALSE(map.RemovePage(&map.pageList[0]));  // the only page stays
    EXPECT_EQ(Indices(map), (std::vector<int>{0}));
    map.CreatePage();
    // CreatePage returns the new page, and the value 30 marks it so that it can be recognised
    // after the removal.
    map.CreatePage()->mHpBaseValue = 30.0f;
    EXPECT_EQ(Indices(map), (std::vector<int>{0, 1, 2}));

    // This page is not an element of the map's list, so the removal is refused and the list stays
    // as it is.
    const MD_SubPages stranger;
    EXPECT_FALSE(map.RemovePage(&stranger));
    EXPECT_TRUE(map.RemovePage(&map.pageList[0]));
    EXPECT_EQ(Indices(map), (std::vector<int>{0, 1}));
    // Old pages 1 and 2 have moved up to 0 and 1. The mark of 30 now sits at position 1, which
    // shows that the first page went and the others kept their order.
    EXPECT_EQ(map.pageList[1].mHpBaseValue, 30.0f);
}

TEST_F(MapDesignTest, ACopiedPageSharesNothingWithItsSourceAndKeepsItsIndex) {
    MD_SubPages source;
    source.pageindex = 0;
    source.isFormat66 = true;
    source.mHpBaseValue = 12.5f;
    // One unit with a buff and one without, so that the nested lists are copied as well as the
    // plain fields.
    source.units = {{{1, 2}, "slime", 0.5f, {{"BDC_Revive", 2.0f}}}, {{3, 4}, "bat", 0.0f, {}}};
    MD_SubPages copy;
    copy.pageindex = 4;
    // This unit must be replaced, not added to: after the copy there are two units, not three.
    copy.units = {{{0, 0}, "old", 0.0f, {}}};
    copy.Copy(source);

    EXPECT_EQ(copy.pageindex, 4);
    EXPECT_TRUE(copy.isFormat66);
    EXPECT_EQ(copy.mHpBaseValue, 12.5f);
    ASSERT_EQ(copy.units.size(), 2u);
    EXPECT_EQ(copy.units[0].posI, Vector2I(1, 2));
    EXPECT_EQ(copy.units[0].enemyCache, "slime");
    EXPECT_EQ(copy.units[0].connectValue, 0.5f);
    EXPECT_EQ(copy.units[1].enemyCache, "bat");

    // The copy's buff list is changed in both value and length. The source still has one buff of
    // 2.0, so the nested list is not shared either.
    copy.units[0].buffs[0]._value = 9.0f;
    copy.units[0].buffs.push_back({"other", 1.0f});
    EXPECT_EQ(source.units[0].buffs.size(), 1u);
    EXPECT_EQ(source.units[0].buffs[0]._value, 2.0f);
}

TEST_F(MapDesignTest, TheSavedPageIsKeptInsideTheLevelsPages) {
    MapDesign& map = NewMap();
    map.CreatePage();
    map.CreatePage();
    struct Case {
        int page;
        int clamped;
        bool inside;
    };
    // Two pages make 0 and 1 the valid range. 2 goes down to 1 and -5 up to 0, each with one
    // error, while 1 stays as it is and logs nothing.
    for (const Case& c : {Case{1, 1, true}, Case{2, 1, false}, Case{-5, 0, false}}) {
        LevelSaveStruct level;
        level.mSection = 2;
        level.mLevel = 7;
        level.mLevelPage = c.page;
        // Cleared for each case, or the count below would include errors of the case before.
        log.clear();
        EXPECT_EQ(level.ClampLevelPage(map), c.inside);
        EXPECT_EQ(level.mLevelPage, c.clamped);
        EXPECT_EQ(log.errors().size(), c.inside ? 0u : 1u);
    }
    // Section and level are left at their defaults here, which the error line shows as level 1-1.
    LevelSaveStruct level;
    level.mLevelPage = 9;
    level.ClampLevelPage(map);
    EXPECT_EQ(log.errors().back(),
              "LevelSaveStruct of level 1-1: page 9 is outside its 2 pages; page 1 is used");
}

TEST_F(MapDesignTest, AMapIsReadFromItsFileByPath) {
    const std::filesystem::path root =
        std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/game_data";
    // The paths must be set before the load, because the name given to Load is relative to the
    // first of them and has no file extension.
    engine::Application::SetPaths(root, std::filesystem::path(CF_BINARY_DIR) / "map_tests");
    const MapDesign* map = Resources::Load<MapDesign>("Maps/main/s1/MapDesign2");
    // On failure the first logged error is printed as the reason. The check for an empty log comes
    // first because errors()[0] needs at least one entry.
    ASSERT_NE(map, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    EXPECT_EQ(map->sectionIndex, 1);
    EXPECT_EQ(map->mapIndex, 2);
    EXPECT_EQ(map->currency, 40);
    EXPECT_EQ(map->evaluates, (std::vector<float>{20, 35, 60}));
    // An ASSERT, so that a wrong page count ends the test before the pages are indexed below.
    ASSERT_EQ(map->pageList.size(), 2u);
    EXPECT_TRUE(map->pageList[1].isFormat66);
    ASSERT_EQ(map->pageList[0].units.size(), 1u);
    const MD_GridUnit& unit = map->pageList[0].units[0];
    EXPECT_EQ(unit.posI, Vector2I(2, 3));
    EXPECT_EQ(unit.enemyCache, "slime");
    ASSERT_EQ(unit.buffs.size(), 1u);
    EXPECT_EQ(unit.buffs[0]._buffName, "BDC_Revive");
    EXPECT_EQ(unit.buffs[0]._value, 1.0f);
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
