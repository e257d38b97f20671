// The damage step of a hit, the enemy's blast and heal, with the shared generator scripted (hit,
// critical, the number's jitter, then the number's own rise): the damage table (armour,
// resistances 20 → 81 and −20 → 119, a weak element, critical colours, the statistics and the
// run's hooks, avoidance), the pipe's three events in order and none after a miss, exactly one
// death for one kill and a hit on the dead refused, the heal and the blast forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event/EventInterface.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/AssailantPipeEvents.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/views/FlyHurtText.h"
#include "tests/game_fight/support/FightStageFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;
using Lines = std::vector<std::string>;

// The pipe's events and the stage's deaths, in the order they came; the flat damage a listener
// adds to Event_Battle_DMGADD.
class EventLog : public IEventListener {
public:
    // One list for both sources, so a test can check the order between the pipe's events and the
    // stage's deaths.
    Lines lines;
    float added = 0.0f;
    // An event that arrives without its payload is logged as "?", so the comparison with the
    // expected lines fails instead of passing on the event's kind alone.
    void Before(Event_Battle_BeforeExcuteAtk& e) { lines.push_back(e.mResult ? "before" : "?"); }
    void Added(Event_Battle_DMGADD& e) {
        // Adds to the event's running sum and does not replace it, so whatever was in the event
        // already is kept.
        e._result = e._result + added;
        lines.push_back("dmgadd");
    }
    void Hit(Event_Battle_Skill_HitEmy& e) { lines.push_back(e.mAtk ? "hitemy" : "?"); }
    void Dead(Event_Game_EmtDeadEvent& e) { lines.push_back(e.Enemy ? "dead" : "?"); }
    // A handler receives its event only if it is listed here; the event type follows from the
    // handler's parameter.
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&EventLog::Before>();
        methods.Add<&EventLog::Added>();
        methods.Add<&EventLog::Hit>();
        methods.Add<&EventLog::Dead>();
    }
};

class DamageStepTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpHit();
        WeaponPipe(0, 100);
        // The same object is registered twice because the events come by two ways: those of the
        // hit through the pipe, the enemy's death through EventInterface. The pipe must have been
        // set up by WeaponPipe first.
        pipe_->RegistListenerEvent(&events_);
        EventInterface::RegistEventListener(&events_);
        target_ = Enemy(4, 4);
        // Far more than any row of the table deals (160 at most), so no hit there kills or is cut
        // short by the remaining hit points.
        target_->mMaxHp = 1000;
        target_->mHp = 1000;
    }
    void TearDown() override {
        // EventInterface outlives the test and was given the address of a member, so the log has
        // to be taken out before it is destroyed, or a later death would be sent to a dead object.
        EventInterface::UnRegistEventListener(&events_);
        FightStageFixture::TearDown();
    }
    // One hit of a fresh run of the weapon vessel, with `draws` scripted; every draw is taken.
    std::shared_ptr<AssailantDamageResult> Strike(
        std::initializer_list<engine::ScriptedDraw> draws) {
        // The run is kept in a member so that a test can strike again with the same one. It is
        // packed before the script starts, so the scripted draws belong to the hit alone.
        run_ = GameTool_Vals::PackAssailantAtkRun(
            pipe_->mWeaponves, std::make_shared<fight_testing::HeldRule>(), target_, nullptr);
        ScriptedRandom random(draws);
        std::shared_ptr<AssailantDamageResult> result =
            GameTool_Battle::ExcuteAtkHandler(target_, *run_);
        // Checks the number of draws as well as their effect: a hit that takes fewer than were
        // scripted fails here.
        EXPECT_EQ(random.remaining(), 0u);
        return result;
    }
    // The newest floating number on the board's canvas.
    FlyHurtText* LastNumber() const {
        // New numbers are appended to the canvas, so the last child is the newest. The result is
        // null when the canvas is empty or that child is no number, and callers must have caused
        // one before they dereference it.
        engine::Transform* canvas = fight().mEnemyZone->mUICanvas->transform();
        if (canvas->childCount() == 0) return nullptr;
        return canvas->GetChild(canvas->childCount() - 1)->GetComponent<FlyHurtText>();
    }
    ChaGridRunCache& WeaponCache() { return *pipe_->mWeaponves->runData(); }

    EventLog events_;
    std::shared_ptr<EnemyUnit> target_;
    std::shared_ptr<AssailantAtkRun> run_;
};

