// The weapon abilities' animation forms: the given callback runs at the strike and the weapon's
// attack counts done right after it; a list form strikes each listed cell once per listing; a
// cell that is no weapon cell starts nothing; a weapon whose model has no arrows counts its
// attack done at once, with one error line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fight/abilities/LRAW_SingleTarget.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/game_fight/abilities/AbilityFixture.h"

namespace {

using Lines = std::vector<std::string>;

class WeaponAnimationFormsTest : public ability_testing::AbilityFixture {
protected:
    // A weapon ability on "W" (with `model`) and a chained skill cell "S1"; the pipe is not
    // started, so the forms are driven by the test alone.
    LRA_WeaponBase& Armed(const std::string& model) {
        WeaponPipe(1);
        return Arm<LRAW_seekBeAlone>({}, 0.0f, 0.0f, 0, model);
    }
    std::shared_ptr<EnemyUnit> At(int x, int y) const {
        return fight().mEnemyZone->GetEnemyAtPos({x, y});
    }
    int Done() const { return Vessel("W")->mWeaponAtkState; }
};

TEST_F(WeaponAnimationFormsTest, TheStrikeRunsTheCallbackThenCountsTheAttackDone) {
    LRA_WeaponBase& ability = Armed("test_straight");
    std::vector<int> doneAtStrike;
    ability.StartWeaponAtkAnimation(Vessel("W"), At(4, 4), [&] { doneAtStrike.push_back(Done()); });
    EXPECT_EQ(Done(), 0);
    for (int frame = 0; frame < 120 && doneAtStrike.empty(); ++frame) Step();
    EXPECT_EQ(doneAtStrike, std::vector<int>{0});
    EXPECT_EQ(Done(), 1);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponAnimationFormsTest, AListedCellIsStruckOncePerListing) {
    LRA_WeaponBase& ability = Armed("test_bow");
    Lines struck;
    std::vector<int> doneAtStrike;
    ability.StartWeaponAtkAnimation(Vessel("W"), EnemyUnits{At(4, 4), At(1, 1), At(4, 4)},
                                    [&](const std::shared_ptr<BattleZoneGrid>& cell) {
                                        struck.push_back(cell->mPos.ToString());
                                        doneAtStrike.push_back(Done());
                                    });
    for (int frame = 0; frame < 400 && struck.size() < 3; ++frame) Step();
    ASSERT_EQ(struck.size(), 3u);
    EXPECT_EQ(std::count(struck.begin(), struck.end(), "(4, 4)"), 2);
    // The first strike counts the attack done; the later ones find it done.
    EXPECT_EQ(doneAtStrike, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponAnimationFormsTest, OnlyAWeaponCellStrikes) {
    LRA_WeaponBase& ability = Armed("test_straight");
    int strikes = 0;
    ability.StartWeaponAtkAnimation(Vessel("S1"), At(4, 4), [&] { ++strikes; });
    ability.StartWeaponAtkAnimation(Vessel("S1"), ZoneGridList{}, [&](const auto&) { ++strikes; });
    EXPECT_EQ(log_.errors(), (Lines{"武器攻击动画触发错误:S1", "武器攻击动画触发错误:S1"}));
    Step(120);
    EXPECT_EQ(strikes, 0);
    EXPECT_NE(WeaponCell().weaponObj(), nullptr);
}

TEST_F(WeaponAnimationFormsTest, AModelWithoutArrowsCountsItsAttackDoneAtOnce) {
    LRA_WeaponBase& ability = Armed("test_straight");
    int strikes = 0;
    ability.StartWeaponAtkAnimation(Vessel("W"), EnemyUnits{At(4, 4)},
                                    [&](const auto&) { ++strikes; });
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(log_.errors(), Lines{"武器:test_straight(Clone),没有箭的模板"});
    Step(240);
    EXPECT_EQ(strikes, 0);
    // The model rose and went, as after any attack.
    EXPECT_EQ(WeaponCell().weaponObj(), nullptr);
    EXPECT_EQ(WeaponCell().mWeaponRoot->transform()->childCount(), 0);
}

}  // namespace
