// The level and monster details: a location's board of enemy cells (5×5 or 6×6) rebuilt on each
// Set, the texts, a unit naming no catalogue entry, the go-to button on a locked and on a reached
// level (the fight then runs that location), and the monster detail's values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/MapBordPos.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/map/FCanvas_MonsterDetail.h"
#include "game/screens/map/ui_MonsterInfo.h"
#include "game/screens/popups/GuideHooks.h"
#include "tests/game_screens/map/MapPageFixture.h"

namespace screens_testing {
namespace {

using Lines = std::vector<std::string>;

// Opens the level popup on one location, through a map card's button or through Open(), and reads
// back its texts, its enemy cells and the error log. From there the tests follow an enemy cell
// into the monster popup, and the go-to button into the fight and the save. The guide's hooks are
// replaced by functions that append to guide_, so the order in which a popup closes the guide and
// has it checked again can be compared.
class MapDetailTest : public MapPageFixture {
protected:
    void SetUp() override {
        MapPageFixture::SetUp();
        GuideHooks::Install({.mCheckAndDestory = [this] { guide_.push_back("close"); },
                             .mCheckGuideFromSkill = nullptr,
                             .mCheckGuideFromMap = [this] { guide_.push_back("map"); }});
        // Level 12 is the furthest one reached, which makes 13 the locked level and 5 a reached
        // one in the go-to tests.
        Reach(1, 12);
        StandAt(1, 12);
    }

    static FCanvas_MapDetail& Detail() { return *FCanvas_MapDetail::Instance(); }
    static MapDesign& Level(int level) { return *GameTool_Resource::GetMainMap(1, level); }
    // Shows the detail on a location, as a location button does.
    static FCanvas_MapDetail& Open(int level, int location) {
        FCanvas_MapDetail& detail = Detail();
        detail.Show(nullptr);
        // The location counts from 0, while the title counts from 1: Open(5, 1) shows location 2
        // of level 5.
        detail.Set(&Level(level), Level(level).pageList[location]);
        return detail;
    }

    // Every enemy cell under the popup's boards, "x,y" of its marker, with "+icon" when its icon
    // shows; copies waiting for the end of the frame count too.
    static Lines CellsOnTheBoards() {
        Lines cells;
        for (ui_MonsterInfo* cell :
             ToolCore::FindScriptsInChild<ui_MonsterInfo>(Detail().gameObject())) {
            // The prototype of the cells carries the same script and lies under the popup too, but
            // it is no enemy.
            if (cell->gameObject() == Detail().mGridProto.get()) continue;
            // The position belongs to the marker on the cell's parent; the cell is only placed
            // under it.
            const Vector2I pos =
                cell->transform()->parent()->gameObject()->GetComponent<MapBordPos>()->_pos;
            const bool icon = ToolCore::FindGameObject(cell->gameObject(), "Icon")->activeSelf();
            cells.push_back(std::to_string(pos.x) + "," + std::to_string(pos.y) +
                            (icon ? "+icon" : ""));
        }
        return cells;
    }

