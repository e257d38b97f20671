// The fight loop on a headless stage at 1/64 s a frame: the board's timeline, level changes in
// every state, the routines a break stops and a win does not, the saves, and the challenge's
// countdown.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

class FightLoopTest : public fight_testing::FightStageFixture {
protected:
    // Launched and playing section 1, level 1, page 0, fighting after its 0.5 s of Ready.
    void StartFighting() {
        Launch();
        Play(1, 1, 0);
        ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    }

    // The journal's texts since the last take that begin with `what`.
    Lines Only(const std::string& what) {
        Lines found;
        for (const std::string& text : journal_.TakeTexts())
            if (text.rfind(what, 0) == 0) found.push_back(text);
        return found;
    }
};

// Waits `seconds` of scaled time, then writes its tag; `stage` says how far it came.
engine::Routine Waiter(std::shared_ptr<std::string> stage, float seconds) {
    *stage = "began";
    co_await engine::WaitForSeconds{seconds};
    *stage = "ended";
}

TEST_F(FightLoopTest, ReadyHalfASecondOverAfterAWinAndAfterABreak) {
    Launch();
    Play(1, 1, 0);
    EXPECT_EQ(process().fightSign(), State::Ready);
    EXPECT_EQ(StepUntil(State::Fighting, 64), 32);
    Step(10);
    EXPECT_EQ(process().runTime(), 10.0f / 64.0f);
    EXPECT_EQ(process().lastTime(), -1.0f);

    process().KillAllEnemy();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(process().lastTime(), 10.0f / 64.0f);
    EXPECT_EQ(StepUntil(State::Ready, 200), 80);  // 1.25 s
    EXPECT_EQ(StepUntil(State::Fighting, 64), 32);
    EXPECT_EQ(process().runTime(), 0.0f);

    process().BreakToReset();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(StepUntil(State::Ready, 64), 4);  // 0.05 s: 3 frames are 0.047 s
}

TEST_F(FightLoopTest, WithoutAFightRootTheLoopRunsOnItsOwn) {
    bindFightRoot_ = false;
    Launch();
    EXPECT_EQ(log_.errors(),
              Lines{"MHHookFightSystem: no fight root; the fight runs without its objects"});
    EXPECT_FALSE(fight().mEnemyZone);
    Play(1, 1, 0);
    EXPECT_EQ(StepUntil(State::Fighting, 64), 32);
    process().KillAllEnemy();
    EXPECT_EQ(StepUntil(State::Ready, 200), 80);
}

TEST_F(FightLoopTest, BreaksAndWinsAreIgnoredOutsideFighting) {
    Launch();
    process().BreakToReset();
    process().KillAllEnemy();
    EXPECT_EQ(process().fightSign(), State::None);
    Play(1, 1, 0);
    Step(5);
    process().BreakToReset();
    process().KillAllEnemy();
    EXPECT_EQ(process().fightSign(), State::Ready);
    EXPECT_EQ(StepUntil(State::Fighting, 64), 27);
    process().KillAllEnemy();
    Step(40);
    process().BreakToReset();
    process().KillAllEnemy();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(StepUntil(State::Ready, 200), 40);  // the win's wait goes on
    EXPECT_EQ(Only("save"), Lines{"save"});
}

TEST_F(FightLoopTest, OneSavePerWinNonePerBreakOrLevelChange) {
    StartFighting();
    journal_.Take();
    process().KillAllEnemy();
    const Lines lines = Only("");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "save"), 1);
    // The board's money goes in without an event of its own: the texts hear of it once, last,
    // after the save.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event MoneyChange"), 1);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"save", "event MoneyChange"}));

    ASSERT_EQ(StepUntil(State::Fighting, 200), 112);
    process().BreakToReset();
    ASSERT_EQ(StepUntil(State::Fighting, 200), 36);
    process().GotoLevelReset(eMapDesignType::Main, 1, 2, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 200), 36);
    EXPECT_EQ(Only("save"), Lines{});
}

// How the loop is brought into the state in which the level changes.
enum class Reach { Launched, Ready, Fighting, OverAfterAWin, ShutDown };

struct LevelChangeCase {
    const char* name;
    Reach reach;
    State stateAfter;
    bool routineStopped;
    int framesToReady;  // until Ready on the new level; -1: never
};

class FightLoopLevelChange : public FightLoopTest,
                             public testing::WithParamInterface<LevelChangeCase> {};

