// The login screen in front of the game when pure play is off, through scripted platform
// services: admitted once (the game starts), admitted twice (it still starts once), refused by
// each of the three codes, another code, a failed login, a time-out and the login answering after
// it, and the quit control. With pure play on there is no screen at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/tuning/Vals_Config.h"
#include "game/screens/login/FCanvas_LoginShow.h"
#include "platform/account/ScriptedAccountService.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

using platform::AccessToken;
using platform::AccountAnswer;
using platform::AccountError;
using platform::AccountProfile;

// Runs the login screen against scripted account and play-time services, which answer when a test
// tells them to, so that each test sets the order of events. A login goes from the stored token to
// the profile and then to the play-time check, whose code 500 starts the game. The fixture turns
// pure play off before the game starts, while the last test keeps the shipped tuning. Game starts
// are counted by their music, and failed logins by their lines in the error log.
const AccountProfile kProfile{"Player", "open-id-4a5b6c7d", "union-id-8e9f0a1b"};
constexpr const char* kWaiting = "正在登录,请稍候…";

class LoginScreenTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The services must be in place before StartGame, since the screen asks for the stored
        // token as soon as it opens.
        std::tie(account_, anti_) = platform::InstallScriptedServices();
        Vals_Config::Inst()->mPurePlay = false;
        StartGame();
        Step(2);
    }
    void TearDown() override {
        platform::UninstallScriptedServices();
        ScreensFixture::TearDown();
    }

    static bool Shown() { return FCanvas_LoginShow::InstanceIsActive(); }
    // Reads through the instance, so it may be called only while the screen exists.
    static std::string Status() { return FCanvas_LoginShow::Instance()->mContext->text(); }
    // The stored login answered, then the profile: the play-time check is asked.
    void LogIn() {
        // A failed ASSERT in here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(account_->AnswerToken({AccessToken{"token"}, {}}));
        ASSERT_TRUE(account_->AnswerProfile({kProfile, {}}));
        ASSERT_EQ(anti_->journal().back(), "anti startup " + kProfile.openId);
    }
    // How often the game was started so far: each start plays the music.
    std::size_t Starts() {
        const std::vector<std::string> sounds = TakeSounds();
        // The new sounds are added to the former count, so every call returns the total since the
        // test began and not the starts since the last call.
        starts_ += static_cast<std::size_t>(
            std::count(sounds.begin(), sounds.end(), std::string(SoundConst::BG_Music_1)));
        return starts_;
    }
    std::vector<std::string> Errors() const { return log_.errors(); }

    // Plain pointers to the services that SetUp installs and TearDown uninstalls; the fixture does
    // not delete them.
    platform::ScriptedAccountService* account_ = nullptr;
    platform::ScriptedAntiAddiction* anti_ = nullptr;
    std::size_t starts_ = 0;
};

TEST_F(LoginScreenTest, AdmittedThePlayerPlaysAndTheScreenGoes) {
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Status(), kWaiting);
    EXPECT_EQ(Starts(), 0u);
    // Only the token has been asked for so far; the profile has to wait for its answer.
    EXPECT_EQ(account_->journal(), (std::vector<std::string>{"init", "token"}));
    LogIn();
    EXPECT_TRUE(Shown()) << "still waiting for the play-time check";
    ASSERT_TRUE(anti_->Answer(500));
    EXPECT_EQ(Starts(), 1u);
    EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
    EXPECT_EQ(anti_->journal().back(), "anti enter");
    // The screen is not yet gone right after the answer, so a frame is played before looking.
    Step();
    EXPECT_FALSE(FCanvas_LoginShow::InstanceIsActive());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoginScreenTest, ASecondAdmissionDoesNotStartTheGameAgain) {
    LogIn();
    ASSERT_TRUE(anti_->Answer(500));
    ASSERT_TRUE(anti_->Answer(500));  // in the same frame, before the screen is gone
    Step();
    ASSERT_TRUE(anti_->Answer(500));  // after it
    // Read once at the end, this covers the music of all three admissions.
    EXPECT_EQ(Starts(), 1u);
    EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
}

TEST_F(LoginScreenTest, EachRefusalCodeLeavesTheScreenSayingThePlayerCannotPlay) {
    for (const int code : {1030, 1095, 9002}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Shown());
        // One login is enough for all three codes: after a refusal the play-time service still
        // takes further answers.
        if (code == 1030) LogIn();
        // The waiting text is put back so that each code has to write the refusal itself;
        // otherwise the second and third would pass on the text left by the first.
        FCanvas_LoginShow::Instance()->mContext->SetText(kWaiting);
        ASSERT_TRUE(anti_->Answer(code));
        Step();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Status(), "无法游玩");
        EXPECT_EQ(Starts(), 0u);
    }
}

TEST_F(LoginScreenTest, AnotherCodeChangesNothing) {
    LogIn();
    // 1200 is neither the admission nor one of the three refusals, so the screen must go on
    // waiting.
    ASSERT_TRUE(anti_->Answer(1200));
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Status(), kWaiting);
    EXPECT_EQ(Starts(), 0u);
    ASSERT_TRUE(anti_->Answer(500)) << "a later admission still works";
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(LoginScreenTest, AFailedLoginIsOneErrorLineAndTheScreenStaysAsItWas) {
    // Without a stored token the screen goes on to a real login. Only when that is cancelled too
    // is there a failure to report, hence one line for two failed answers.
    ASSERT_TRUE(account_->AnswerToken({std::nullopt, {AccountError::Kind::Other, 0, "none"}}));
    ASSERT_TRUE(account_->AnswerLogin(
        {std::nullopt,
         {AccountError::Kind::Platform, platform::AccountService::kCancelledCode, "cancelled"}}));
    Step();
    EXPECT_EQ(Errors(), std::vector<std::string>{FCanvas_LoginShow::kLoginFailed});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Status(), kWaiting);
    EXPECT_EQ(anti_->journal(), std::vector<std::string>{}) << "no play-time check";
    EXPECT_EQ(Starts(), 0u);
}

TEST_F(LoginScreenTest, ATimeOutFailsOnceAndALateLoginReportsNothing) {
    // At a quarter of a second per frame, four frames make a second: nothing has failed after 19
    // s, and the failure is there after 21 s.
    SetRealDelta(0.25);
    Step(19 * 4);
    EXPECT_TRUE(Errors().empty());
    Step(2 * 4);
    EXPECT_EQ(Errors(), std::vector<std::string>{FCanvas_LoginShow::kLoginFailed});
    ASSERT_TRUE(account_->AnswerToken({AccessToken{"token"}, {}}));
    ASSERT_TRUE(account_->AnswerProfile({kProfile, {}}));
    // Another 30 s is longer than the time-out itself, so a second report would have had time to
    // appear.
    Step(30 * 4);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Status(), kWaiting);
    EXPECT_EQ(Starts(), 0u);
}

TEST_F(LoginScreenTest, TheQuitControlEndsTheApplication) {
    // The control's handler is called directly; what is checked is the request to quit.
    FCanvas_LoginShow::Instance()->Faild();
    EXPECT_TRUE(engine::Application::quitRequested());
}

// Needs its own fixture, because LoginScreenTest turns pure play off before the game starts.
class PurePlayTest : public ScreensFixture {};

TEST_F(PurePlayTest, ThereIsNoLoginScreenAndTheGameStartsAtOnce) {
    ASSERT_TRUE(Vals_Config::Inst()->mPurePlay) << "the shipped tuning";
    StartGame();
    Step(2);
    EXPECT_FALSE(FCanvas_LoginShow::InstanceIsActive());
    EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
}

}  // namespace
}  // namespace screens_testing