    Lines guide_;
};

TEST_F(MapDetailTest, ALocationButtonOpensItsBoardWithAnIconOnEveryEnemyCell) {
    StandAt(1, 5);
    OpenMap();
    // Opening the map may call the hooks and play sounds as well, so both records are emptied
    // before the clicks under test.
    guide_.clear();
    TakeSounds();
    MapChooseChunk& card = Card(1, 5);
    // Another card's button, or a hidden button past the level's locations, opens nothing.
    card.PageClick(Card(1, 4).activePageList[0]->gameObject());
    card.PageClick(card.activePageList[2]->gameObject());
    // The popup must not even have been created, let alone shown.
    EXPECT_TRUE(FCanvas_MapDetail::InstanceIsNull());
    guide_.clear();
    card.PageClick(card.activePageList[1]->gameObject());
    // The order matters: the guide's overlay is closed first, and the check for the map's next
    // step follows once the popup is up.
    EXPECT_EQ(guide_, (Lines{"close", "map"}));
    EXPECT_EQ(TakeSounds(), Lines{"event:/UI/UI_Click_Normal"});

    FCanvas_MapDetail& detail = Detail();
    EXPECT_TRUE(detail.gameObject()->activeSelf());
    EXPECT_EQ(detail.mTitle->text(), "关卡1-5(地点2)");
    EXPECT_EQ(detail.mLevelExp->text(), "100(最大300)");
    EXPECT_EQ(detail.mMoney->text(), "15");
    EXPECT_TRUE(detail.mBoard66->activeSelf());
    EXPECT_FALSE(detail.mBoard55->activeSelf());
    // The cells stand in opposite corners of the 6×6 board; (5, 5) would not fit on a 5×5 one.
    EXPECT_EQ(CellsOnTheBoards(), (Lines{"0,0+icon", "5,5+icon"}));
    ASSERT_EQ(detail.monsterList().size(), 2u);
    const auto* ghost = detail.monsterList()[0]->GetComponent<ui_MonsterInfo>();
    EXPECT_EQ(ghost->mEnemyEditor.get(), GameTool_MapEditor::GetEnemyCache("emy_ghost"));
    EXPECT_EQ(ToolCore::FindScriptInChild<engine::Image>(ghost->gameObject(), "Icon")->sprite(),
              GameTool_MapEditor::GetEnemyCache("emy_ghost")->mEditorIcon.get());
    // The cell keeps the page it was made for, here index 1, the second location.
    EXPECT_EQ(ghost->mMD_SubPage.pageindex, 1);
    EXPECT_FALSE(detail.mGridProto->activeSelf());

    // The same popup again on the first, 5×5 location: only its cell is left.
    card.PageClick(card.selectPageList[0]->gameObject());
    // The cells of the former board go at the end of the frame; without this step they would still
    // be counted below.
    Step();
    EXPECT_EQ(FCanvas_MapDetail::Instance(), &detail);
    EXPECT_EQ(detail.mTitle->text(), "关卡1-5(地点1)");
    EXPECT_TRUE(detail.mBoard55->activeSelf());
    EXPECT_FALSE(detail.mBoard66->activeSelf());
    EXPECT_EQ(CellsOnTheBoards(), Lines{"2,2+icon"});
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(MapDetailTest, TheExperienceLineWritesTheMapsFloat) {
    // A whole number is written without decimals, 300, while 1234.5 keeps its fraction.
    EXPECT_EQ(Open(7, 0).mLevelExp->text(), "100(最大1234.5)");
    EXPECT_EQ(Open(1, 0).mLevelExp->text(), "100(最大300)");
    EXPECT_EQ(Detail().mMoney->text(), "11");
}

TEST_F(MapDetailTest, AUnitWithoutACatalogueEntryIsNamedAndItsBlankCellGoesWithTheNextSet) {
    FCanvas_MapDetail& detail = Open(12, 0);
    EXPECT_EQ(log_.errors(), Lines{"敌人找不到(编辑器资源):emy_nobody"});
    // The unknown unit at (3, 1) still gets a cell, but without an icon.
    EXPECT_EQ(CellsOnTheBoards(), (Lines{"3,1", "1,3+icon"}));
    // The list holds only units found in the catalogue, so it can be shorter than the number of
    // cells on the board.
    ASSERT_EQ(detail.monsterList().size(), 1u);

    // The blank cell opens nothing.
    for (ui_MonsterInfo* cell : ToolCore::FindScriptsInChild<ui_MonsterInfo>(detail.gameObject())) {
        // A missing catalogue entry marks the blank cell. The prototype is kept out by its own
        // test, as it is not one of the board's cells.
        if (!cell->mEnemyEditor && cell->gameObject() != detail.mGridProto.get()) {
            EXPECT_FALSE(cell->GetComponent<engine::Button>()->interactable());
            // The direct call goes past the disabled button, so the handler itself has to do
            // nothing when there is no entry.
            cell->BtnClick();
        }
    }
    EXPECT_TRUE(FCanvas_MonsterDetail::InstanceIsNull());

    Open(1, 0);
    Step();
    EXPECT_EQ(CellsOnTheBoards(), Lines{"2,2+icon"});
}

TEST_F(MapDetailTest, GoToOnALockedLevelDoesNothing) {
    const hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    // The local variable hides the method of the same name, hence the this-> here and below.
    const int saves = this->saves();
    FCanvas_MapDetail& detail = Open(13, 0);
    detail.GoToButton();
    Step();
    EXPECT_TRUE(detail.gameObject()->activeSelf());
    // The fight still runs level 1 and the save still names level 12: the click changed neither,
    // and nothing was written.
    EXPECT_EQ(fight.runLevelTray().mLevel, 1);
    EXPECT_EQ(Common().mLevelSave.mLevel, 12);
    EXPECT_EQ(this->saves(), saves);
}

TEST_F(MapDetailTest, GoToOnAReachedLevelLeavesThePopupAndTheFightRunsThatLocation) {
    OpenMap();
    // Counted after the map is open, so that only saves made by the button are compared.
    const int saves = this->saves();
    FCanvas_MapDetail& detail = Open(5, 1);
    detail.GoToButton();
    // Checked without a step in between: the popup is hidden within the call.
    EXPECT_FALSE(detail.gameObject()->activeSelf());
    const hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    EXPECT_EQ(fight.runLevelTray().mSection, 1);
    EXPECT_EQ(fight.runLevelTray().mLevel, 5);
    // The page counts from 0 in the tray and in the save alike, so both hold 1 for the second
    // location.
    EXPECT_EQ(fight.runLevelTray().mPage, 1);
    EXPECT_EQ(Common().mLevelSave.mLevel, 5);
    EXPECT_EQ(Common().mLevelSave.mLevelPage, 1);
    EXPECT_EQ(TabBar().mSelectTab->mType, eGameTopTable::Fight);
    EXPECT_FALSE(Main().mGameMap->activeSelf());
    // The level, the page and the tab all change, yet there is exactly one write.
    EXPECT_EQ(this->saves(), saves + 1);

    // The frames give the fight time to put the location's enemies on its board. They stand where
    // the popup showed them for the same location, at (0, 0) and (5, 5).
    Step(64);
    EXPECT_EQ(FCanvas_MapDetail::Instance(), &detail);  // kept for the next Show
    Lines enemies;
    for (const auto& enemy : MHHookFightSystem::instance()->mEnemyZone->EnemyList()) {
        enemies.push_back(std::to_string(enemy->mPos.x) + "," + std::to_string(enemy->mPos.y));
    }
    EXPECT_EQ(enemies, (Lines{"0,0", "5,5"}));
}

TEST_F(MapDetailTest, AnEnemyCellOpensTheMonsterDetailWithItsValuesOnThatLocation) {
    FCanvas_MapDetail& detail = Open(12, 0);
    guide_.clear();
    // Index 0 is the fixture's own enemy, because the unknown unit of this location is not in the
    // list.
    detail.monsterList()[0]->GetComponent<ui_MonsterInfo>()->BtnClick();
    EXPECT_EQ(guide_, Lines{"close"});
    FCanvas_MonsterDetail& monster = *FCanvas_MonsterDetail::Instance();
    EXPECT_TRUE(monster.gameObject()->activeSelf());
    // A health of 1500 is shortened to thousands with a "k"; the 48 further down is written out in
    // full.
    EXPECT_EQ(monster.mHpvalue->text(), "1.5k");  // 1.5 × 1000
    EXPECT_EQ(monster.mArmorValue->text(), "7");
    EXPECT_EQ(monster.mVoidValue->text(), "3");
    EXPECT_EQ(monster.mResiFireValue->text(), "10");
    EXPECT_EQ(monster.mResiIceValue->text(), "-20");
    EXPECT_EQ(monster.mResiLightValue->text(), "30");
    EXPECT_EQ(monster.mMHead->sprite(),
              GameTool_MapEditor::GetEnemyCache(kFixtureEnemy)->mEditorIcon.get());
    // This enemy has no skill, so the whole skill part is hidden and not left with an empty text.
    EXPECT_FALSE(monster.mSkillRoot->activeSelf());

    // An enemy with a skill, on a location of a smaller base: 1.2 × 40 truncated.
    Open(5, 1).monsterList()[1]->GetComponent<ui_MonsterInfo>()->BtnClick();
    // Read through the same reference as before: the second click fills the popup that is already
    // there.
    EXPECT_EQ(monster.mHpvalue->text(), "48");
    EXPECT_TRUE(monster.mSkillRoot->activeSelf());
    EXPECT_EQ(monster.mSkillValue->text(), "每隔5秒为一名敌人恢复20%的生命");

    // Both clicks have closed the guide by now; emptying the record leaves only what Hide adds.
    guide_.clear();
    monster.Hide();
    Step();
    EXPECT_TRUE(FCanvas_MonsterDetail::InstanceIsNull());
    EXPECT_EQ(guide_, Lines{"map"});
    // The one line comes from opening level 12 with its unknown unit; the monster popup adds none.
    EXPECT_EQ(log_.errors(), Lines{"敌人找不到(编辑器资源):emy_nobody"});
}

TEST_F(MapDetailTest, TheCloseButtonDestroysTheLevelDetail) {
    Open(1, 0).Hide();
    // Hide destroys the popup by the end of the frame, whereas the go-to button only hides it. A
    // reference to the popup must not be used after this step.
    Step();
    EXPECT_TRUE(FCanvas_MapDetail::InstanceIsNull());
}

}  // namespace
}  // namespace screens_testing
