// The level editor's mouse on the board, through the scene's own raycasters: strokes that paint
// and clear enemies and buffs, each cell once as the pointer enters it, the middle button's pick,
// and the palettes, chosen by taps on their entries.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/game_screens/editor/EditorFixture.h"

namespace screens_testing {
namespace {

// Starts each test on section 9, level 1, a 6×6 page with one ghost at (1, 1). The file has to
// exist before Load asks for it.
class LevelEditorPaintTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        WriteMap(9, "MapDesign1",
                 {{"sectionIndex", 9},
                  {"mapIndex", 1},
                  {"pageList", {Page(0, true, {{1, 1, "emy_ghost"}})}}});
        OpenEditor();
        Load(9, 1);
        // Marks made while opening and loading do not count towards a test's own.
        store_->marks.clear();
    }

    // Reads the page of the edited map rather than the board's models, so it shows what a stroke
    // has committed.
    static std::vector<std::string> Shown() { return Units(*Core().mSubpage()); }

    // A tap on the named entry of the palette shown.
    void Tap(const std::string& entry) {
        for (GridEditorCell* cell : Core().GetComponentsInChildren<GridEditorCell>()) {
            // Entries are told apart by the exact name of their game object. The tap is played out
            // before returning, so the selection has changed when the caller goes on.
            if (cell->gameObject()->name() == entry) {
                script().Click(MiddleOf(*cell));
                PlayScript();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << entry;
    }
    void TapMode(const engine::Ref<engine::Toggle>& toggle) {
        script().Click(MiddleOf(*toggle));
        PlayScript();
    }
    static std::string Selected(const engine::Ref<EnemyEditorCache>& cell) {
        return cell ? cell->gameObject()->name() : "none";
    }
};

TEST_F(LevelEditorPaintTest, ALeftStrokePaintsEachCellItEntersOnce) {
    Tap("emy_healer");
    EXPECT_EQ(Selected(Core().mSelectEnemyCell), "emy_healer");
    // Dropped again after the tap, so the count below belongs to the stroke alone.
    store_->marks.clear();
    // Five points but three cells: the repeats of (0, 1) and (2, 1) paint nothing more, which
    // gives three marks. The ghost at (1, 1) is replaced by the healer.
    Stroke(0, {{0, 1}, {0, 1}, {1, 1}, {2, 1}, {2, 1}});
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"0,1=emy_healer", "1,1=emy_healer", "2,1=emy_healer"}));
    EXPECT_EQ(store_->marks.size(), 3u);
    // The release has ended the operation; left set, later moves would count as part of a stroke.
    EXPECT_EQ(Core().mOpTyoe, EditorCoreRoot::edOpType::None);
}

TEST_F(LevelEditorPaintTest, APressAndReleaseInOneFramePaintsNothing) {
    const engine::Vector2 cell = CellPoint({3, 3});
    // All three actions share one frame, so the button is up again before the board can see it
    // held. The point is captured by value because the actions run later, in PlayScript.
    script().Frame({[cell] { engine::Input::SetMousePosition(cell); },
                    [] { engine::Input::PressMouseButton(0); },
                    [] { engine::Input::ReleaseMouseButton(0); }});
    PlayScript();
    EXPECT_EQ(Shown(), std::vector<std::string>{"1,1=emy_ghost"});
    EXPECT_TRUE(store_->marks.empty());
}