// One hit of a weapon with attack 100: the state set up beforehand, the first two scripted draws,
// and what must come out.
struct DamageRow {
    const char* name;
    eGameHarmType element;
    int armor;
    int avoidance;
    int resistance;   // of the hit's element
    float trayRate;   // the tray's rate statistic of the element
    float cellDec;    // the cell's armour reduction
    float hookRate;   // SubHandler_BaseInJureAddRate, 0 for none
    float hookValue;  // SubHandler_BaseInJureAddValue, 0 for none
    // A draw lands when it does not exceed the chance, so 0 always hits, and a critical draw of 1
    // stays above the base chance of 0.05.
    float hit;        // the hit draw, then the critical draw
    float crit;
    // The full damage dealt, which is also compared with the hit points lost and with the number
    // on the canvas.
    int final;
    bool isHit;
    bool isCrit;
    bool isWeak;
    engine::Color colour;
};

TEST_F(DamageStepTest, TheDamageTable) {
    using E = eGameHarmType;
    const engine::Color white = GameTool_Battle::kTextWhite;
    // All rows start from 100. Fire 20 with a rate of 0.5 makes 150 and takes off 29.99… cut to
    // 29, giving 121. The hooks give 100 × 1.5 + 10 = 160; adding the 10 before the rate would
    // give 165. The critical rows multiply by 1.5, so 50 becomes 75.
    const DamageRow rows[] = {
        {"armour 50 halves a physics hit", E::physics, 50, 0, 0, 0, 0, 0, 0, 0.0f, 1.0f, 50, true,
         false, false, white},
        {"a critical physics hit is red", E::physics, 50, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, 75, true,
         true, false, GameTool_Battle::kTextCrit},
        {"an armour reduction of 1 removes the armour", E::physics, 50, 0, 0, 0, 1.0f, 0, 0, 0.0f,
         1.0f, 100, true, false, false, white},
        {"fire resistance 20 on 100 gives 81", E::Fire, 0, 0, 20, 0, 0, 0, 0, 0.0f, 1.0f, 81, true,
         false, false, GameTool_Battle::kTextFire},
        {"fire 20 on a rate of 0.5 (150) gives 121", E::Fire, 0, 0, 20, 0.5f, 0, 0, 0, 0.0f, 1.0f,
         121, true, false, false, GameTool_Battle::kTextFire},
        {"ice resistance -20 gives 119 and a weak hit", E::Ice, 0, 0, -20, 0, 0, 0, 0, 0.0f, 1.0f,
         119, true, false, true, GameTool_Battle::kTextIce},
        {"a critical light hit keeps the light colour", E::Light, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f,
         150, true, true, false, GameTool_Battle::kTextLight},
        {"the run's hooks add to the rate and the base", E::physics, 0, 0, 0, 0, 0, 0.5f, 10.9f,
         0.0f, 1.0f, 160, true, false, false, white},
        {"avoidance 50: a draw of 0.5 lands", E::physics, 0, 50, 0, 0, 0, 0, 0, 0.5f, 1.0f, 100,
         true, false, false, white},
    };
    for (const DamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        target_->mArmorValue = row.armor;
        target_->mAvoidanceValue = row.avoidance;
        // All three resistances get the same value, so the row need not say which one applies; a
        // physics hit reads armour instead.
        target_->mResiFire = target_->mResiIce = target_->mResiLight = row.resistance;
        target_->mHp = 1000;
        RunCacheOf(*pipe_->mWeaponves->mChaGrid).mLRWeaponCell->_harmType = row.element;
        AssailantDycProperty& tray = tray_->assailantDyc();
        // Points at the one tray statistic that the row's element reads, with physics as the
        // remaining case.
        floatCrowd* rate = row.element == E::Fire    ? &tray.mFireDmgAdd
                           : row.element == E::Ice   ? &tray.mIceDmgAdd
                           : row.element == E::Light ? &tray.mLightDmgAdd
                                                     : &tray.mPhysicsDmgAdd;
        // The handles are kept because the tray and cell outlive the row; both layers are removed
        // again at the end of the loop body.
        const auto rateLayer = rate->AddAdditionValue(row.trayRate);
        const auto decLayer = WeaponCache().mAssailantDyc.mDecArmor.AddAdditionValue(row.cellDec);
        run_ = GameTool_Vals::PackAssailantAtkRun(
            pipe_->mWeaponves, std::make_shared<fight_testing::HeldRule>(), target_, nullptr);
        // The hooks stay unset when the row gives 0, so the other rows also cover a run without
        // them. The run is new for each row, so a hook never carries over.
        if (row.hookRate != 0) {
            run_->SubHandler_BaseInJureAddRate = [&row](auto&, auto&, auto&) {
                return row.hookRate;
            };
        }
        if (row.hookValue != 0) {
            run_->SubHandler_BaseInJureAddValue = [&row](auto&, auto&, auto&) {
                return row.hookValue;
            };
        }
        events_.lines.clear();
        ScriptedRandom random({row.hit, row.crit, 1.0f, 0});
        const auto result = GameTool_Battle::ExcuteAtkHandler(target_, *run_);
        EXPECT_EQ(random.remaining(), 0u);
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->mFinalDamage, row.final);
        EXPECT_EQ(result->isHit, row.isHit);
        EXPECT_EQ(result->isCrit, row.isCrit);
        EXPECT_EQ(result->isWeak, row.isWeak);
        EXPECT_EQ(target_->mHp, 1000 - row.final);
        // Compares pointers: the run must keep the very object that was returned, not an equal
        // one.
        EXPECT_EQ(run_->mDmgResult, result);
        EXPECT_EQ(events_.lines, (Lines{"before", "dmgadd", "hitemy"}));
        FlyHurtText* number = LastNumber();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->mHpBar->text(), "-" + std::to_string(row.final));
        EXPECT_EQ(number->mHpBar->color(), row.colour);
        // The jitter's draw of 1 moves the number 0.2 to the right of the hit-point anchor.
        EXPECT_FLOAT_EQ(number->transform()->position().x, target_->mResRoot->GetHpPos().x + 0.2f);
        // Without this the bonus would still count in the rows that follow.
        rateLayer->RemoveSelf();
        decLayer->RemoveSelf();
    }
}

