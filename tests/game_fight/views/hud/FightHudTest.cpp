// The fight HUD of the pack's fight root on a headless fight stage: its texts and groups in each
// state of the farthest level, the challenge countdown, the time texts after a win, the money,
// and the two buttons calling the loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using State = ehookFightProcess;

class FightHudTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        UseFightFixtures();
    }
    // Launched with the farthest level (section 1, `level`), then playing section 1, level 1.
    void PlayLevelOne(int farthestLevel, float exps, int step, int state = 0) {
        Launch();
        CurrentLevelInfo& farthest = Farthest();
        farthest.mMaxLevelSection = 1;
        farthest.mMaxLevel = farthestLevel;
        farthest.mExps = exps;
        farthest.mSepLevel = step;
        farthest.mState = state;
        Play(1, 1, 0);
    }
    uiFightChargeModelRun& Hud() const { return *fight().muiFight; }
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    static std::string TextOf(const Ref<engine::Text>& text) { return text ? text->text() : "?"; }
    int LitStars() const {
        int lit = 0;
        for (const Ref<GameObject>& star : Hud().mStarts) {
            const bool yes = ToolCore::FindGameObject(star, "yes")->activeSelf();
            EXPECT_NE(yes, ToolCore::FindGameObject(star, "no")->activeSelf());
            lit += yes ? 1 : 0;
        }
        return lit;
    }
    void Click(const Ref<GameObject>& button) {
        const auto* control = button->GetComponent<engine::Button>();
        ASSERT_EQ(control->boundCalls().size(), 1u);
        engine::ButtonMethods::Invoke(control->boundCalls().front(), button->name());
    }
};

struct HudCase {
    const char* name;
    int farthestLevel;
    float exps;  // of the fixture map's 300
    int step;
    int state;
    bool bar;        // the progress-bar and star groups
    bool old;        // the group of a level not the farthest, or of every level done
    bool challenge;  // the challenge button
    const char* percent;
    int stars;
    const char* multiplier;
};

class HudTexts : public FightHudTest, public testing::WithParamInterface<HudCase> {};

