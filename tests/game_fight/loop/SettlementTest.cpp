// The settlement of a won board over the fight's fixture maps (two sections: levels 1-1 and 1-2,
// then 2-1; every map's speed limits are 15, 30 and 60 s; experience 300, 600 and 900; money
// 20, 40 and 60; 1-1 has a second page, the others one): the farthest level's speed step,
// experience and best time, a won challenge's advance, the money of the level won, one save.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/save/LevelSaveStruct.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

struct Level {
    int section;
    int level;
    int page;
};

struct Farthest {
    int section;
    int level;
    float exps;
    int step;
    float best;  // seconds
    int state;
};

struct Given {
    Level run;
    Farthest farthest;
    bool challenge;
    double seconds;  // of fighting
};

struct Expected {
    Level run;
    Farthest farthest;
    bool mapRefreshed;  // Event_Game_MainLevelNextEvent
    int money;          // of the level won
};

struct SettleCase {
    const char* name;
    Given given;
    Expected expected;
};

constexpr float kNoBest = CurrentLevelInfo::kNoBestTime;

class Settlement : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        UseFightFixtures();
    }

    // Plays the run to Fighting (through a challenge's break when asked), fights `seconds` in
    // one frame, and wins.
    void WinAfter(const Level& run, bool challenge, double seconds) {
        Launch();
        Play(run.section, run.level, run.page);
        ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
        if (challenge) {
            process().HandleBreakChallengeReset();
            ASSERT_EQ(StepUntil(State::Fighting, 64), 36);
        }
        Leap(seconds);
        journal_.Take();
        log_.clear();
        process().KillAllEnemy();
    }

    static long Count(const Lines& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    }
};

class SettlementTest : public Settlement, public testing::WithParamInterface<SettleCase> {};

TEST_P(SettlementTest, SettlesTheFarthestLevelAndAWonChallenge) {
    const Given& given = GetParam().given;
    const Expected& expected = GetParam().expected;
    CurrentLevelInfo& info = Farthest();
    info.NextLevelReset(given.farthest.section, given.farthest.level);
    info.mExps = given.farthest.exps;
    info.mSepLevel = given.farthest.step;
    info.mBestTime = given.farthest.best;
    info.mState = given.farthest.state;
    const std::int64_t moneyBefore = Common().GetMoney();

    WinAfter(given.run, given.challenge, given.seconds);
    const Lines lines = journal_.TakeTexts();

    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_FALSE(process().IsCDMode());
    EXPECT_EQ(process().lastTime(), static_cast<float>(given.seconds));
    const RunLevelTray& run = process().runLevelTray();
    EXPECT_EQ(run.mSection, expected.run.section);
    EXPECT_EQ(run.mLevel, expected.run.level);
    EXPECT_EQ(run.mPage, expected.run.page);
    const LevelSaveStruct& save = Common().mLevelSave;
    EXPECT_EQ(save.mSection, expected.run.section);
    EXPECT_EQ(save.mLevel, expected.run.level);
    EXPECT_EQ(save.mLevelPage, expected.run.page);
    EXPECT_EQ(info.mMaxLevelSection, expected.farthest.section);
    EXPECT_EQ(info.mMaxLevel, expected.farthest.level);
    EXPECT_EQ(info.mExps, expected.farthest.exps);
    EXPECT_EQ(info.mSepLevel, expected.farthest.step);
    EXPECT_EQ(info.mBestTime, expected.farthest.best);
    EXPECT_EQ(info.mState, expected.farthest.state);
    EXPECT_EQ(Count(lines, "event MainLevelNext"), expected.mapRefreshed ? 1 : 0);
    // The money is the level won's, whatever the advance.
    EXPECT_EQ(process().lastMoney(), expected.money);
    EXPECT_EQ(process().lastLevelTray().mLevel, given.run.level);
    EXPECT_GE(Common().GetMoney(), moneyBefore + expected.money);
    EXPECT_EQ(Count(lines, "save"), 1);
}

