// A pipe's run and end on the manager's ticks at 1/64 s: the start on the first tick after it
// was built, the 0.5 s grace gathered only on all-over ticks (0.3 s, a busy spell, 0.2 s more),
// a weapon whose ability started no animation ending by that grace, one whose animation never
// ends waiting for Clear, an ended vessel refusing runs, triggers, appends and results, and the
// link units of skill cells told at the first trigger and, for those never triggered, at the end.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/machine/charge/AssaultLinkUnit.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using fight_testing::HeldEmitterRule;
using fight_testing::HeldRule;

class PipeRunTest : public fight_testing::FightStageFixture {
protected:
    // A weapon whose ability throws one held projectile at each trigger; no animation.
    std::shared_ptr<AssailantPipe> ThrowingPipe() {
        ChaWeaponGrid& w = Weapon("W");
        AbilityOf(w).mOnTrigger = [this](const std::shared_ptr<Assailantvessel>& vessel,
                                         const std::shared_ptr<AssailantAtkRun>& from) {
            projectile_ = std::make_shared<HeldEmitterRule>();
            GameTool_Vals::PackAssailantEmitterRun(vessel, projectile_, nullptr, from);
        };
        return Build(w, {});
    }
    bool Listed(const std::shared_ptr<AssailantPipe>& pipe) const {
        return std::find(mgr_.mPipeList.begin(), mgr_.mPipeList.end(), pipe) !=
               mgr_.mPipeList.end();
    }
    std::shared_ptr<HeldEmitterRule> projectile_;
};

TEST_F(PipeRunTest, TheGraceGathersOnlyOnAllOverTicks) {
    const auto pipe = ThrowingPipe();
    EXPECT_EQ(pipe->state(), eAssPipeState::None);
    Tick();  // the start: the weapon fires, its projectile flies
    EXPECT_EQ(pipe->state(), eAssPipeState::Runing);
    ASSERT_TRUE(projectile_);
    Tick(10);
    EXPECT_EQ(pipe->mProtectTime, 0.0f);

    projectile_->_isOver = true;
    Tick(19);  // 19/64 s ≈ 0.3 s of grace
    EXPECT_EQ(pipe->mProtectTime, 19.0f / 64.0f);
    projectile_->_isOver = false;  // busy again: the grace waits, and is not reset
    Tick(20);
    EXPECT_EQ(pipe->mProtectTime, 19.0f / 64.0f);
    projectile_->_isOver = true;
    Tick(13);  // 32/64 s = 0.5 s gathered
    EXPECT_EQ(pipe->mProtectTime, 0.5f);
    EXPECT_TRUE(Listed(pipe));
    Tick();  // the first all-over tick after the grace ends the pipe
    EXPECT_FALSE(Listed(pipe));
    EXPECT_EQ(pipe->state(), eAssPipeState::End);
    EXPECT_FALSE(pipe->mWeaponves);
    EXPECT_TRUE(pipe->mSkillVes.empty());
}

TEST_F(PipeRunTest, AWeaponAbilityThatStartsNoAnimationLetsThePipeEndByTheGrace) {
    ChaWeaponGrid& w = Weapon("W");  // its ability finds no target: it does nothing
    const auto pipe = Build(w, {});
    Tick();
    EXPECT_EQ(pipe->mWeaponves->mWeaponAtkState, 1);
    Tick(32);
    EXPECT_TRUE(Listed(pipe));
    Tick();
    EXPECT_FALSE(Listed(pipe));
}

TEST_F(PipeRunTest, AnAnimationThatNeverEndsKeepsThePipeUntilClear) {
    ChaWeaponGrid& w = Weapon("W");
    AbilityOf(w).mOnTrigger = [](const std::shared_ptr<Assailantvessel>& vessel,
                                 const std::shared_ptr<AssailantAtkRun>&) {
        vessel->WeaponAnimationStart();
    };
    const auto pipe = Build(w, {});
    Tick(200);
    EXPECT_TRUE(Listed(pipe));
    EXPECT_EQ(pipe->mWeaponves->mWeaponAtkState, 0);
    EXPECT_EQ(pipe->mProtectTime, 0.0f);
    // The strike lands: from then on the grace runs.
    pipe->mWeaponves->WeaponAnimationEnd();
    Tick(33);
    EXPECT_FALSE(Listed(pipe));

    const auto stuck = Build(w, {});
    Tick(100);
    mgr_.Clear();
    EXPECT_TRUE(mgr_.mPipeList.empty());
    EXPECT_EQ(stuck->state(), eAssPipeState::End);
}

