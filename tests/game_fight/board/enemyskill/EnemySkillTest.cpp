// The enemy skills of the pack's skilled enemies on a headless fight stage at 1/64 s a frame:
// the healer's start, period and share, the revive counts, and the death blast's timing, its
// neighbours, its chains, and a blast that lands after the board was broken off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/enemyskill/ESA_RecoverHP.h"
#include "game/fight/board/enemyskill/ESA_Revive.h"
#include "game/fight/board/enemyskill/ESA_SelfDeadBoom.h"
#include "tests/game_fight/support/FightStageFixture.h"
#include "tests/game_fight/support/OnePageMap.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;
using testing_support::ScriptedRandom;

class EnemySkillTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        UseFightFixtures();
    }
    // A map of one 5×5 page at section 1, level 3 (hit-point base 100), launched and played
    // until the last frame of Ready: fighting begins, and the skills are made, in the next.
    void PlayPage(const std::vector<fight_testing::PageUnit>& units) {
        Write("Maps/main/s1/MapDesign3.json", fight_testing::OnePageMap(1, 3, 100.0f, 10, units));
        Launch();
        Play(1, 3, 0);
        Step(31);
        ASSERT_EQ(process().fightSign(), State::Ready);
    }
    std::shared_ptr<EnemyUnit> At(int x, int y) const { return board().GetEnemyAtPos({x, y}); }
    template <typename Skill>
    static Skill* SkillOf(const std::shared_ptr<EnemyUnit>& enemy) {
        return enemy->mEnemySkillAb.As<Skill>().get();
    }
    // Frames until `enemy` has `hp`, at most `limit`; the number taken, or -1.
    int FramesUntilHp(const std::shared_ptr<EnemyUnit>& enemy, int hp, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (enemy->mHp == hp) return frame;
        }
        return -1;
    }
};

TEST_F(EnemySkillTest, AHealerHealsAtItsStartOffsetThenEveryPeriodByItsShare) {
    // The start offset is drawn when fighting begins: 0.8 of 1.5 s is 1.2 s, so with a period of
    // 5 s the first heal starts after 3.8 s of life (244 frames) and lands half the 0.8 s skill
    // clip later (26 frames). The healer alone heals itself: 20 of its 120 hit points.
    PlayPage({{{2, 2}, "emy_healer"}});
    const std::shared_ptr<EnemyUnit> healer = At(2, 2);
    EXPECT_EQ(healer->mMaxHp, 120);
    healer->mHp = 50;
    {
        ScriptedRandom start({0.8f});
        Step();
    }
    ASSERT_NE(SkillOf<ESA_RecoverHP>(healer), nullptr);
    EXPECT_FLOAT_EQ(SkillOf<ESA_RecoverHP>(healer)->mRunTime, 1.2f);
    ScriptedRandom picks({0, 0});
    EXPECT_EQ(FramesUntilHp(healer, 74, 400), 244 + 26);
    const engine::GameObject* glow = engine::GameObject::Find("Eft_Heal(Clone)");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->position(), healer->mResRoot->GetStandPos());
    // The next heal starts 5 s (320 frames) after the first one started.
    EXPECT_EQ(FramesUntilHp(healer, 98, 400), 320);
}

TEST_F(EnemySkillTest, AHealerPicksAnyLivingEnemyAndItsCountWaitsWhileItIsDead) {
    PlayPage({{{0, 0}, "emy_healer", 1}, {{4, 4}, "emy_slime"}});
    const std::shared_ptr<EnemyUnit> healer = At(0, 0);
    const std::shared_ptr<EnemyUnit> slime = At(4, 4);
    slime->mHp = 10;
    {
        ScriptedRandom start({0.0f});  // a start of 0: the first heal after 5 s of life
        Step();
    }
    Step(64 * 4);  // 4 s of counting
    Kill(healer);
    Step(64 * 2);  // dead: the count waits
    EXPECT_FLOAT_EQ(SkillOf<ESA_RecoverHP>(healer)->mRunTime, 4.0f);
    Step(64);  // back after 2.5 s, then half a second alive
    ASSERT_TRUE(healer->isAlive());
    EXPECT_NEAR(SkillOf<ESA_RecoverHP>(healer)->mRunTime, 4.5f, 1.5f / 64.0f);
    // The revived healer was booked back at the end of the alive list: the slime comes first.
    ScriptedRandom picks({0});
    EXPECT_GT(FramesUntilHp(slime, 10 + 20, 200), 0);
}

TEST_F(EnemySkillTest, AHealUnderWayOutlivesABreakAndEndsWithTheBoardsReset) {
    PlayPage({{{2, 2}, "emy_healer"}, {{0, 0}, "emy_slime"}});
    {
        ScriptedRandom start({1.0f});  // 1.5 s: the first heal starts after 3.5 s of life
        Step();
    }
    Step(224);  // the heal has started and waits for half its skill clip
    ESA_RecoverHP* heal = SkillOf<ESA_RecoverHP>(At(2, 2));
    ASSERT_TRUE(heal->mCorountine);
    process().BreakToReset();
    EXPECT_TRUE(process().fightCoroutines().empty());
    EXPECT_TRUE(heal->mCorountine);  // not a fight routine: the break leaves it
    const engine::Ref<ESA_RecoverHP> skill = heal;
    ASSERT_EQ(StepUntil(State::Ready, 8), 4);
    Step();
    EXPECT_FALSE(skill);  // the reset took the enemy's object, and the heal with it
    EXPECT_TRUE(log_.errors().empty());
}

