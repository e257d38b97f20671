// The level editor's levels and pages: the last level loaded again at start, loading, creating,
// copying from the section's level 0, the pages, the board size and the three numbers, each edit
// committed to the map and marked; and the test play's request.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/request/Interface.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/IT_Editor_TestPlay.h"
#include "tests/game_screens/editor/EditorFixture.h"

namespace screens_testing {
namespace {

using nlohmann::ordered_json;

// Leaves opening the scene to each test, because map files, the saved entry and palette edits have
// to be in place before the editor starts.
class LevelEditorTest : public EditorFixture {
protected:
    // Section 9 of the copy: level 0 (the template) with two pages, level 1 with one.
    void WriteSection9() {
        // The units are stored with (5, 5) before (0, 0). A commit through the board puts (0, 0)
        // first, which lets the copy test tell the two apart.
        WriteMap(9, "MapDesign0",
                 {{"sectionIndex", 9},
                  {"mapIndex", 0},
                  {"pageList",
                   {Page(0, true, {{5, 5, "emy_ghost"}, {0, 0, "emy_slime"}}),
                    Page(1, false, {{1, 1, "emy_bomber"}})}}});
        WriteMap(9, "MapDesign1",
                 {{"sectionIndex", 9},
                  {"mapIndex", 1},
                  {"currency", 20},
                  {"pageList", {Page(0, false, {{2, 2, "emy_healer"}})}}});
    }
    // Needs a level in edit, as the reference is dereferenced unchecked.
    MapDesign& Edited() { return *Core().mEditoringMap; }
};

TEST_F(LevelEditorTest, StartsOnTheLevelLastLoadedAndNotesEachLoad) {
    WriteSection9();
    // The last two numbers are section and level: "0_9_1" opens section 9, level 1, without a Load
    // from the test.
    engine::PlayerPrefs::SetString(EditorCoreRoot::Save_Path, "0_9_1");
    OpenEditor();
    ASSERT_TRUE(Core().mEditoringMap);
    EXPECT_EQ(Edited().mapIndex, 1);
    EXPECT_EQ(Core().mapInfoTop->text(), "当前:主线任务-大关卡9-关卡序号1");
    EXPECT_EQ(Core().MoneyInput->text(), "20");
    EXPECT_EQ(Core().mPageTxt->text(), "1/1页");
    EXPECT_EQ(Units(*Core().mSubpage()), std::vector<std::string>{"2,2=emy_healer"});

    // Level 4 does not exist. The editor clears its fields and hides both boards, yet the attempt
    // is noted, so the saved entry becomes "0_9_4".
    Load(9, 4);
    EXPECT_FALSE(Core().mEditoringMap);
    EXPECT_EQ(Core().mapInfoTop->text(), "当前没有地图关卡信息!地图数据不存在:4");
    EXPECT_EQ(Core().MoneyInput->text(), "");
    EXPECT_EQ(Core().mPageTxt->text(), "0");
    EXPECT_EQ(engine::PlayerPrefs::GetString(EditorCoreRoot::Save_Path), "0_9_4");
    EXPECT_FALSE(Board().mBoardRoot55->activeSelf());
    EXPECT_FALSE(Board().mBoardRoot66->activeSelf());
}

TEST_F(LevelEditorTest, AStartEntryThatDoesNotReadStartsWithoutALevel) {
    WriteSection9();
    // In turn a section that is no number, a part too few, a first part that is no number, and a
    // part too many. Level 1 of section 9 exists, so an empty editor can only come from the entry
    // being refused, and refusing it logs no error.
    for (const char* saved : {"0_x_1", "0_9", "a_9_1", "0_9_1_2"}) {
        engine::PlayerPrefs::SetString(EditorCoreRoot::Save_Path, saved);
        OpenEditor();
        EXPECT_FALSE(Core().mEditoringMap) << saved;
        EXPECT_TRUE(log_.errors().empty()) << saved;
    }
}

TEST_F(LevelEditorTest, TheEnemyPaletteFollowsItsSortOrderAndStartsOnTheFirst) {
    // Changed before the scene opens, since the palette is built at start. The index 2 ties this
    // to the order of components in the entry's file.
    Edit("Editor/EnemyEditorCache/emy_slime.json",
         [](nlohmann::ordered_json& file) { file["components"][2]["fields"]["mSortIndex"] = 9; });
    OpenEditor();
    std::vector<std::string> order;
    for (const auto& entry : Core().mEnemyGroup->mEnemyCaches)
        order.push_back(entry->gameObject()->name());
    // With index 9 the slime moves behind the other eight entries, and the first of the new order
    // is selected.
    EXPECT_EQ(order, (std::vector<std::string>{"emy_bomber", "emy_ghost", "emy_healer",
                                               "emy_beetle", "emy_imp", "emy_frostling", "emy_wisp",
                                               "emy_golem", "emy_slime"}));
    EXPECT_EQ(Core().mSelectEnemyCell->gameObject()->name(), "emy_bomber");
    EXPECT_TRUE(Core().mSelectEnemyCell->mCheckmark->activeSelf());
    const engine::Transform& content = *Core().mEnemyGroup->mContentRoot;
    // The objects below the content root follow the same order as the list, so the palette is also
    // drawn that way.
    EXPECT_EQ(content.GetChild(content.childCount() - 1)->gameObject()->name(), "emy_slime");
}

TEST_F(LevelEditorTest, CreatesTheLevelAfterTheFolderHighest) {
    // File name and mapIndex differ on purpose, 3 against 7, to show which of them the next number
    // is taken from.
    WriteMap(9, "MapDesign3", {{"sectionIndex", 9}, {"mapIndex", 7}});
    OpenEditor();
    struct Case {
        int section, level;
        std::string made;
    } cases[] = {
        {8, 1, "Maps/main/s8/MapDesign1"},  // a section without a folder yet
        {9, 2, "Maps/main/s9/MapDesign8"},  // the highest mapIndex is 7, whatever the file name
        {9, 1, "Maps/main/s9/MapDesign9"},
    };
    // The order of the cases matters: the second makes level 8 in section 9, which is why the
    // third gets 9. The typed level does not choose the number, and its input keeps what was
    // typed.
    for (const Case& c : cases) {
        Enter(Core().LevelSetionInput, std::to_string(c.section));
        Enter(Core().LevelInput, std::to_string(c.level));
        Core().CreateLevelBtn();
        ASSERT_FALSE(store_->created.empty());
        EXPECT_EQ(store_->created.back(), c.made);
        ASSERT_TRUE(Core().mEditoringMap);
        EXPECT_EQ(Edited().resourcePath(), c.made);
        EXPECT_EQ(Edited().sectionIndex, c.section);
        EXPECT_EQ(Edited().combatCorrect, 1.0f);
        EXPECT_EQ(Edited().pageList.size(), 1u);
        ASSERT_FALSE(store_->marks.empty());
        EXPECT_EQ(store_->marks.back(), c.made);
        EXPECT_EQ(Core().LevelInput->text(), std::to_string(c.level));
    }
    // The file written above plus levels 8 and 9.
    EXPECT_EQ(engine::Resources::LoadAll<MapDesign>("Maps/main/s9").size(), 3u);
    EXPECT_TRUE(log_.errors().empty());

    // Section 0 and level 0 guard the operation.
    for (auto [section, level] : {std::pair{0, 1}, std::pair{9, 0}, std::pair{-1, 3}}) {
        Enter(Core().LevelSetionInput, std::to_string(section));
        Enter(Core().LevelInput, std::to_string(level));
        Core().CreateLevelBtn();
    }
    // None of the three pairs reached the store: a section of 0 or below, or a level of 0, creates
    // nothing.
    EXPECT_EQ(store_->created.size(), 3u);
}

TEST_F(LevelEditorTest, ALevelCreatedAfterAMissingOneLeavesTheLevelBeforeIntact) {
    WriteSection9();
    OpenEditor();
    Load(9, 1);
    // Kept as a pointer, because the editor lets go of this map with the next load.
    MapDesign* before = Core().mEditoringMap.get();
    Load(9, 5);  // missing: the board is empty
    Enter(Core().LevelInput, "1");
    // Creating must not commit the emptied board into the level edited before. If it did, the
    // healer at (2, 2) would be gone from that map.
    Core().CreateLevelBtn();
    EXPECT_EQ(Units(before->pageList[0]), std::vector<std::string>{"2,2=emy_healer"});
}

TEST_F(LevelEditorTest, CopiesTheSectionTemplatePageByPageAlsoOntoItself) {
    WriteSection9();
    OpenEditor();
    Load(9, 1);
    // Level 1 had a single 5×5 page. Afterwards it has the template's two, the first of them 6×6.
    Core().Btn_CopyLevelFrom0();
    ASSERT_EQ(Edited().pageList.size(), 2u);
    EXPECT_TRUE(Edited().pageList[0].isFormat66);
    // The page shown is committed in the board's order.
    EXPECT_EQ(Units(Edited().pageList[0]),
              (std::vector<std::string>{"0,0=emy_slime", "5,5=emy_ghost"}));
    EXPECT_EQ(Edited().pageList[1].pageindex, 1);
    EXPECT_EQ(Units(Edited().pageList[1]), std::vector<std::string>{"1,1=emy_bomber"});
    EXPECT_EQ(store_->marks.back(), "Maps/main/s9/MapDesign1");
    // The copy is the map's own: a change to it leaves the template alone.
    Edited().pageList[1].units.clear();
    MapDesign* source = GameTool_MapEditor::GetMapRes("MapDesign0", "Maps/main/s9/");
    EXPECT_EQ(source->pageList[1].units.size(), 1u);

    // Now source and target are the same level. Emptying the target's pages before reading the
    // source would lose them, so both pages are checked to have kept their units.
    Load(9, 0);
    Core().Btn_CopyLevelFrom0();
    EXPECT_EQ(Units(source->pageList[0]),
              (std::vector<std::string>{"0,0=emy_slime", "5,5=emy_ghost"}));
    EXPECT_EQ(Units(source->pageList[1]), std::vector<std::string>{"1,1=emy_bomber"});
}

TEST_F(LevelEditorTest, PagesTurnStayInRangeAndTheOnlyOneCannotGo) {
    WriteSection9();
    OpenEditor();
    Load(9, 1);
    // A map keeps at least one page, so deleting the only one does nothing. Stepping back from
    // page 0 likewise stays there.
    Core().DeletePage();
    EXPECT_EQ(Edited().pageList.size(), 1u);
    Core().LastPageBtn();
    EXPECT_EQ(Core().mSubpage()->pageindex, 0);
    // Each new page goes to the end and is shown, which gives three pages with the third in view.
    // Stepping forward from there stays on index 2.
    Core().CreatePage();
    Core().CreatePage();
    EXPECT_EQ(Core().mPageTxt->text(), "3/3页");
    Core().NextPageBtn();
    EXPECT_EQ(Core().mSubpage()->pageindex, 2);
    Core().LastPageBtn();
    EXPECT_EQ(Core().mPageTxt->text(), "2/3页");
    // Removes the middle page. The former third moves up to index 1 and is shown, hence 2/2.
    Core().DeletePage();
    EXPECT_EQ(Core().mPageTxt->text(), "2/2页");
    Core().LastPageBtn();
    Core().DeletePage();
    EXPECT_EQ(Core().mPageTxt->text(), "1/1页");
    EXPECT_TRUE(Core().mSubpage()->units.empty());  // page 0 went, the created page stays
}

TEST_F(LevelEditorTest, ASixBySixPageTurnedFiveByFiveLosesItsOuterCellsForGood) {
    WriteMap(9, "MapDesign2",
             {{"sectionIndex", 9},
              {"mapIndex", 2},
              {"pageList",
               {Page(0, true, {{5, 0, "emy_slime"}, {4, 4, "emy_ghost"}, {0, 5, "emy_bomber"}})}}});
    OpenEditor();
    Load(9, 2);
    // The toggle follows the loaded page, so switching it off below is a real change.
    EXPECT_TRUE(Core().formation->isOn());
    // Of the three units only (4, 4) lies within 0 to 4 on both axes. The commit that follows the
    // switch drops the others from the page.
    Core().formation->SetIsOn(false);
    EXPECT_FALSE(Core().mSubpage()->isFormat66);
    EXPECT_EQ(Units(*Core().mSubpage()), std::vector<std::string>{"4,4=emy_ghost"});
    EXPECT_TRUE(Board().mBoardRoot55->activeSelf());
    Core().formation->SetIsOn(true);
    EXPECT_EQ(Units(*Core().mSubpage()), std::vector<std::string>{"4,4=emy_ghost"});
    // One mark for each switch of the toggle; loading the level made none.
    EXPECT_EQ(store_->marks.size(), 2u);
}

TEST_F(LevelEditorTest, TheThreeNumbersTakeWhatIsTypedAndIgnoreWhatIsNot) {
    WriteSection9();
    OpenEditor();
    Load(9, 1);
    // Enter raises no events, so the end of editing is invoked by hand, as that is when the editor
    // takes the number.
    const auto end = [](const engine::Ref<engine::InputField>& input, const std::string& text) {
        input->SetTextWithoutNotify(text);
        input->onEndEdit.Invoke(text);
    };
    end(Core().MoneyInput, "35");
    end(Core().ExpInput, "450.5");
    end(Core().combatLevelInput, "1.25");
    // Text that is no number leaves the 35 in place and makes no mark, hence three marks for four
    // inputs.
    end(Core().MoneyInput, "lots");
    EXPECT_EQ(Edited().currency, 35);
    // 450.5 and 1.25 are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(Edited().expValue, 450.5f);
    EXPECT_EQ(Edited().combatCorrect, 1.25f);
    EXPECT_EQ(store_->marks.size(), 3u);
}

// Stands in for the receiver of the test play. Each request is copied, so it can be examined after
// the call has ended.
struct TestPlayRecorder : IInterfaceObject {
    std::vector<IT_Editor_TestPlay> asked;
    void Answer(IT_Editor_TestPlay& request) { asked.push_back(request); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&TestPlayRecorder::Answer>();
    }
};

TEST_F(LevelEditorTest, TestPlayHandsOverTheLevelAndThePageEdited) {
    WriteSection9();
    TestPlayRecorder recorder;
    Interface::RegisterInterface(&recorder);
    OpenEditor();
    Core().Btn_StartGame();  // no level yet: nothing
    Load(9, 0);
    // The page is handed over as an index from 0: one step forward from the first page gives 1.
    Core().NextPageBtn();
    Core().Btn_StartGame();
    // One request from two presses: the first came before any level was loaded and asked for
    // nothing.
    ASSERT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.asked[0].mSection, 9);
    EXPECT_EQ(recorder.asked[0].mLevel, 0);
    EXPECT_EQ(recorder.asked[0].mPage, 1);
    Interface::UnRegisterInterface(&recorder);
}

}  // namespace
}  // namespace screens_testing
