// The skill template and the fourteen single-target skills on the projectile fixture's board:
// how many rolling projectiles a trigger and an append launch throw and when (0.1 s apart, 0.05 s
// for solid2Hits, the second shot of moreHits60Php), which of them may chain on, a target dying
// mid-routine, the damage hooks each member sets by run index, the set-up layers (the armour
// reduction once per run cache and board), and the description texts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/abilities/skill/LRAS_Single.h"
#include "game/fight/abilities/skill/LRAS_defult.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/abilities/skill/SkillFixture.h"
#include "tests/game_fight/support/PipeBench.h"

namespace {

// Tests the skills in two ways. The routine tests let the origin run trigger S1 through Launches
// and read the frames, targets and flags of the projectiles thrown. The hook and layer tests skip
// the routine: they call TriggerAtk on runs made by hand, or TriggerBegin on a vessel, and read
// the hook or statistic that was set. Give comes first in both, since it sets up the pipe that
// Vessel and from_ belong to. A test that goes through several skills or cases calls Restart in
// between, because enemies and vessels keep their state.
class SkillShotsTest : public fight_testing::SkillFixture {};

TEST_F(SkillShotsTest, TheTemplateThrowsItsBaseHitsAndRolledAppendsAtTheTarget) {
    // An append chance of 1 makes the roll certain, so two base hits and one append give three
    // projectiles, and the append keeps the same pause as the base hits.
    Give<LRAS_defult>(2, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Launches(40), (Frames{1, 8, 15}));  // 0.1 s is the 7th frame after
    for (const auto& run : Vessel("S1")->mEmitterList) {
        EXPECT_EQ(static_cast<ERR_Spread_Selfhit&>(*run->mEmtRule).mTarget.lock(), Enemy(2, 2));
    }
    EXPECT_EQ(IgnoreFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(SkillShotsTest, ATargetDeadMidRoutineEndsItWithoutAnotherPause) {
    Give<LRAS_defult>(3);
    EXPECT_EQ(Launches(40,
                       [&](int frame) {
                           // Runs after frame 2 has been counted, thus between the first shot and
                           // the one due in frame 8. Without the kill the three hits would launch
                           // in frames 1, 8 and 15.
                           if (frame == 2) Kill(Enemy(2, 2));
                       }),
              (Frames{1}));
    Restart();
    Give<LRAS_defult>(0);
    EXPECT_EQ(Launches(10), (Frames{}));
}

TEST_F(SkillShotsTest, AnAppendLaunchThrowsTheRiseOfTheReRollAtTheGroupsRoot) {
    Give<LRAS_defult>(1);
    const std::shared_ptr<Assailantvessel> vessel = Vessel("S1");
    EXPECT_EQ(Launches(20), (Frames{1}));
    // The group belongs to the origin run that triggered S1. A whole number leaves nothing to
    // chance: the re-roll rises from 0 to 2, so two projectiles join the first and the list holds
    // three. Repeating it at the same value is no rise. The 20 frames leave room for the second
    // shot, due seven frames after the first.
    vessel->GetAppendGroup(from_)->mbaseAppendPB = 2.0f;
    vessel->TriggerAppend();
    Step(20);
    EXPECT_EQ(vessel->mEmitterList.size(), 3u);
    vessel->TriggerAppend();  // the same maximum: nothing more
    EXPECT_EQ(vessel->mEmitterList.size(), 3u);
}

TEST_F(SkillShotsTest, TheRoutineVariants) {
    Give<LRAS_Single_solid2Hits>(3);
    // A pause ends in the first frame that reaches its time, so 0.05 s takes four frames where 0.1
    // s takes seven.
    EXPECT_EQ(Launches(30), (Frames{1, 5, 9}));
    Restart();
    Give<LRAS_Single_moreHits4One>(3);
    Launches(30);
    EXPECT_EQ(IgnoreFlags(), (std::vector<bool>{false, true, true}));
    Vessel("S1")->GetAppendGroup(from_)->mbaseAppendPB = 2.0f;
    Vessel("S1")->TriggerAppend();
    // The append launch throws its first projectile before TriggerAppend returns, so no Step is
    // needed to see the fourth entry. The flag starts over with each launch: the first shot may
    // chain on, the later base shots may not.
    EXPECT_EQ(IgnoreFlags(), (std::vector<bool>{false, true, true, false}));
    Restart();
    Give<LRAS_Single_moreHits60Php>(2, 0.6f);
    Enemy(2, 2)->mHp = 80;
    // Above the bound each hit is a pair: the second shot follows ten frames after the first, then
    // the usual seven-frame pause leads to the next hit. So 1 + 10 = 11, 11 + 7 = 18 and 18 + 10 =
    // 28.
    EXPECT_EQ(Launches(40), (Frames{1, 11, 18, 28}));
    Restart();
    Give<LRAS_Single_moreHits60Php>(2, 0.6f);
    Enemy(2, 2)->mHp = 60;  // not above a1: one shot a hit
    EXPECT_EQ(Launches(40), (Frames{1, 8}));
}

// The hooks by run index i = 0..3 (a1 = 0.2, a2 = 0.5), each read off the slot the member sets.
TEST_F(SkillShotsTest, EachMemberSetsItsDamageHookByRunIndex) {
    using Slot = AtkReplaceHandler AssailantAtkRun::*;
    struct Case {
        const char* what;
        std::function<LRA_AtkerRoot&()> give;
        Slot slot;
        std::vector<float> values;
    };
    // The null pointer carries just the type and is not dereferenced. The returned function puts
    // off Give until the loop has restarted the board.
    const auto give = [&](auto* tag) -> std::function<LRA_AtkerRoot&()> {
        using A = std::remove_pointer_t<decltype(tag)>;
        return [&]() -> LRA_AtkerRoot& { return Give<A>(1, 0.2f, 0.5f); };
    };
    // Both critical hooks give (i + 1) × a1, so index 3 has 0.8. The thump hooks give i × a1, so
    // the first run has no bonus and index 3 has 0.6, which progressiveIncrease holds at a2 = 0.5.
    // The last two rows do not depend on the index.
    const std::vector<Case> cases{
        {"CritiDmgIncrease",
         give((LRAS_Single_CritiDmgIncrease*)nullptr),
         &AssailantAtkRun::SubHandler_CritDmgAdd,
         {0.2f, 0.4f, 0.6f, 0.8f}},
        {"CriticalIncrease",
         give((LRAS_Single_CriticalIncrease*)nullptr),
         &AssailantAtkRun::SubHandler_CritRateAdd,
         {0.2f, 0.4f, 0.6f, 0.8f}},
        {"thumpFire",
         give((LRAS_Single_thumpFire*)nullptr),
         &AssailantAtkRun::SubHandler_BaseInJureAddRate,
         {0.0f, 0.2f, 0.4f, 0.6f}},
        {"thumpIce",
         give((LRAS_Single_thumpIce*)nullptr),
         &AssailantAtkRun::SubHandler_BaseInJureAddRate,
         {0.0f, 0.2f, 0.4f, 0.6f}},
        {"thumpLight",
         give((LRAS_Single_thumpLight*)nullptr),
         &AssailantAtkRun::SubHandler_BaseInJureAddRate,
         {0.0f, 0.2f, 0.4f, 0.6f}},
        {"progressiveIncrease: capped at 0.5",
         give((LRAS_Single_progressiveIncrease*)nullptr),
         &AssailantAtkRun::SubHandler_BaseInJureAddRate,
         {0.0f, 0.2f, 0.4f, 0.5f}},
        {"mustHit",
         give((LRAS_Single_mustHit*)nullptr),
         &AssailantAtkRun::SubHandler_HitRateAdd,
         {1000.0f, 1000.0f, 1000.0f, 1000.0f}},
        {"hitsAdditionLastHit: 0.2 x the origin's 50",
         give((LRAS_Single_hitsAdditionLastHit*)nullptr),
         &AssailantAtkRun::SubHandler_BaseInJureAddValue,
         {10.0f, 10.0f, 10.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        LRA_AtkerRoot& ability = c.give();
        // hitsAdditionLastHit works from the origin's damage, so the origin needs a result before
        // the hook is called; it is set after give, which sets up the pipe.
        from_->mDmgResult = std::make_shared<AssailantDamageResult>();
        from_->mDmgResult->mFinalDamage = 50;
        const std::shared_ptr<EnemyUnit> target = Enemy(2, 2);
        for (int i = 0; i < 4; ++i) {
            auto run = std::make_shared<AssailantAtkRun>(
                Vessel("S1"), std::make_shared<fight_testing::HeldRule>(), target, from_);
            run->mAppendGroupIndex = i;
            ability.TriggerAtk(Vessel("S1"), run);
            AssailantDamageResult result;
            // Ends the test when the member left this slot empty, before the next line would call
            // it.
            ASSERT_TRUE((*run).*c.slot);
            EXPECT_FLOAT_EQ(((*run).*c.slot)(result, *target, *run), c.values[i]) << i;
        }
    }
}

// fromHitToDmg with a1 = 2: the bonus a2 once two other skill runs of the pipe aim at the
// struck enemy; the weapon's runs never count.
TEST_F(SkillShotsTest, FromHitToDmgCountsTheOtherSkillRunsOnTheTarget) {
    LRA_AtkerRoot& ability = Give<LRAS_Single_fromHitToDmg>(1, 2.0f, 0.5f);
    const std::shared_ptr<Assailantvessel> s1 = Vessel("S1");
    const std::shared_ptr<EnemyUnit> target = Enemy(2, 2);
    const auto file = [&](const std::shared_ptr<Assailantvessel>& vessel,
                          const std::shared_ptr<EnemyUnit>& enemy) {
        auto run = std::make_shared<AssailantAtkRun>(
            vessel, std::make_shared<fight_testing::HeldRule>(), enemy, from_);
        vessel->mRunList.push_back(run);
        return run;
    };
    // These two runs must not count: one is the weapon's, the other aims at another enemy. The run
    // under test must not count itself either, or the single further run filed below would already
    // make two and give 0.5.
    file(Vessel("W"), target);
    file(s1, Enemy(3, 2));
    const std::shared_ptr<AssailantAtkRun> run = file(s1, target);
    ability.TriggerAtk(s1, run);
    AssailantDamageResult result;
    EXPECT_FLOAT_EQ(run->SubHandler_BaseInJureAddRate(result, *target, *run), 0.0f);
    file(s1, target);
    EXPECT_FLOAT_EQ(run->SubHandler_BaseInJureAddRate(result, *target, *run), 0.0f);
    file(s1, target);
    // TriggerAtk ran once, yet the result moves from 0 to 0.5 as runs are filed: the hook counts
    // the runs when it is called, not when it is set.
    EXPECT_FLOAT_EQ(run->SubHandler_BaseInJureAddRate(result, *target, *run), 0.5f);
}

TEST_F(SkillShotsTest, HightDmgLessHitLowersOnlyItsVesselsHitRate) {
    LRA_AtkerRoot& ability = Give<LRAS_Single_hightDmgLessHit>(1, 0.3f);
    const std::shared_ptr<Assailantvessel> s1 = Vessel("S1");
    // Read before TriggerBegin, so the last check compares the cell with its own earlier value and
    // holds whatever that was.
    const float cell = s1->GetCellProperty()->mHitRateAdd.value();
    ability.TriggerBegin(s1);
    EXPECT_FLOAT_EQ(s1->mDycProperty.mHitRateAdd.value(), -0.3f);
    EXPECT_FLOAT_EQ(s1->GetCellProperty()->mHitRateAdd.value(), cell);
}

// The mend: the mark is kept per run cache, so each cell with the skill gets its reduction
// once per board (its run cache), never twice in one board, and again on the next board.
TEST_F(SkillShotsTest, ReduceArmorReducesEachCellOnceAPerBoard) {
    LRA_AtkerRoot& ability = Give<LRAS_Single_reduceArmor>(1, 0.1f);
    ChaSkillGrid& second = Skill("S2");
    const auto armour = [](ChaGridBase& cell) {
        return static_cast<ChaGridRunTime&>(cell).runData()->mAssailantDyc.mDecArmor.value();
    };
    ChaGridBase& first = *Vessel("S1")->mChaGrid;
    // Both cells share one ability object. A mark kept on the ability would let the first cell use
    // it up and leave the second without its reduction.
    RunCacheOf(second).mLRSkillCell->_AbilityObj = &ability;
    RunCacheOf(second).mLRSkillCell->_addValue1 = 0.1f;
    // S1 keeps its vessel over both passes while S2 gets a new pipe and vessel each time. Either
    // way the run cache is the same, so the second pass adds nothing; otherwise the cells would
    // show 0.2.
    for (int pipe = 0; pipe < 2; ++pipe) {
        ability.TriggerBegin(Vessel("S1"));
        ability.TriggerBegin(
            Build(static_cast<ChaGridBase&>(*Vessel("W")->mChaGrid), {&second})->mSkillVes.at(0));
    }
    EXPECT_FLOAT_EQ(armour(first), 0.1f);
    EXPECT_FLOAT_EQ(armour(second), 0.1f);
    // The next board's machine: a new run cache for the cell.
    auto fresh = std::make_shared<ChaGridRunCache>(second.mUniquePos, "S2 guid");
    fresh->mLRSkillCell = RunCacheOf(second).mLRSkillCell;
    fresh->mGridParent = &second;
    second.SetRunData(fresh);
    ability.TriggerBegin(
        Build(static_cast<ChaGridBase&>(*Vessel("W")->mChaGrid), {&second})->mSkillVes.at(0));
    // The armour is now read through the fresh cache, so 0.1 here was added by the last
    // TriggerBegin and is not left from the old one.
    EXPECT_FLOAT_EQ(armour(second), 0.1f);
}

TEST_F(SkillShotsTest, TheDescriptionForms) {
    struct Case {
        const char* what;
        std::function<LRA_AtkerRoot&()> give;
        std::string desc;
        std::string shown;
    };
    const auto give = [&](auto* tag, float a1, float a2) -> std::function<LRA_AtkerRoot&()> {
        using A = std::remove_pointer_t<decltype(tag)>;
        // a1 and a2 are copied because they are parameters of the outer lambda, which has returned
        // by the time the loop calls this one; references to them would dangle.
        return [&, a1, a2]() -> LRA_AtkerRoot& { return Give<A>(2, a1, a2); };
    };
    // The first place shows the 2 base hits passed to Give. Most other values are cut, so 2.9
    // shows 2 and 0.255 shows 25 percent; the thump forms keep one decimal, even for a whole 50.0.
    const std::vector<Case> cases{
        {"add1P", give((LRAS_Single_CriticalIncrease*)nullptr, 0.157f, 0.0f), "{0}|{1}", "2|15"},
        {"add1P reduceArmor", give((LRAS_Single_reduceArmor*)nullptr, 0.1f, 0.0f), "{0}|{1}",
         "2|10"},
        {"fromHitToDmg", give((LRAS_Single_fromHitToDmg*)nullptr, 2.9f, 0.255f), "{0}|{1}|{2}",
         "2|2|25"},
        {"thump f1", give((LRAS_Single_thumpIce*)nullptr, 0.125f, 0.0f), "{0}|{1}", "2|12.5"},
        {"thump f1 whole", give((LRAS_Single_thumpFire*)nullptr, 0.5f, 0.0f), "{0}|{1}", "2|50.0"},
        {"hit text", give((LRAS_Single_mustHit*)nullptr, 0.5f, 0.0f), "{0}", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        LRA_AtkerRoot& ability = c.give();
        ability._abilitytype = eAbilityConfigType::Skill;
        ability._desc = c.desc;
        EXPECT_EQ(ability.GetDesc(*Vessel("S1")->runData()->mLRSkillCell, 0.0f), c.shown);
    }
}

}  // namespace