TEST_F(PipeRunTest, AnEndedVesselRefusesEverything) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& s = Skill("S");
    Link(w, s);
    const auto pipe = Build(w, {&s});
    const auto weapon = pipe->mWeaponves;
    const auto skill = VesselOf(*pipe, s);
    const auto rule = std::make_shared<HeldRule>();
    const auto hit = GameTool_Vals::PackAssailantAtkRun(weapon, rule, nullptr, nullptr);
    ASSERT_TRUE(hit);
    mgr_.Clear();  // a pipe that never started ends all the same
    EXPECT_EQ(rule->mEnded, 1);
    EXPECT_EQ(weapon->State(), 1);
    EXPECT_TRUE(weapon->mRunList.empty());

    hooks_.clear();
    const auto late = std::make_shared<HeldRule>();
    EXPECT_FALSE(GameTool_Vals::PackAssailantAtkRun(skill, late, nullptr, hit));
    EXPECT_EQ(late->mInitialized, 0);
    EXPECT_TRUE(hit->mTriggerbulletList.empty());
    weapon->TriggerNextAtkerNode(hit);
    skill->Trigger(hit);
    skill->TriggerAppend();
    weapon->AddAtkResult(std::make_shared<AssailantDamageResult>());
    EXPECT_TRUE(weapon->_dmgList.empty());
    EXPECT_TRUE(skill->mAppendList.empty());
    EXPECT_TRUE(hooks_.empty());
}

// An effect of a skill cell that the test can see played: hidden until its tray plays it.
engine::Ref<engine::GameObject> Effect(const std::string& name) {
    engine::GameObject* effect = engine::GameObject::Create(name);
    effect->AddComponent<EffectPlayTraySingle>();
    effect->SetActive(false);
    return effect;
}

TEST_F(PipeRunTest, AtItsEndAnUntriggeredSkillCellShowsItsMissUnlessItIsAnAssist) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& fired = Skill("Fired");
    ChaSkillGrid& missed = Skill("Missed");
    ChaSkillGrid& assist = Skill("Assist", eAbilityConfigType::Assist);
    AssailantPipeParts parts;
    parts.mWeapon = {&w, w.sharedRunData(), nullptr, 0};
    std::vector<std::unique_ptr<AssaultLinkUnit>> links;
    for (ChaSkillGrid* cell : {&fired, &missed, &assist}) {
        cell->mActiveEft = Effect(cell->gameObject()->name() + " active");
        cell->mUnhitEft = Effect(cell->gameObject()->name() + " miss");
        Link(w, *cell);
        links.push_back(std::make_unique<AssaultLinkUnit>(&w, cell, nullptr, nullptr));
        parts.mRunPath.push_back(links.back().get());
        parts.mSkills.push_back({cell, cell->sharedRunData(), links.back().get(), 1});
    }
    const auto pipe = mgr_.AddPipe(parts);
    VesselOf(*pipe, fired)->Trigger(nullptr);
    EXPECT_TRUE(fired.mActiveEft->activeSelf());
    fired.mActiveEft->SetActive(false);
    VesselOf(*pipe, fired)->Trigger(nullptr);  // the link is activated at the first trigger only
    EXPECT_FALSE(fired.mActiveEft->activeSelf());
    EXPECT_TRUE(pipe->hasLinkUnit(&w, &missed));
    EXPECT_FALSE(pipe->hasLinkUnit(&missed, &w));
    mgr_.Clear();
    EXPECT_FALSE(fired.mUnhitEft->activeSelf());
    EXPECT_TRUE(missed.mUnhitEft->activeSelf());
    EXPECT_FALSE(assist.mUnhitEft->activeSelf());
    EXPECT_EQ(VesselOf(*pipe, missed), nullptr);  // the pipe let its vessels go
}

TEST_F(PipeRunTest, ACellWithoutAbilityWritesItsItemAndIsSkipped) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& s = Skill("S");
    Link(w, s);
    RunCacheOf(s).mLRSkillCell->_AbilityObj = nullptr;
    const auto pipe = Build(w, {&s});
    VesselOf(*pipe, s)->Trigger(nullptr);
    VesselOf(*pipe, s)->TriggerAppend();
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{"S guid", "S guid", "S guid"}));
    EXPECT_EQ(hooks_, (std::vector<std::string>{"begin W"}));
    EXPECT_TRUE(VesselOf(*pipe, s)->mAppendList.empty());
    EXPECT_EQ(VesselOf(*pipe, s)->mTriggerState, 0);
}

}  // namespace
