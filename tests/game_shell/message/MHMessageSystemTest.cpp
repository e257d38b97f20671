// Top messages one at a time: the next shows 0.05 s of game time after the last one's popup
// hid, at once when it comes during that gap, and not while the game's time stands still.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/core/request/Interface.h"
#include "game/shell/message/MHMessageSystem.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;

class MHMessageSystemTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartGame();
        Step(2);
        messages_ = MHMessageSystem::instance();
        ASSERT_NE(messages_, nullptr);
        screens_.Take();
    }

    MHMessageSystem* messages_ = nullptr;
};

// 0.05 s is 3.2 frames of 1/64 s: the fourth frame after the hide shows the next message.
TEST_F(MHMessageSystemTest, TheNextMessageWaitsForTheGapAfterAHide) {
    messages_->Message("挑战失败!");
    messages_->Message_LevelSpeed(2);
    EXPECT_EQ(screens_.Take(), Lines{"top 挑战失败!"});
    EXPECT_TRUE(messages_->isShowing());
    ASSERT_EQ(messages_->waiting().size(), 1u);

    Step(10);
    EXPECT_TRUE(screens_.Take().empty());  // the popup has not hidden
    screens_.HideTop();
    EXPECT_FALSE(messages_->isShowing());
    Step(3);
    EXPECT_TRUE(screens_.Take().empty());
    Step();
    EXPECT_EQ(screens_.Take(), Lines{"level 2"});
    EXPECT_TRUE(messages_->waiting().empty());
}

TEST_F(MHMessageSystemTest, AMessageInTheGapShowsAtOnceAndTheTimerThenDoesNothing) {
    messages_->Message("一");
    screens_.HideTop();
    messages_->Message("二");
    messages_->Message("三");
    EXPECT_EQ(screens_.Take(), (Lines{"top 一", "top 二"}));
    Step(8);
    EXPECT_TRUE(screens_.Take().empty());
    screens_.HideTop();
    Step(4);
    EXPECT_EQ(screens_.Take(), Lines{"top 三"});
}

TEST_F(MHMessageSystemTest, WithTheTimeScaleAtZeroTheNextMessageWaits) {
    messages_->Message("一");
    messages_->Message("二");
    screens_.HideTop();
    engine::Time::SetTimeScale(0.0f);
    Step(200);
    EXPECT_EQ(screens_.Take(), Lines{"top 一"});
    engine::Time::SetTimeScale(1.0f);
    Step(4);
    EXPECT_EQ(screens_.Take(), Lines{"top 二"});
}

TEST_F(MHMessageSystemTest, TheFightsTopMessageRequestIsQueued) {
    IT_Fight_TopMessage request{"胜利!进入下一关:1-2"};
    Interface::Call(request);
    EXPECT_EQ(screens_.Take(), Lines{"top 胜利!进入下一关:1-2"});
}

// The stand-ins of the screens log each message and hide its popup at the next timer step, so
// the queue goes on one message at a time.
TEST_F(MHMessageSystemTest, WithTheStandInsEveryMessageIsLoggedInTurn) {
    ScreenPorts::UseStandIns();
    log_.clear();
    messages_->Message("一");
    messages_->Message_LevelSpeed(3);
    messages_->Message("二");
    EXPECT_EQ(log_.messages(), Lines{"Screens: top message 一"});
    Step(12);
    EXPECT_EQ(log_.messages(), (Lines{"Screens: top message 一", "Screens: level speed 3 stars",
                                      "Screens: top message 二"}));
    EXPECT_TRUE(messages_->waiting().empty());
}

}  // namespace
}  // namespace shell_testing
