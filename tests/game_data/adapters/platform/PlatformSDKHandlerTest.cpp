// The platform login adapter with scripted account and play-time services: the stored login,
// cancel, failure, the 20 s real-time time-out and an answer after it, the play-time codes, the
// quit in pure play, and log lines that never hold a token or a whole identifier.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/data/adapters/platform/PlatformSDKHandler.h"
#include "game/data/tuning/Vals_Config.h"
#include "platform/account/ScriptedAccountService.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using platform::AccessToken;
using platform::AccountAnswer;
using platform::AccountError;
using platform::AccountProfile;
using Lines = std::vector<std::string>;

// TearDown searches the log for this token and both identifiers, so they must be texts that no log
// line would hold by chance.
const std::string kToken = "TOKEN-0123456789-SECRET";
const AccountProfile kProfile{"Player", "open-id-4a5b6c7d", "union-id-8e9f0a1b"};

AccountAnswer<AccessToken> TokenAnswer() {
    return {AccessToken{kToken}, {}};
}
// The code matters for this kind of error: the handler tells a cancel from other failures by it.
AccountAnswer<AccessToken> PlatformFailure(int code) {
    return {std::nullopt, AccountError{AccountError::Kind::Platform, code, "no"}};
}
// With this answer to the token request the handler goes on to a real login, which the test then
// answers with AnswerLogin.
AccountAnswer<AccessToken> NoStoredLogin() {
    return {std::nullopt, AccountError{AccountError::Kind::Other, 0, "no stored login"}};
}

// The scripted services let a test choose when and how each request is answered, and their
// journals show which requests were made. All of the handler's callbacks write to the one list
// calls_, so a test sees their order and number, and also a callback that should not have come.
class PlatformSDKHandlerTest : public game_data_testing::PackFixture {
protected:
    // The scripted services go in before the handler is fetched and InitSDK runs, so that its
    // first request already reaches them ("init" heads the journal).
    void SetUp() override {
        PackFixture::SetUp();
        std::tie(account_, anti_) = platform::InstallScriptedServices();
        sdk_ = PlatformSDKHandler::Instance();
        sdk_->AntiAddictionCallBack = [this](bool mayPlay) {
            calls_.push_back(mayPlay ? "may play" : "may not play");
        };
        sdk_->InitSDK();
        Step();  // the first frame's length is fixed; later ones follow the real clock
    }
    // The secrecy check sits here so that it covers the log of each test, whatever path the login
    // took. It reads log_ before the base fixture is torn down.
    void TearDown() override {
        platform::UninstallScriptedServices();
        for (const std::string& line : log_.messages()) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
            EXPECT_EQ(line.find(kProfile.openId), std::string::npos) << line;
            EXPECT_EQ(line.find(kProfile.unionId), std::string::npos) << line;
        }
        PackFixture::TearDown();
    }

    void StartLogin() {
        sdk_->Login([this](const std::string& unionId) { calls_.push_back("success " + unionId); },
                    [this](const std::string& reason) { calls_.push_back("fail " + reason); });
    }
    // Runs `seconds` of real time, in quarter-second frames.
    void RunRealSeconds(int seconds) {
        // Four frames of 0.25 s make a second. 0.25 is exact in binary, so 80 frames add up to
        // exactly 20 s and the limit is met without rounding.
        SetRealDelta(0.25);
        Step(seconds * 4);
    }

    // Set by SetUp and not to be used once TearDown has uninstalled the services.
    platform::ScriptedAccountService* account_ = nullptr;
    platform::ScriptedAntiAddiction* anti_ = nullptr;
    PlatformSDKHandler* sdk_ = nullptr;
    Lines calls_;
};

TEST_F(PlatformSDKHandlerTest, AStoredLoginFetchesTheProfileAndStartsThePlayTimeCheck) {
    StartLogin();
    ASSERT_TRUE(account_->AnswerToken(TokenAnswer()));
    ASSERT_TRUE(account_->AnswerProfile({kProfile, {}}));
    // There is no login entry: a stored token leads straight to the profile.
    EXPECT_EQ(account_->journal(), (Lines{"init", "token", "profile"}));
    EXPECT_EQ(calls_, Lines{"success " + kProfile.unionId});
    ASSERT_TRUE(sdk_->mUserProfile);
    // The start-up entry carries the openId of the fetched profile, so the login has to be
    // finished before this call.
    sdk_->FastAntiAddiction();
    ASSERT_TRUE(anti_->Answer(500));
    EXPECT_EQ(anti_->journal(),
              (Lines{"anti init", "anti startup " + kProfile.openId, "anti enter"}));
    EXPECT_EQ(calls_.back(), "may play");
    // 21 s passes the 20 s limit, so a time-out left running would add a third call.
    RunRealSeconds(21);
    EXPECT_EQ(calls_.size(), 2u);  // the time-out stays silent
    const Lines lines = log_.messages();
    // The log shows identifiers by their first two and last two characters: "open-id-4a5b6c7d"
    // becomes "op***7d".
    EXPECT_NE(std::find(lines.begin(), lines.end(), "登录成功 openId:op***7d unionId:un***1b"),
              lines.end());
}