TEST_F(DamageStepTest, AMissDrawsTwiceAndRaisesNothingMore) {
    target_->mAvoidanceValue = 50;
    events_.lines.clear();
    // Avoidance 50 leaves a chance of 0.5, which 0.51 just exceeds. Strike also checks that both
    // draws are used, where a hit that lands takes four.
    const auto result = Strike({0.51f, 0.0f});
    EXPECT_FALSE(result->isHit);
    EXPECT_EQ(result->mFinalDamage, 0);
    EXPECT_EQ(target_->mHp, 1000);
    EXPECT_EQ(events_.lines, (Lines{"before"}));
    EXPECT_EQ(LastNumber()->mHpBar->text(), "未命中");
    // A miss is recorded on the vessel like a hit, which is how the log text can count one attack
    // with no hits and one miss.
    ASSERT_EQ(pipe_->mWeaponves->_dmgList.size(), 1u);
    EXPECT_EQ(pipe_->mWeaponves->LogAtkResult(), "攻击发动了1次.命中0次，未命中1次");
}

TEST_F(DamageStepTest, ListenersAddFlatDamageThatCountsTruncated) {
    events_.added = 20.5f;
    // The listener's 20.5 is cut to 20 before it joins the 100 of the weapon.
    EXPECT_EQ(Strike({0.0f, 1.0f, 0.5f, 0})->mFinalDamage, 120);
}