struct ReviveCase {
    const char* name;
    float buff;  // the page's revive buff, -1 for none
    const char* kind;
    int revives;
};

class ReviveCount : public EnemySkillTest, public testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveCount, TheLargerOfTheBuffAndTheSkillWins) {
    const ReviveCase& c = GetParam();
    PlayPage({{{1, 1}, c.kind, c.buff}});
    Step();
    EXPECT_EQ(At(1, 1)->ReviveCount(), c.revives);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveCount,
                         testing::Values(ReviveCase{"BuffOfTwoOverSkillOfOne", 2, "emy_ghost", 2},
                                         ReviveCase{"NoBuffTakesTheSkill", -1, "emy_ghost", 1},
                                         ReviveCase{"ZeroBuffTakesTheSkill", 0, "emy_ghost", 1},
                                         ReviveCase{"NoSkillKeepsTheBuff", 2, "emy_slime", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemySkillTest, ABlastHitsTheLivingNeighboursAfterItsTwoWaitsAndChains) {
    // A bomber on a corner: its three neighbours, one dead already; the living bomber beside it
    // dies of the blast (45 of its 90 hit points left, a blast of 45) and blasts in turn.
    PlayPage({{{0, 0}, "emy_bomber"},
              {{1, 0}, "emy_bomber"},
              {{0, 1}, "emy_slime"},
              {{1, 1}, "emy_slime"},
              {{2, 0}, "emy_slime"},
              {{3, 3}, "emy_slime"}});
    Step();
    const std::shared_ptr<EnemyUnit> first = At(0, 0);
    const std::shared_ptr<EnemyUnit> second = At(1, 0);
    At(1, 0)->mHp = 45;
    Kill(At(0, 1));
    journal_.Take();
    Kill(first);
    Step(9);  // 0.140625 s: no effect yet
    EXPECT_EQ(engine::GameObject::Find("Eft_Boom(Clone)"), nullptr);
    Step(1);  // 0.15625 s: the effect plays where the bomber stood
    const engine::GameObject* blast = engine::GameObject::Find("Eft_Boom(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform()->position(), first->mResRoot->GetStandPos());
    Step(15);  // 0.390625 s: not yet
    EXPECT_EQ(second->mHp, 45);
    Step(1);  // 0.40625 s: the hits land
    EXPECT_EQ(second->mHp, 0);
    EXPECT_FALSE(second->isAlive());
    EXPECT_EQ(At(1, 1)->mHp, 100 - 45);
    EXPECT_EQ(At(0, 1)->mHp, 0);    // dead already: passed over
    EXPECT_EQ(At(2, 0)->mHp, 100);  // not beside the first bomber
    EXPECT_EQ(At(3, 3)->mHp, 100);
    // The second bomber's blast 0.4 s later: (2, 0) and (1, 1) again; the first is dead.
    Step(26);
    EXPECT_EQ(At(2, 0)->mHp, 100 - 45);
    EXPECT_EQ(At(1, 1)->mHp, 100 - 90);
    EXPECT_EQ(At(3, 3)->mHp, 100);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EnemySkillTest, TwoBlastsOfOneMomentKillANeighbourOnce) {
    PlayPage({{{0, 0}, "emy_bomber"},
              {{2, 0}, "emy_bomber"},
              {{1, 0}, "emy_slime"},
              {{4, 4}, "emy_slime"}});
    Step();
    const std::shared_ptr<EnemyUnit> middle = At(1, 0);
    middle->mHp = 30;
    Kill(At(0, 0));
    Kill(At(2, 0));
    journal_.Take();
    Step(30);
    EXPECT_EQ(middle->mHp, 0);
    EXPECT_EQ(board().deadList().size(), 3u);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EnemySkillTest, ABlastLandingAfterABreakBooksTheDeathButSettlesNothing) {
    PlayPage({{{0, 0}, "emy_bomber"}, {{1, 0}, "emy_slime"}});
    Step();
    const std::shared_ptr<EnemyUnit> last = At(1, 0);
    last->mHp = 10;
    Kill(At(0, 0));
    Step(24);  // 0.375 s after the death
    process().BreakToReset();
    journal_.Take();
    Step(2);  // the blast lands in Over and kills the last living enemy
    EXPECT_EQ(last->mHp, 0);
    EXPECT_TRUE(board().IsEmyAllDead());
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(process().lastTime(), -1.0f);
    for (const std::string& line : journal_.TakeTexts()) EXPECT_NE(line, "save");
}

}  // namespace