// Steps: 0 (≤ 15 s) ×2, 1 (≤ 30 s) ×1.6, 2 (≤ 60 s) ×1.3, else ×1 (also for no step yet).
// Farthest: section, level, experience, step, best time, state.
const SettleCase kSettleCases[] = {
    {"NotTheFarthestLevel",
     {{1, 1, 0}, {1, 2, 50, 1, 20, 0}, false, 10},
     {{1, 1, 0}, {1, 2, 50, 1, 20, 0}, false, 20}},
    {"FirstWinFast",
     {{1, 1, 0}, {1, 1, 0, -1, kNoBest, 0}, false, 10},
     {{1, 1, 0}, {1, 1, 200, 0, 10, 0}, true, 20}},
    {"SlowerRunKeepsTheBestStep",
     {{1, 1, 0}, {1, 1, 0, 0, 10, 0}, false, 40},
     {{1, 1, 0}, {1, 1, 200, 0, 10, 0}, true, 20}},
    {"FasterStepReplaces",
     {{1, 1, 0}, {1, 1, 0, 2, 50, 0}, false, 20},
     {{1, 1, 0}, {1, 1, 160, 1, 20, 0}, true, 20}},
    {"SlowerThanEveryLimit",
     {{1, 1, 0}, {1, 1, 10, -1, kNoBest, 0}, false, 100},
     {{1, 1, 0}, {1, 1, 110, -1, 100, 0}, true, 20}},
    {"CappedWithoutAChallenge",
     {{1, 1, 0}, {1, 1, 250, -1, kNoBest, 0}, false, 10},
     {{1, 1, 0}, {1, 1, 300, 0, 10, 0}, true, 20}},
    {"ChallengeWithoutFullExperience",
     {{1, 1, 0}, {1, 1, 0, -1, kNoBest, 0}, true, 10},
     {{1, 1, 0}, {1, 1, 200, 0, 10, 0}, true, 20}},
    {"ChallengeWithinASection",
     {{1, 1, 0}, {1, 1, 250, -1, kNoBest, 0}, true, 10},
     {{1, 2, 0}, {1, 2, 0, -1, kNoBest, 0}, true, 20}},
    {"ChallengeFromAPageTheNextLevelLacks",
     {{1, 1, 1}, {1, 1, 250, 0, 12, 0}, true, 10},
     {{1, 2, 0}, {1, 2, 0, -1, kNoBest, 0}, true, 20}},
    {"ChallengeToTheNextSection",
     {{1, 2, 0}, {1, 2, 590, 2, 50, 0}, true, 50},
     {{2, 1, 0}, {2, 1, 0, -1, kNoBest, 0}, true, 40}},
    {"ChallengeOnTheLastLevel",
     {{2, 1, 0}, {2, 1, 899, 0, 10, 0}, true, 10},
     {{2, 1, 0}, {2, 1, 900, 0, 10, 1}, true, 60}},
};

INSTANTIATE_TEST_SUITE_P(Table, SettlementTest, testing::ValuesIn(kSettleCases),
                         [](const testing::TestParamInfo<SettleCase>& info) {
                             return info.param.name;
                         });

// A won challenge on 1-1 at 10 s with the experience nearly full: the advance (sound, message,
// analytics, the level reward of 1-2, which pays money), the map refresh, the bag pages (the
// reward unlocked items) and the new-item marks, the one save, and the money texts last.
TEST_F(Settlement, AWonChallengeInTheDesignsOrder) {
    Farthest().mExps = 250;
    WinAfter({1, 1, 0}, true, 10);
    EXPECT_EQ(journal_.TakeTexts(),
              (Lines{"sound event:/UI/UI_Challenge_Success", "message 胜利!进入下一关:1-2",
                     "analytics C_LevelEnd:CostTime:L1 10", "analytics C_LevelEnd:AllTime:L1 0",
                     "event MoneyChange", "event MainLevelNext", "event UpdateWeapons",
                     "event NewMark", "save", "event MoneyChange"}));
    EXPECT_EQ(log_.messages(), Lines{"上一次时间:10,速度:关卡速度:[超快★★★:2倍经验]"});
}

// A farthest level whose map cannot be loaded: the loader says so, the best time is kept and the
// map refreshed, but no speed step, experience or money comes of it.
TEST_F(Settlement, AMissingMapSkipsWhatNeedsIt) {
    CurrentLevelInfo& info = Farthest();
    info.NextLevelReset(1, 21);
    WinAfter({1, 21, 0}, false, 10);
    EXPECT_EQ(log_.errors().at(0), "主线关卡读取出错1-21");
    EXPECT_EQ(info.mExps, 0.0f);
    EXPECT_EQ(info.mSepLevel, -1);
    EXPECT_EQ(info.mBestTime, 10.0f);
    EXPECT_EQ(process().lastMoney(), 0);
    EXPECT_EQ(journal_.TakeTexts(), (Lines{"event MainLevelNext", "save", "event MoneyChange"}));
}

}  // namespace
