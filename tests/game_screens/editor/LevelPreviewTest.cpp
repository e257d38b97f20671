// The level editor's section preview: its pages of seven levels, the page a level number opens
// on, turning pages, the small boards of a level's pages, and a click that opens a level.

#include <gtest/gtest.h>

#include "tests/game_screens/editor/EditorFixture.h"

namespace screens_testing {
namespace {

// Drives the editor's preview panel, directly or through the editor's own button, and reads back
// its page count, its current page and the entries it drew. Where a test needs levels it writes
// the maps first, then opens the editor, then has the panel list one section. Listed() turns the
// entries of PreviewList into text, so the tests compare what is drawn and not only the page
// index.
class LevelPreviewTest : public EditorFixture {
protected:
    // A section with `count` levels, 1 .. count, each one 5×5 page with a slime on (1, 1).
    void WriteLevels(int count, int section = 9) {
        for (int level = 1; level <= count; ++level) {
            // The map's name and its mapIndex carry the same number here; Listed() reads the
            // mapIndex, not the name.
            WriteMap(section, "MapDesign" + std::to_string(level),
                     {{"sectionIndex", section},
                      {"mapIndex", level},
                      {"pageList", {Page(0, false, {{1, 1, "emy_slime"}})}}});
        }
    }
    static PreviewLevelRoot& Preview() { return *Core().mPreviewLevel; }
    // The levels listed, "section-level" each.
    static std::vector<std::string> Listed() {
        std::vector<std::string> listed;
        for (const auto& level : Preview().PreviewList) {
            listed.push_back(std::to_string(level->mMapd->sectionIndex) + "-" +
                             std::to_string(level->mMapd->mapIndex));
        }
        return listed;
    }
};

TEST_F(LevelPreviewTest, CountsItsPagesAndOpensOnThePageOfTheLevel) {
    // Pages count from 0 and hold seven levels: level 8 is on page (8 - 1) / 7 = 1. Level 99 of 15
    // lands on the last page and level -4 on the first. Exactly 14 levels make two pages, with no
    // empty third one.
    struct Case {
        int levels, level, totalPages, page;
    } cases[] = {
        {15, 7, 3, 0},  {15, 8, 3, 1}, {15, 14, 3, 1}, {15, 15, 3, 2}, {15, 99, 3, 2},
        {15, -4, 3, 0}, {14, 1, 2, 0}, {14, 14, 2, 1}, {7, 3, 1, 0},
    };
    // Each count gets a section of its own, 17, 24 or 25, so that a case can find its levels from
    // its count.
    for (const int count : {7, 14, 15}) WriteLevels(count, 10 + count);
    OpenEditor();
    for (const Case& c : cases) {
        const int section = 10 + c.levels;
        // The panel is not hidden between cases, so each new start must also replace the list of
        // the case before.
        Preview().StartShow(eMapDesignType::Main, section, c.level);
        const std::string at =
            std::to_string(c.levels) + " levels, level " + std::to_string(c.level);
        EXPECT_TRUE(Preview().gameObject()->activeSelf()) << at;
        EXPECT_EQ(Preview().mTotalPage, c.totalPages) << at;
        EXPECT_EQ(Preview().mRunPage, c.page) << at;
        const int first = c.page * 7 + 1;
        // For 15 levels on page 2 this is min(7, 15 - 14) = 1, a last page that is not full.
        const int shown = std::min(7, c.levels - c.page * 7);
        // This has to stop the test on a mismatch, because front() below needs a list that is not
        // empty.
        ASSERT_EQ(Preview().PreviewList.size(), static_cast<std::size_t>(shown)) << at;
        EXPECT_EQ(Listed().front(), std::to_string(section) + "-" + std::to_string(first)) << at;
    }
}

TEST_F(LevelPreviewTest, TurnsPagesWithinItsRangeOnly) {
    WriteLevels(15);
    OpenEditor();
    Preview().StartShow(eMapDesignType::Main, 9, 1);
    // The entry's address is the sign of a redraw: as long as it stays the same, the page counts
    // as not drawn again.
    const LevelPreviewProto* firstShown = Preview().PreviewList.front().get();
    Preview().LastPage();
    EXPECT_EQ(Preview().PreviewList.front().get(), firstShown);  // not drawn again
    // Two turns lead from page 0 to page 2, the last of three, where only level 15 is left.
    Preview().NextPage();
    Preview().NextPage();
    EXPECT_EQ(Preview().mRunPage, 2);
    EXPECT_EQ(Listed(), std::vector<std::string>{"9-15"});
    const LevelPreviewProto* lastShown = Preview().PreviewList.front().get();
    Preview().NextPage();
    EXPECT_EQ(Preview().PreviewList.front().get(), lastShown);
    // The valid pages are 0 to 2. A page past them becomes 0, unlike a level past the end, which
    // StartShow puts on the last page.
    Preview().SetRunPage(3);
    EXPECT_EQ(Preview().mRunPage, 0);
    EXPECT_EQ(Listed(), std::vector<std::string>{"9-15"});  // SetRunPage draws nothing
}

TEST_F(LevelPreviewTest, ASectionWithoutMapsShowsAnEmptyPanel) {
    OpenEditor();
    Preview().StartShow(eMapDesignType::Main, 9, 3);
    EXPECT_TRUE(Preview().gameObject()->activeSelf());
    EXPECT_EQ(Preview().mTotalPage, 0);
    EXPECT_TRUE(Preview().PreviewList.empty());
    // With no pages at all, a turn in either direction must draw nothing and log no error.
    Preview().NextPage();
    Preview().LastPage();
    EXPECT_TRUE(Preview().PreviewList.empty());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LevelPreviewTest, DrawsEveryPageOfALevelAndDropsRecordsItCannotShow) {
    WriteMap(9, "MapDesign1",
             {{"sectionIndex", 9},
              {"mapIndex", 1},
              {"pageList",
               {Page(0, true, {{5, 5, "emy_ghost"}, {2, 2, "emy_missing"}}),
                Page(1, false, {{0, 0, "emy_slime"}})}}});
    // The second map repeats mapIndex 1 under another name; both are listed, so equal numbers do
    // not replace each other.
    WriteMap(9, "MapDesign2",
             {{"sectionIndex", 9}, {"mapIndex", 1}, {"pageList", {Page(0, false, {})}}});
    OpenEditor();
    Preview().StartShow(eMapDesignType::Main, 9, 1);
    ASSERT_EQ(Listed(), (std::vector<std::string>{"9-1", "9-1"}));  // the same number twice
    const LevelPreviewProto& level = *Preview().PreviewList.front();
    EXPECT_EQ(level.infotxt->text(), "主线关卡:9-1");
    std::vector<LevelPageProto*> pages;
    for (LevelPageProto* page :
         level.mProtoRoot->gameObject()->GetComponentsInChildren<LevelPageProto>())
        pages.push_back(page);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->mPageText->text(), "0");
    // A board holds other images too, so only the objects named "Icon" are counted. Two units were
    // written and one is unknown, which leaves one.
    int icons = 0;
    for (const engine::Image* image :
         pages[0]->mBoard66->GetComponentsInChildren<engine::Image>()) {
        icons += image->gameObject()->name() == "Icon";
    }
    EXPECT_EQ(icons, 1);
    // The unknown unit is gone from the loaded page as well, not merely left without an icon.
    EXPECT_EQ(Units(level.mMapd->pageList[0]), std::vector<std::string>{"5,5=emy_ghost"});
    EXPECT_TRUE(store_->marks.empty());
}

TEST_F(LevelPreviewTest, AClickOnALevelOpensItAndClosesThePreview) {
    WriteLevels(9);
    OpenEditor();
    Enter(Core().LevelSetionInput, "9");
    // Level 8 opens the second page, which holds levels 8 and 9.
    Enter(Core().LevelInput, "8");
    Core().PreviewLevelBtn();
    EXPECT_EQ(Preview().mRunPage, 1);
    Step();  // the rows' layout
    // The last entry is level 9, not the 8 typed above, so the checks below can tell the clicked
    // level from the typed one.
    script().Click(MiddleOf(*Preview().PreviewList.back()));
    PlayScript();
    EXPECT_FALSE(Preview().gameObject()->activeSelf());
    ASSERT_TRUE(Core().mEditoringMap);
    EXPECT_EQ(Core().mEditoringMap->mapIndex, 9);
    EXPECT_EQ(Core().LevelInput->text(), "9");
}

}  // namespace
}  // namespace screens_testing