TEST_F(DamageStepTest, OneKillRaisesOneDeathAndTheDeadAreNotHitAgain) {
    target_->mHp = 30;
    events_.lines.clear();
    const auto result = Strike({0.0f, 1.0f, 0.5f, 0});
    // The overkill is not cut from the result: 100 is reported and shown although only 30 hit
    // points were left, while mHp stops at 0. The death comes last, after the hit's own events.
    EXPECT_EQ(result->mFinalDamage, 100);
    EXPECT_EQ(target_->mHp, 0);
    EXPECT_EQ(LastNumber()->mHpBar->text(), "-100");
    EXPECT_EQ(events_.lines, (Lines{"before", "dmgadd", "hitemy", "dead"}));

    // Emptied so that the checks below see only the second strike. It reuses the same run on the
    // dead target, returns no result and logs one error, and raises neither a pipe event nor a
    // second death.
    log_.clear();
    events_.lines.clear();
    EXPECT_FALSE(GameTool_Battle::ExcuteAtkHandler(target_, *run_));
    EXPECT_TRUE(events_.lines.empty());
    EXPECT_EQ(log_.errors(), (Lines{"GameTool_Battle: ExcuteAtkHandler on an enemy that is not "
                                    "alive; nothing happens"}));
}

TEST_F(DamageStepTest, TheHealAndTheBlast) {
    target_->mMaxHp = 100;
    target_->mHp = 90;
    {
        // Each script lives in its own block, so it ends before the next one takes over the
        // generator. A heal needs no hit or critical draw, only the two of its number.
        ScriptedRandom random({0.5f, 0});
        GameTool_Battle::RecoverHandler(target_, 0.3f);
        EXPECT_EQ(random.remaining(), 0u);
    }
    // The heal is a share of mMaxHp: 0.3 × 100 = 30. From 90 that would reach 120 and is held at
    // 100, but the number still shows the full 30.
    EXPECT_EQ(target_->mHp, 100);
    EXPECT_EQ(LastNumber()->mHpBar->text(), "+30");
    EXPECT_EQ(LastNumber()->mHpBar->color(), GameTool_Battle::kTextHeal);

    target_->mArmorValue = 50;
    events_.lines.clear();
    {
        // The blast draws for the hit and for its number, with no critical draw in between. Armour
        // 50 halves 30 to 15, so 100 falls to 85.
        ScriptedRandom random({0.0f, 0.5f, 0});
        GameTool_Battle::ExcuteEnemyAtkHandler(target_, 30.0f);
        EXPECT_EQ(random.remaining(), 0u);
    }
    EXPECT_EQ(target_->mHp, 85);
    EXPECT_EQ(LastNumber()->mHpBar->text(), "-15");
    target_->mAvoidanceValue = 50;
    {
        // 0.6 is above the chance of 0.5 that avoidance 50 leaves, so the blast misses and the hit
        // points stay at 85.
        ScriptedRandom random({0.6f, 0.5f});
        GameTool_Battle::ExcuteEnemyAtkHandler(target_, 30.0f);
    }
    EXPECT_EQ(target_->mHp, 85);
    EXPECT_EQ(LastNumber()->mHpBar->text(), "未命中");

    // Avoidance and armour are cleared so that the last blast lands with its full 200, more than
    // the 85 left; the hit points end at 0, not below.
    target_->mAvoidanceValue = 0;
    target_->mArmorValue = 0;
    {
        ScriptedRandom random({0.0f, 0.5f, 0});
        GameTool_Battle::ExcuteEnemyAtkHandler(target_, 200.0f);
    }
    EXPECT_EQ(target_->mHp, 0);
    // The log was last cleared before the first of the three blasts, so this single line speaks
    // for all of them.
    EXPECT_EQ(events_.lines, (Lines{"dead"}));  // a blast raises no pipe event
}

}  // namespace