TEST_F(PlatformSDKHandlerTest, CancelAndFailuresReportOnceAndSilenceTheTimeOut) {
    struct Case {
        const char* what;
        AccountAnswer<AccessToken> answer;
        const char* line;
    };
    // The log tells the three failures apart, while the caller gets the same text for each. 80002
    // is logged as a cancel, another platform code with its number and message, and an error of
    // another kind with its message alone.
    const std::vector<Case> cases{
        {"cancelled", PlatformFailure(80002), "登录取消"},
        {"refused", PlatformFailure(80000), "encounter exception:80000 message:no"},
        {"not the platform's",
         {std::nullopt, AccountError{AccountError::Kind::Other, 0, "down"}},
         "平台登录失败: down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one handler, so calls and log lines of the case before must go first.
        calls_.clear();
        log_.clear();
        StartLogin();
        ASSERT_TRUE(account_->AnswerToken(NoStoredLogin()));
        ASSERT_TRUE(account_->AnswerLogin(c.answer));
        EXPECT_EQ(calls_, Lines{std::string("fail ") + PlatformSDKHandler::kLoginFailedText});
        const Lines lines = log_.messages();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        // Runs past the limit: a failure already reported must not be followed by "fail TimeOut".
        RunRealSeconds(21);
        EXPECT_EQ(calls_.size(), 1u);
        EXPECT_FALSE(sdk_->mUserProfile);
    }
}

TEST_F(PlatformSDKHandlerTest, TheTimeOutCountsRealTimeAndALateSuccessCallsNothing) {
    // With game time stopped, a time-out that counted scaled time would never come. The scale is
    // global, so it is set back at the end.
    engine::Time::SetTimeScale(0.0f);
    StartLogin();
    ASSERT_TRUE(account_->AnswerToken(NoStoredLogin()));
    // 19 s are 76 frames and still silent; the next four reach 20 s.
    RunRealSeconds(19);
    EXPECT_EQ(calls_, Lines{});
    RunRealSeconds(1);
    EXPECT_EQ(calls_, Lines{"fail TimeOut"});
    // The services still take the late answers, token and then profile, but the caller has had its
    // one result and must not hear a success after it.
    ASSERT_TRUE(account_->AnswerLogin(TokenAnswer()));
    ASSERT_TRUE(account_->AnswerProfile({kProfile, {}}));
    EXPECT_EQ(calls_, Lines{"fail TimeOut"});
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlatformSDKHandlerTest, AProfileThatCannotBeFetchedLeavesTheTimeOutToReport) {
    StartLogin();
    ASSERT_TRUE(account_->AnswerToken(TokenAnswer()));
    ASSERT_TRUE(account_->AnswerProfile(
        {std::nullopt, AccountError{AccountError::Kind::Other, 0, "no stored login"}}));
    // The failed fetch is logged as an error but calls nothing back. The caller learns of it
    // through the time-out.
    EXPECT_EQ(log_.errors(),
              Lines{"PlatformSDKHandler: the player's profile cannot be fetched: no stored login"});
    RunRealSeconds(20);
    EXPECT_EQ(calls_, Lines{"fail TimeOut"});
}

TEST_F(PlatformSDKHandlerTest, PlayTimeCodesDecideWhetherThePlayerMayPlay) {
    struct Case {
        int code;
        Lines calls;
        bool entered;
    };
    // 500 lets the player play and adds one journal entry. The three refusals call back without an
    // entry, and 1200 does neither.
    const std::vector<Case> cases{{500, {"may play"}, true},
                                  {1030, {"may not play"}, false},
                                  {1095, {"may not play"}, false},
                                  {9002, {"may not play"}, false},
                                  {1200, {}, false}};
    sdk_->InitAntiAddiction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        calls_.clear();
        // The journal keeps growing over the cases and already holds the start entries, so each
        // case counts what it added.
        const std::size_t before = anti_->journal().size();
        ASSERT_TRUE(anti_->Answer(c.code));
        EXPECT_EQ(calls_, c.calls);
        EXPECT_EQ(anti_->journal().size() - before, c.entered ? 1u : 0u);
    }
}

TEST_F(PlatformSDKHandlerTest, LeaveGameDoesNothingInPurePlay) {
    Vals_Config* config = Vals_Config::Inst();
    ASSERT_NE(config, nullptr);
    // The config object is shared, so its value is kept here and put back below.
    const bool pure = config->mPurePlay;
    config->mPurePlay = true;
    sdk_->LeaveGame();
    // An empty journal also shows that InitSDK alone sends nothing to the play-time service, so
    // the entry expected below comes from the second LeaveGame.
    EXPECT_EQ(anti_->journal(), Lines{});
    config->mPurePlay = false;
    sdk_->LeaveGame();
    EXPECT_EQ(anti_->journal(), Lines{"anti leave"});
    config->mPurePlay = pure;
    EXPECT_EQ(PlatformSDKHandler::Instance(), sdk_);
    EXPECT_EQ(sdk_->gameObject()->name(), "PlatformSDKHandler");
}

}  // namespace