TEST_P(FightLoopLevelChange, GotoLevelResetInEveryState) {
    const LevelChangeCase& c = GetParam();
    Launch();
    if (c.reach != Reach::Launched) Play(1, 1, 0);
    if (c.reach == Reach::Ready) Step(10);
    if (c.reach == Reach::Fighting || c.reach == Reach::ShutDown) Step(40);
    if (c.reach == Reach::OverAfterAWin) {
        Step(40);
        process().KillAllEnemy();
        Step(8);
    }
    auto stage = std::make_shared<std::string>();
    const engine::Coroutine routine = process().StartFightCoroutine(Waiter(stage, 100.0f));
    if (c.reach == Reach::ShutDown) fight().Destory();
    journal_.Take();

    process().GotoLevelReset(eMapDesignType::Main, 1, 2, 0);
    EXPECT_EQ(process().fightSign(), c.stateAfter);
    EXPECT_EQ(!routine, c.routineStopped);
    EXPECT_EQ(process().runLevelTray().mLevel, 2);
    EXPECT_EQ(Common().mLevelSave.mSection, 1);
    EXPECT_EQ(Common().mLevelSave.mLevel, 2);
    EXPECT_EQ(Common().mLevelSave.mLevelPage, 0);
    EXPECT_EQ(StepUntil(State::Ready, 200), c.framesToReady);
    EXPECT_EQ(Only("save"), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    States, FightLoopLevelChange,
    testing::Values(LevelChangeCase{"None", Reach::Launched, State::None, false, -1},
                    LevelChangeCase{"Ready", Reach::Ready, State::Over, true, 4},
                    LevelChangeCase{"Fighting", Reach::Fighting, State::Over, true, 4},
                    // The win's wait goes on and ends in a Ready on the new level.
                    LevelChangeCase{"OverAfterAWin", Reach::OverAfterAWin, State::Over, false,
                                    80 - 8},
                    LevelChangeCase{"Destory", Reach::ShutDown, State::Destory, true, -1}),
    [](const testing::TestParamInfo<LevelChangeCase>& info) { return info.param.name; });

TEST_F(FightLoopTest, ABreakStopsTheFightRoutinesAWinDoesNot) {
    StartFighting();
    auto first = std::make_shared<std::string>();
    auto quick = std::make_shared<std::string>();
    const engine::Coroutine slow = process().StartFightCoroutine(Waiter(first, 10.0f));
    process().StartFightCoroutine(Waiter(quick, 0.1f));
    // The first step runs at once.
    EXPECT_EQ(*first, "began");
    EXPECT_EQ(process().fightCoroutines().size(), 2u);

    Step(8);  // 0.125 s: the quick one has ended and is dropped from the list
    EXPECT_EQ(*quick, "ended");
    EXPECT_EQ(process().fightCoroutines().size(), 1u);

    process().KillAllEnemy();
    Step(2);
    EXPECT_TRUE(slow);
    EXPECT_EQ(process().fightCoroutines().size(), 1u);

    ASSERT_EQ(StepUntil(State::Fighting, 200), 110);
    process().BreakToReset();
    EXPECT_FALSE(slow);
    EXPECT_EQ(*first, "began");
    EXPECT_TRUE(process().fightCoroutines().empty());
    Step(700);
    EXPECT_EQ(*first, "began");
}

TEST_F(FightLoopTest, EndedRoutinesDoNotPileUpOverALongFight) {
    StartFighting();
    auto stage = std::make_shared<std::string>();
    for (int second = 0; second < 120; ++second) {
        for (int i = 0; i < 4; ++i) process().StartFightCoroutine(Waiter(stage, 0.25f));
        Step(64);
    }
    EXPECT_TRUE(process().fightCoroutines().empty());
}

TEST_F(FightLoopTest, TheChallengeFailsWhenItsTimeRunsOut) {
    StartFighting();
    Step(20);
    process().HandleBreakChallengeReset();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_TRUE(process().IsCDMode());
    EXPECT_EQ(process().MaxCDTime(), 60.0f);  // challengeTime of level 1
    journal_.Take();

    EXPECT_EQ(StepUntil(State::Fighting, 64), 4 + 32);
    // The level's slime comes out in Ready; the challenge starts with Fighting.
    EXPECT_EQ(Only("sound"), (Lines{"sound event:/Monster/Monster_1_Appear",
                                    "sound " + std::string(SoundConst::UI_Challenge_Start)}));
    // The countdown starts with Fighting: 60 s are 3840 frames.
    Step(3839);
    EXPECT_EQ(process().fightSign(), State::Fighting);
    EXPECT_TRUE(journal_.Take().empty());
    Step();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_FALSE(process().IsCDMode());
    EXPECT_EQ(Only(""), (Lines{"sound " + std::string(SoundConst::UI_Challenge_Fail),
                               "message 挑战失败!", "state Over"}));
    EXPECT_EQ(Farthest().mExps, 0.0f);
    EXPECT_EQ(StepUntil(State::Ready, 64), 4);
}

TEST_F(FightLoopTest, AChallengeWithoutATimeLimitIsRefused) {
    Launch();
    Play(1, 21, 0);  // the pack's fighting-capacity table stops at level 20
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    log_.clear();
    process().HandleBreakChallengeReset();
    EXPECT_EQ(log_.errors(), Lines{"fightingCapacity: no row with id 21"});
    EXPECT_EQ(process().fightSign(), State::Fighting);
    EXPECT_FALSE(process().IsCDMode());
}

}  // namespace