TEST_P(HudTexts, EachStateOfTheFarthestLevelShowsItsGroupsAndTexts) {
    const HudCase& c = GetParam();
    PlayLevelOne(c.farthestLevel, c.exps, c.step, c.state);
    uiFightChargeModelRun& hud = Hud();
    EXPECT_EQ(Shown(hud.mLevelProcessBarRoot), c.bar);
    EXPECT_EQ(Shown(hud.mStarProcessRoot), c.bar);
    EXPECT_EQ(Shown(hud.mOldShowRoot), c.old);
    EXPECT_EQ(Shown(hud.mBtnChallenge), c.challenge);
    EXPECT_FALSE(Shown(hud.mCoolDownRoot));
    if (c.percent) {
        EXPECT_EQ(TextOf(hud.mLevelPorcessTxt), c.percent);
    }
    EXPECT_EQ(LitStars(), c.stars);
    EXPECT_EQ(TextOf(hud.mExpTxt), std::string("经验x<size=40>") + c.multiplier + "</size>");
    for (const auto* title : {&hud.mLevelIndexTxt, &hud.mLevelIndex2Txt, &hud.mLevelIndex3Txt})
        EXPECT_EQ(TextOf(*title), "第1关");
    // No board was won yet: no time text.
    EXPECT_FALSE(Shown(hud.mLevelRateTxt->gameObject()));
    EXPECT_FALSE(Shown(hud.mLevelRate2Txt->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudTexts,
    testing::Values(HudCase{"NotTheFarthest", 2, 0, -1, 0, false, true, false, nullptr, 3, "2.0"},
                    HudCase{"HalfWayOnStepOne", 1, 150, 1, 0, true, false, false, "50%", 2, "1.6"},
                    HudCase{"NoStepYet", 1, 3, -1, 0, true, false, false, "1%", 0, "1.0"},
                    HudCase{"FullOffersTheChallenge", 1, 300, 0, 0, true, false, true, "100%", 3,
                            "2.0"},
                    HudCase{"EveryLevelDone", 1, 300, 2, 1, false, true, false, "100%", 1, "1.3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The template holds placeholders (three lit stars, "45%"): the panel shows from the first
// refresh on, never before it.
TEST_F(FightHudTest, NothingOfThePanelShowsBeforeItsFirstRefresh) {
    Launch();
    const auto* canvas = Hud().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->enabled());
    Hud().Reset();
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(FightHudTest, AWonBoardShowsItsTimeAndTheMoneyAtTheNextReady) {
    PlayLevelOne(1, 0, -1);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    Step(13);
    process().KillAllEnemy();
    ASSERT_EQ(StepUntil(State::Ready, 100), 80);
    uiFightChargeModelRun& hud = Hud();
    for (const auto* rate : {&hud.mLevelRateTxt, &hud.mLevelRate2Txt}) {
        EXPECT_TRUE(Shown((*rate)->gameObject()));
        EXPECT_EQ(TextOf(*rate), "关卡时间:0.2s");  // 13 / 64 s
    }
    EXPECT_EQ(hud.GlodDltNumber().ShowValue(), static_cast<float>(Common().GetMoney()));
    EXPECT_EQ(TextOf(hud.mGoldTxt), ToolCore::ValueShortUnit(Common().GetMoney(), 2));
}

TEST_F(FightHudTest, AWinCountsTheMoneyUpAsItsCoinsArriveWithOneSoundPerLock) {
    PlayLevelOne(1, 0, -1);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    UIDltNumber& counter = Hud().GlodDltNumber();
    const float before = counter.ShowValue();
    KillAll();  // true deaths: each drops its coins; the last one wins the board
    ASSERT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(counter.ShowValue(), before);
    EXPECT_EQ(counter.LogicValue(), static_cast<float>(Common().GetMoney()));
    journal_.Take();
    int frames = 0;
    while (counter.ShowValue() != counter.LogicValue() && frames < 100) {
        Step();
        ++frames;
    }
    // The last coin lands between 0.9 and 1.1 s after the win.
    EXPECT_GE(frames, 57);
    EXPECT_LE(frames, 71);
    EXPECT_EQ(TextOf(Hud().mGoldTxt), ToolCore::ValueShortUnit(Common().GetMoney(), 2));
    // Arrivals closer than 0.08 s of real time share one effect and one sound.
    std::vector<int> collected;
    for (const std::string& line : journal_.Take()) {
        if (line.find("Main_Coin_Collect") != std::string::npos)
            collected.push_back(std::stoi(line.substr(0, line.find(' '))));
    }
    ASSERT_FALSE(collected.empty());
    for (std::size_t i = 1; i < collected.size(); ++i)
        EXPECT_GE(collected[i] - collected[i - 1], 6) << i;
}

TEST_F(FightHudTest, TheChallengeButtonStartsTheCountdownAndResetBreaksTheBoard) {
    PlayLevelOne(1, 300, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    uiFightChargeModelRun& hud = Hud();
    Click(hud.mBtnChallenge);
    EXPECT_TRUE(process().IsCDMode());
    EXPECT_EQ(process().fightSign(), State::Over);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 36);  // 0.05 s, then Ready's 0.5 s
    EXPECT_TRUE(Shown(hud.mCoolDownRoot));
    EXPECT_FALSE(Shown(hud.mLevelProcessBarRoot));
    EXPECT_FALSE(Shown(hud.mStarProcessRoot));
    EXPECT_FALSE(Shown(hud.mBtnChallenge));

    const float limit = process().MaxCDTime();
    ASSERT_EQ(limit, 60.0f);
    Step(64 * 15);  // a quarter of the limit
    EXPECT_EQ(TextOf(hud.mCoolDownText), "45.0s");
    EXPECT_FLOAT_EQ(hud.mCoolDownProcessBar->fillAmount(), 0.75f);
    // The countdown's end: the bar empty and no time left.
    process().MaxCDTime(process().runTime());
    hud.UpdateCDInfo();
    EXPECT_EQ(TextOf(hud.mCoolDownText), "0.0s");
    EXPECT_EQ(hud.mCoolDownProcessBar->fillAmount(), 0.0f);

    process().MaxCDTime(limit);
    GameObject* reset = ToolCore::FindGameObject(hud.gameObject(), "Reset");
    ASSERT_NE(reset, nullptr);
    Click(reset);
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_FALSE(process().IsCDMode());
    ASSERT_EQ(StepUntil(State::Ready, 8), 4);
    EXPECT_FALSE(Shown(hud.mCoolDownRoot));
    EXPECT_TRUE(Shown(hud.mBtnChallenge));
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