TEST_F(LevelEditorPaintTest, BuffStrokesGoOnEnemiesOnlyAndAReviveTakesItsTypedValue) {
    Stroke(0, {{2, 2}});  // a slime, the palette's first
    TapMode(Core().mBuffCellToggle);
    EXPECT_EQ(Core().mCellMode, 1);
    EXPECT_TRUE(Core().mBuffGroup->gameObject()->activeSelf());
    Tap("BDC_Revive");
    ASSERT_TRUE(Core().mSelectBuffCell);
    EXPECT_TRUE(Core().BuffInput_InputTextRoot->activeSelf());
    Enter(Core().BuffInput_InputText, "3");
    // The typed 3 goes onto the ghost and the slime. The cell between them is crossed without
    // gaining a record.
    Stroke(0, {{1, 1}, {1, 2}, {2, 2}});  // (1, 2) holds no enemy
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1,1=emy_ghost BDC_Revive:3",
                                                 "2,2=emy_slime BDC_Revive:3"}));
    // A second stroke with the same buff replaces the value on that cell, 3 becoming 5, and leaves
    // the ghost's 3 alone.
    Enter(Core().BuffInput_InputText, "5");
    Stroke(0, {{2, 2}});
    EXPECT_EQ(Shown()[1], "2,2=emy_slime BDC_Revive:5");
    // The board shows the selected buff with its value on every cell that has it.
    BoardUnitMono& view = *Board().FindBoardUnit({2, 2})->mBoardUnitMono;
    EXPECT_TRUE(view.CurrentBuffShow->activeSelf());
    EXPECT_EQ(view.mCurrentBuffTxt->text(), "5");

    // Text that is no number paints nothing, so the ghost keeps the 3 it had.
    Enter(Core().BuffInput_InputText, "many");
    Stroke(0, {{1, 1}});
    EXPECT_EQ(Shown()[0], "1,1=emy_ghost BDC_Revive:3");
    // In buff mode the right button takes the selected buff off and leaves the enemy. The number
    // on that cell goes as well, although the buff is still selected.
    Stroke(1, {{1, 1}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1,1=emy_ghost", "2,2=emy_slime BDC_Revive:5"}));
    EXPECT_FALSE(Board().FindBoardUnit({1, 1})->mBoardUnitMono->CurrentBuffShow->activeSelf());
}

TEST_F(LevelEditorPaintTest, ARightStrokeInEnemyModeClearsEnemiesWithTheirBuffs) {
    Stroke(0, {{2, 2}});
    TapMode(Core().mBuffCellToggle);
    Tap("BDC_Revive");
    Stroke(0, {{2, 2}});
    // Back in enemy mode the buff numbers are hidden, though the slime still carries its buff.
    TapMode(Core().mEnemyCellToggle);
    EXPECT_EQ(Core().mCellMode, 0);
    EXPECT_FALSE(Board().FindBoardUnit({2, 2})->mBoardUnitMono->CurrentBuffShow->activeSelf());
    // The stroke crosses (2, 1), which is empty, on its way from the ghost to the slime. Both
    // records go whole, so no buff is left without an enemy.
    Stroke(1, {{1, 1}, {2, 1}, {2, 2}});
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Board().FindBoardUnit({2, 2})->mBoardUnitMono->mEmpty->gameObject()->activeSelf());
}

TEST_F(LevelEditorPaintTest, TheMiddleButtonPicksTheEnemyOrTheBuffValueOfACell) {
    Tap("emy_healer");
    Stroke(0, {{3, 3}});
    // The slime is selected first so that the pick has to change something: its checkmark goes off
    // and the ghost becomes the selection.
    Tap("emy_slime");
    script().Click(CellPoint({1, 1}), 2);
    PlayScript();
    EXPECT_EQ(Selected(Core().mSelectEnemyCell), "emy_ghost");
    EXPECT_FALSE(Core().mEnemyGroup->mEnemyCaches[0]->mCheckmark->activeSelf());
    script().Click(CellPoint({4, 4}), 2);  // an empty cell: nothing
    PlayScript();
    EXPECT_EQ(Selected(Core().mSelectEnemyCell), "emy_ghost");

    TapMode(Core().mBuffCellToggle);
    Tap("BDC_Revive");
    Enter(Core().BuffInput_InputText, "4");
    Stroke(0, {{3, 3}});
    // Set to a value other than the 4 just painted, so that a pick shows as a change from 1 to 4
    // and a miss leaves the 1.
    Enter(Core().BuffInput_InputText, "1");
    script().Click(CellPoint({1, 1}), 2);  // no revive there: nothing
    PlayScript();
    EXPECT_EQ(Core().BuffInput_InputText->text(), "1");
    script().Click(CellPoint({3, 3}), 2);
    PlayScript();
    EXPECT_EQ(Core().BuffInput_InputText->text(), "4");
    // Picking only reads: the ghost and the healer are still the two units there.
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(LevelEditorPaintTest, TheWheelTurnsPagesOverThePageBarAndLevelsOverTheLevelBar) {
    // The new page is shown at once, so the step back puts the test on page 0 with a page to turn
    // to.
    Core().CreatePage();
    Core().LastPageBtn();
    // A negative turn goes forward, from page 0 to 1, and a positive one goes back.
    script().Scroll(MiddleOf(*Core().UpPartBack), {0, -1});
    PlayScript();
    EXPECT_EQ(Core().mSubpage()->pageindex, 1);
    script().Scroll(MiddleOf(*Core().UpPartBack), {0, 1});
    PlayScript();
    EXPECT_EQ(Core().mSubpage()->pageindex, 0);
    script().Scroll(MiddleOf(*Core().MidPartBack), {0, -1});
    PlayScript();
    // The same turn over the level bar goes from level 1 to 2. Section 9 has no level 2 here, so
    // no map is left in edit.
    EXPECT_EQ(Core().LevelInput->text(), "2");
    EXPECT_FALSE(Core().mEditoringMap);
}

}  // namespace
}  // namespace screens_testing
