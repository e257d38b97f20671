// The level editor's board: the page on the 5×5 or the 6×6 layout, its records in the 36 cell
// models, what a commit reads back, the buffs of a cell, and records the board cannot show.

#include <gtest/gtest.h>

#include "game/data/map/GameTool_MapEditor.h"
#include "tests/game_screens/editor/EditorFixture.h"

namespace screens_testing {
namespace {

// Opens the editor without loading a level. The tests write their map afterwards, fetch it through
// GetMapRes and hand its page to the board directly.
class LevelEditorBoardTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        OpenEditor();
    }

    // Each comparison adds 1 or 0, so the sum is the number of views that have a cell model.
    static int BoundViews(const std::vector<engine::Ref<BoardUnitMono>>& views) {
        int bound = 0;
        for (const auto& view : views) bound += view->mBoardUnit != nullptr;
        return bound;
    }
    // Reads the board's cell models, not the map's page, and wraps them in a scratch page only to
    // reuse the text form of Units. The flag picks the range to read, independent of the layout
    // shown.
    static std::vector<std::string> Read(bool six) {
        MD_SubPages page;
        page.units = Board().GetGridUnits(six);
        return Units(page);
    }
};

// Follows five records: emy_missing is dropped, which leaves four on the page, and two of those
// share (2, 3), so three cells hold an enemy.
TEST_F(LevelEditorBoardTest, ShowsAPageOnItsLayoutAndCommitsWhatTheLayoutHolds) {
    WriteMap(9, "MapDesign1",
             {{"mapIndex", 1},
              {"pageList",
               {Page(0, true,
                     {{5, 0, "emy_slime"},
                      {2, 3, "emy_ghost"},
                      {2, 3, "emy_bomber"},
                      {0, 5, "emy_healer"},
                      {4, 4, "emy_missing"}})}}});
    MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign1", "Maps/main/s9/");
    ASSERT_NE(map, nullptr);
    MD_SubPages& page = map->pageList[0];

    Board().SetMapDesign(map, &page);
    EXPECT_TRUE(Board().mBoardRoot66->activeSelf());
    EXPECT_FALSE(Board().mBoardRoot55->activeSelf());
    EXPECT_EQ(BoundViews(Board().mUnitGroup66), 36);
    // The record of a missing entry leaves the page; of two records for one cell the later stays.
    EXPECT_EQ(page.units.size(), 4u);
    // The order is the board's, by x and then y, not that of the file.
    EXPECT_EQ(Read(true),
              (std::vector<std::string>{"0,5=emy_healer", "2,3=emy_bomber", "5,0=emy_slime"}));
    // Reading as 5×5 skips (5, 0) and (0, 5), since both have a coordinate beyond 4.
    EXPECT_EQ(Read(false), std::vector<std::string>{"2,3=emy_bomber"});
    const BoardUnitMono& shown = *Board().FindBoardUnit({2, 3})->mBoardUnitMono;
    EXPECT_TRUE(shown.mIcon->gameObject()->activeSelf());
    EXPECT_EQ(shown.mIcon->sprite(),
              GameTool_MapEditor::GetEnemyCache("emy_bomber")->mEditorIcon.get());

    // The flag alone changes nothing on the board; the page has to be set again for the layout to
    // follow.
    page.isFormat66 = false;
    Board().SetMapDesign(map, &page);
    EXPECT_TRUE(Board().mBoardRoot55->activeSelf());
    EXPECT_EQ(BoundViews(Board().mUnitGroup55), 25);
    EXPECT_EQ(Read(false), std::vector<std::string>{"2,3=emy_bomber"});

    // Without a page both layouts are hidden and the cell models are emptied, so nothing of the
    // last page can be read back.
    Board().SetMapDesign(map, nullptr);
    EXPECT_FALSE(Board().mBoardRoot55->activeSelf());
    EXPECT_FALSE(Board().mBoardRoot66->activeSelf());
    EXPECT_TRUE(Read(true).empty());
}

TEST_F(LevelEditorBoardTest, ACellsBuffsReplaceByNameAndShowTheSelectedOne) {
    WriteMap(9, "MapDesign1",
             {{"mapIndex", 1}, {"pageList", {Page(0, false, {{1, 1, "emy_slime"}})}}});
    MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign1", "Maps/main/s9/");
    Board().SetMapDesign(map, &map->pageList[0]);
    BoardUnit& cell = *Board().FindBoardUnit({1, 1});
    cell.SetBuff({"BDC_Revive", 2.0f});
    // The same name again replaces the value, so one entry of 4 remains instead of two. Removing a
    // name the cell lacks, as below, changes nothing.
    cell.SetBuff({"BDC_Revive", 4.0f});
    cell.RemoveBuff("BDC_Other");
    EXPECT_EQ(Read(false), std::vector<std::string>{"1,1=emy_slime BDC_Revive:4"});
    EXPECT_TRUE(cell.mBoardUnitMono->BuffPreviewShow->activeSelf());

    Board().SetCurrentBuff("BDC_Revive");
    EXPECT_TRUE(cell.mBoardUnitMono->CurrentBuffShow->activeSelf());
    EXPECT_EQ(cell.mBoardUnitMono->mCurrentBuffTxt->text(), "4");
    // The cell has no such buff, so its number is hidden although BDC_Revive is still on it.
    Board().SetCurrentBuff("BDC_Other");
    EXPECT_FALSE(cell.mBoardUnitMono->CurrentBuffShow->activeSelf());
    // Shows the number again, so that the next call has something to hide.
    Board().SetCurrentBuff("BDC_Revive");
    Board().SetCurrentBuff("");
    EXPECT_FALSE(cell.mBoardUnitMono->CurrentBuffShow->activeSelf());

    // The last buff gone, the preview goes too, while the enemy stays.
    cell.RemoveBuff("BDC_Revive");
    EXPECT_EQ(Read(false), std::vector<std::string>{"1,1=emy_slime"});
    EXPECT_FALSE(cell.mBoardUnitMono->BuffPreviewShow->activeSelf());
}

TEST_F(LevelEditorBoardTest, ABuffWithoutItsEntryIsLeftOffTheCellWithOneLine) {
    // The page is spelled out here because Page has no place for buffs.
    WriteMap(9, "MapDesign1",
             {{"mapIndex", 1},
              {"pageList",
               {{{"pageindex", 0},
                 {"units",
                  {{{"posI", {{"x", 0}, {"y", 0}}},
                    {"enemyCache", "emy_slime"},
                    {"buffs",
                     {{{"_buffName", "BDC_Gone"}, {"_value", 1}},
                      {{"_buffName", "BDC_Revive"}, {"_value", 2}}}}}}}}}}});
    MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign1", "Maps/main/s9/");
    // Errors logged before this point are dropped, so the check below sees only what showing the
    // page reports.
    log_.clear();
    Board().SetMapDesign(map, &map->pageList[0]);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"Buff找不到(编辑器资源):BDC_Gone"});
    Step();  // the strip's old icons go at the end of the frame
    const engine::Transform& strip =
        *Board().FindBoardUnit({0, 0})->mBoardUnitMono->mBuffPreviewRoot;
    // Of the two buffs only BDC_Revive has an icon to draw. Counted before the step above, the
    // strip could still include old icons.
    EXPECT_EQ(strip.childCount(), 1);
    // The record keeps both: the board only leaves out what it cannot draw.
    EXPECT_EQ(Read(false), std::vector<std::string>{"0,0=emy_slime BDC_Gone:1 BDC_Revive:2"});
}

}  // namespace
}  // namespace screens_testing
