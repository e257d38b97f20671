// Append groups: the roll (floor plus one Bernoulli draw of the fraction, from the skill's chance,
// its save's extra, the temporary chance and the cell's statistic), handing appends out, re-rolls
// that never take back what was handed out, the weapon's groups that never hold appends, and a
// vessel's TriggerAppend walking every group.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/support/FightStageFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;

class AppendGroupTest : public fight_testing::FightStageFixture {
protected:
    // The vessel of a lone skill cell whose definition has the append chance `chance`.
    std::shared_ptr<Assailantvessel> SkillVessel(float chance) {
        ChaWeaponGrid& w = Weapon("W");
        ChaSkillGrid& s = Skill("S");
        RunCacheOf(s).mLRSkillCell->_appendPb = chance;
        pipe_ = Build(w, {&s});
        return VesselOf(*pipe_, s);
    }
};

struct RollCase {
    const char* name;
    float chance;
    std::vector<engine::ScriptedDraw> draws;
    int rolled;
    std::size_t drawsLeft;
};

TEST_F(AppendGroupTest, RollsTheWholePartAndOneDrawOfTheFraction) {
    const RollCase cases[] = {
        {"a whole chance needs no draw", 2.0f, {0.99f}, 2, 1},
        {"2.3 with a draw above the fraction", 2.3f, {0.7f}, 2, 0},
        {"2.3 with a draw below it", 2.3f, {0.2f}, 3, 0},
        {"a draw equal to the fraction succeeds", 0.5f, {0.5f}, 1, 0},
        {"a draw of 1 fails below a whole one", 0.75f, {1.0f}, 0, 0},
        {"a negative chance rolls below zero", -0.5f, {1.0f}, -1, 0},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        const auto vessel = SkillVessel(c.chance);
        for (const engine::ScriptedDraw& draw : c.draws) random.Queue({draw});
        const auto group = vessel->AddAppendGroup(nullptr);
        EXPECT_EQ(group->mMaxShootCount, c.rolled);
        EXPECT_EQ(random.remaining(), c.drawsLeft);
        EXPECT_EQ(group->GetUnDoneAppendCount(), c.rolled > 0 ? c.rolled : 0);
        EXPECT_EQ(group->GetUnDoneAppendCount(), 0);
        mgr_.Clear();
    }
}

TEST_F(AppendGroupTest, TheChanceSumsDefinitionSaveTemporaryAndCellStatistic) {
    const auto vessel = SkillVessel(1.0f);
    ChaGridRunCache& cache = *vessel->runData();
    cache.mSkillSave.emplace();
    cache.mSkillSave->_exApnd = 0.5f;
    const auto layer = cache.mAssailantDyc.mAppendPbAdd.AddAdditionValue(0.25f);
    // 1 + 0.5 + 0.25 = 1.75 draws once; with the temporary 0.25 the chance is whole, so a
    // missing term would show as a failed draw.
    ScriptedRandom random({1.0f, 1.0f});
    const auto group = vessel->AddAppendGroup(nullptr);
    EXPECT_EQ(group->mbaseAppendPB, 1.5f);
    EXPECT_EQ(group->mMaxShootCount, 1);
    group->SetTempAppend(0.25f);
    group->GenMaxShootCount();
    EXPECT_EQ(group->mMaxShootCount, 2);
    EXPECT_EQ(random.remaining(), 1u);
}

TEST_F(AppendGroupTest, ReRollsHandOutOnlyWhatIsNew) {
    const auto vessel = SkillVessel(2.0f);
    const auto group = vessel->AddAppendGroup(nullptr);
    ASSERT_EQ(group->GetUnDoneAppendCount(), 2);
    const auto layer = vessel->runData()->mAssailantDyc.mAppendPbAdd.AddAdditionValue(-1.0f);
    group->GenMaxShootCount();
    EXPECT_EQ(group->mMaxShootCount, 1);
    EXPECT_EQ(group->GetUnDoneAppendCount(), 0);
    EXPECT_EQ(group->mShootCount, 2);
    layer->value(1.0f);
    group->GenMaxShootCount();
    EXPECT_EQ(group->GetUnDoneAppendCount(), 1);
    EXPECT_EQ(group->mShootCount, 3);
}

TEST_F(AppendGroupTest, AWeaponsGroupsHoldNoAppendsAndDrawNothing) {
    ScriptedRandom random({0.0f});
    ChaWeaponGrid& w = Weapon("W");
    pipe_ = Build(w, {});
    const auto group = pipe_->mWeaponves->AddAppendGroup(nullptr);
    EXPECT_EQ(group->mMaxShootCount, 0);
    EXPECT_EQ(group->GetUnDoneAppendCount(), 0);
    EXPECT_EQ(random.remaining(), 1u);
}

TEST_F(AppendGroupTest, TriggerAppendReRollsEveryGroupThenTellsTheAbility) {
    const auto vessel = SkillVessel(1.0f);
    const auto first = vessel->AddAppendGroup(nullptr);
    const auto second = vessel->AddAppendGroup(nullptr);
    EXPECT_EQ(first->mIndex, 1);
    EXPECT_EQ(second->mIndex, 2);
    const auto layer = vessel->runData()->mAssailantDyc.mAppendPbAdd.AddAdditionValue(1.0f);
    hooks_.clear();
    vessel->TriggerAppend();
    EXPECT_EQ(first->mMaxShootCount, 2);
    EXPECT_EQ(second->mMaxShootCount, 2);
    EXPECT_EQ(hooks_, (std::vector<std::string>{"append S", "append S"}));
}

}  // namespace
