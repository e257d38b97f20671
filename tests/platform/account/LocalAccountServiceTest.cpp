// The local account service and play-time check: settings from the file and the environment,
// the stored login, each way the interactive login can end, late answers, the profile, and
// that no secret reaches the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/account/AccountService.h"
#include "platform/account/AccountSettings.h"
#include "platform/account/LocalAccountService.h"
#include "platform/account/LocalAntiAddiction.h"
#include "platform/account/ScriptedAccountService.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using platform::AccessToken;
using platform::AccountAnswer;
using platform::AccountError;
using platform::AccountProfile;
using platform::AccountSettings;
using platform::LocalAccountService;
using platform::LoginOutcome;

// A complete identity, for the tests in which Init has to succeed. The host is under a reserved
// name that never resolves, so it can reach no real server.
const platform::AccountConfig kConfig{"client-id-for-tests", "client-token-for-tests",
                                      "https://example.invalid", platform::AccountRegion::CN};

// Adds two helpers to the folder fixture: one to catch answers, one to search the log. The data
// folder and the captured log are inherited.
class AccountTest : public assets_testing::ResourceFolder {
protected:
    template <typename T>
    static platform::AccountCallback<T> Into(std::optional<AccountAnswer<T>>& out) {
        // The callback holds a reference, so the optional must live as long as an answer can still
        // come. Empty means "not answered yet", and a second answer would replace the first.
        return [&out](const AccountAnswer<T>& answer) { out = answer; };
    }

    void ExpectNoSecretLogged(const std::vector<std::string>& secrets) const {
        for (const auto& line : log_.messages()) {
            for (const auto& secret : secrets) {
                // Finds a secret anywhere in a line. An empty secret would be found in every line
                // and fail, so the values passed in must not be empty.
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
    }
};

TEST_F(AccountTest, SettingsComeFromTheFileAndTheEnvironmentWins) {
    Write(data_, AccountSettings::kFileName,
          R"({"ClientId": "file-id", "ClientToken": "file-token", "ServerURL": "file-url",
              "Login": "cancel", "LoginDelay": 2.5, "PlayCheck": 1030})");
    // The file sets both of these keys too, so the test shows which source wins: env-token over
    // file-token, and 9002 over 1030. The last argument replaces a value already set outside the
    // test.
    setenv("CHARGEFORGE_CLIENT_TOKEN", "env-token", 1);
    setenv("CHARGEFORGE_PLAY_CHECK", "9002", 1);
    const AccountSettings settings = AccountSettings::Load(data_);
    // Removed right after loading and before the checks, so that neither a failure nor a later
    // test in this process sees them.
    unsetenv("CHARGEFORGE_CLIENT_TOKEN");
    unsetenv("CHARGEFORGE_PLAY_CHECK");
    EXPECT_EQ(settings.clientId, "file-id");
    EXPECT_EQ(settings.clientToken, "env-token");
    EXPECT_EQ(settings.serverUrl, "file-url");
    EXPECT_EQ(settings.login, LoginOutcome::Cancel);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(settings.loginDelaySeconds, 2.5);
    EXPECT_EQ(settings.playCheckCode, 9002);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AccountTest, BadSettingsNameTheirKeyButNeverAValue) {
    // Three keys are wrong in different ways: a number for a text, an unknown word and a negative
    // time. ClientToken is good and must still be taken.
    Write(data_, AccountSettings::kFileName,
          R"({"ClientId": 12345, "Login": "maybe", "LoginDelay": -1, "ClientToken": "secret-x"})");
    const AccountSettings settings = AccountSettings::Load(data_);
    EXPECT_FALSE(settings.clientId);
    EXPECT_EQ(settings.clientToken, "secret-x");
    // A refused value leaves the default in place, and the login then ends in success.
    EXPECT_EQ(settings.login, LoginOutcome::Success);
    const std::string where =
        "AccountSettings: \"" + (data_ / "platform_settings.json").string() + "\": ";
    // The whole list is compared, so one line for each bad key is required, in this order, and
    // nothing more.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{where + "\"ClientId\" must be a text",
                                        where + "\"Login\" must be success, cancel, fail or error",
                                        where + "\"LoginDelay\" must be seconds from 0 to 3600"}));
    // Covers refused values as well as the accepted token, since an error line could easily quote
    // what it refuses.
    ExpectNoSecretLogged({"12345", "secret-x", "maybe"});
}

TEST_F(AccountTest, WithoutIdentityInitFailsWithOneLineAndEveryRequestFails) {
    LocalAccountService account(data_, AccountSettings{});
    // One empty text is enough to fail; the token and the URL are both given.
    EXPECT_FALSE(account.Init({"", "token-abc", "url", platform::AccountRegion::CN}));
    std::optional<AccountAnswer<AccessToken>> login;
    // The request is still answered, with an error in place of a token, so a caller waiting for
    // its callback is not left hanging.
    account.Login(Into(login));
    Step();
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->ok());
    EXPECT_EQ(login->error.message, "the account service is not initialised");
    // Stops the test unless there is exactly one line, as the next check reads element 0.
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(
        log_.errors()[0].rfind("Account: ClientId, ClientToken and ServerURL must all be set", 0),
        0u);
    // The token was given to the failing Init, whose error line must not repeat it.
    ExpectNoSecretLogged({"token-abc"});
}

TEST_F(AccountTest, ALoginIsStoredAndKeepsTheIdentifiersAcrossLogins) {
    LocalAccountService account(data_, AccountSettings{});
    ASSERT_TRUE(account.Init(kConfig));
    std::optional<AccountAnswer<AccessToken>> stored;
    // Nothing has been stored in this folder yet, so the answer is an error, not an empty token.
    account.GetAccessToken(Into(stored));
    EXPECT_FALSE(stored);  // never inside the call
    Step();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->ok());
    EXPECT_EQ(stored->error.message, "no stored login");

    std::optional<AccountAnswer<AccessToken>> first;
    account.Login(Into(first));
    Step();
    // Checks that an answer came before looking into it, and stops the test if not, as the values
    // are used further down.
    ASSERT_TRUE(first && first->ok());
    // The stored token is readable by the player's own account only.
    EXPECT_EQ(
        std::filesystem::status(data_ / "account.json").permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::optional<AccountAnswer<AccountProfile>> profile;
    account.GetProfile(Into(profile));
    Step();
    ASSERT_TRUE(profile && profile->ok());
    EXPECT_FALSE(profile->value->openId.empty());
    // The two identifiers must differ, so a mix-up of the two fields would show in the comparisons
    // below.
    EXPECT_NE(profile->value->openId, profile->value->unionId);

    // A new service on the same folder: the stored login is there.
    LocalAccountService again(data_, AccountSettings{});
    again.Init(kConfig);
    std::optional<AccountAnswer<AccessToken>> token;
    // Asked before the new login, so it must give the token stored by the first service, though
    // both answers arrive in the same Step.
    again.GetAccessToken(Into(token));
    std::optional<AccountAnswer<AccessToken>> second;
    again.Login(Into(second));
    std::optional<AccountAnswer<AccountProfile>> sameProfile;
    Step();
    // Waits for the Step above, so the profile belongs to the second login.
    again.GetProfile(Into(sameProfile));
    Step();
    EXPECT_EQ(token->value->token, first->value->token);
    // Each login makes a new token, while the identifiers below stay those of the first login.
    EXPECT_NE(second->value->token, first->value->token);
    EXPECT_EQ(sameProfile->value->openId, profile->value->openId);
    EXPECT_EQ(sameProfile->value->unionId, profile->value->unionId);

    again.Logout();
    std::optional<AccountAnswer<AccountProfile>> nobody;
    // After the logout a profile request is answered with an error.
    again.GetProfile(Into(nobody));
    Step();
    EXPECT_FALSE(nobody->ok());
    // The identifiers count as secrets here just like the token.
    ExpectNoSecretLogged({first->value->token, profile->value->openId, profile->value->unionId});
}

// One way a login can fail: the setting that causes it and the error the caller must get.
struct OutcomeCase {
    std::string name;
    LoginOutcome outcome;
    AccountError::Kind kind;
    int code;
    std::string message;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

// AccountTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AccountLoginOutcome : public AccountTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AccountLoginOutcome, EndsAsTheSettingSaysAndStoresNothing) {
    AccountSettings settings;
    settings.login = GetParam().outcome;
    LocalAccountService account(data_, settings);
    account.Init(kConfig);
    std::optional<AccountAnswer<AccessToken>> login;
    account.Login(Into(login));
    Step();
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->ok());
    EXPECT_EQ(login->error.kind, GetParam().kind);
    EXPECT_EQ(login->error.code, GetParam().code);
    EXPECT_EQ(login->error.message, GetParam().message);
    // A failed login must leave no file, or the next start would find a stored login.
    EXPECT_FALSE(std::filesystem::exists(data_ / LocalAccountService::kLoginFile));
}

// Cancel and fail share a kind and differ by code; error has the other kind and code 0. The last
// argument names each test after its case, so the names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Platform, AccountLoginOutcome,
    ::testing::Values(OutcomeCase{"cancel", LoginOutcome::Cancel, AccountError::Kind::Platform,
                                  80002, "login cancelled"},
                      OutcomeCase{"fail", LoginOutcome::Fail, AccountError::Kind::Platform, 80000,
                                  "login refused"},
                      OutcomeCase{"error", LoginOutcome::Error, AccountError::Kind::Other, 0,
                                  "the login service cannot be reached"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AccountTest, ALateLoginAnswersOnlyOnceItsRealTimeHasPassed) {
    AccountSettings settings;
    settings.loginDelaySeconds = 0.5;
    LocalAccountService account(data_, settings);
    account.Init(kConfig);
    // With a scale of zero the scaled time stands still, so a delay counted in scaled time would
    // never end.
    engine::Time::SetTimeScale(0.0f);  // real time counts
    std::optional<AccountAnswer<AccessToken>> login;
    account.Login(Into(login));
    // Still no answer here, but one more Step brings it. The 32 and the delay of 0.5 belong
    // together: a change to either moves the point at which the answer is due.
    Step(32);
    EXPECT_FALSE(login);
    Step();
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->ok());
}

TEST_F(AccountTest, AnUnreadableStoredLoginIsNobodyWithOneLine) {
    // Cut-off JSON in place of the stored login, written before the service is made.
    Write(data_, LocalAccountService::kLoginFile, "{not json");
    LocalAccountService account(data_, AccountSettings{});
    account.Init(kConfig);
    std::optional<AccountAnswer<AccessToken>> token;
    account.GetAccessToken(Into(token));
    Step();
    EXPECT_FALSE(token->ok());
    // Exactly one line is allowed for Init and the request together. It names the file but does
    // not quote its content.
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"Account: the stored login \"" +
                                                      (data_ / "account.json").string() +
                                                      "\" cannot be read; nobody is logged in"});
}

class PlayCheck : public AccountTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayCheck, AnswersTheSettingsCodeInALaterFrame) {
    AccountSettings settings;
    settings.playCheckCode = GetParam();
    platform::LocalAntiAddiction check(settings);
    // A list, not a single value, so that an answer given twice would show.
    std::vector<int> codes;
    check.Init({"game", true, false, false},
               [&codes](int code, const std::string&) { codes.push_back(code); }, {});
    check.Startup(true, "open-id");
    // Startup must return before the callback runs; the code arrives with the next Step.
    EXPECT_TRUE(codes.empty());
    Step();
    EXPECT_EQ(codes, std::vector<int>{GetParam()});
    check.EnterGame();
    // The flag follows EnterGame and LeaveGame directly, without a Step between.
    EXPECT_TRUE(check.inGame());
    check.LeaveGame();
    EXPECT_FALSE(check.inGame());
}

// Each code must come back unchanged, whichever number the settings hold.
INSTANTIATE_TEST_SUITE_P(Platform, PlayCheck, ::testing::Values(500, 1030, 1095, 9002, 7));

TEST_F(AccountTest, PlayCheckWithoutInitIsOneErrorLineAndNoAnswer) {
    platform::LocalAntiAddiction check(AccountSettings{});
    // Without Init no callback has been given, so the error line is the one thing the test can
    // look for.
    check.Startup(true, "open-id");
    Step();
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{"AntiAddiction: Startup needs Init first and a user"});
}

struct MaskCase {
    std::string identifier;
    std::string masked;
};

class MaskedIdentifier : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskedIdentifier, ShowsOnlyTheFirstAndLastTwo) {
    EXPECT_EQ(platform::MaskIdentifier(GetParam().identifier), GetParam().masked);
}

// Three stars stand for the hidden part whatever its length: four letters in abcdefgh, one in
// abcde. With four letters the first and last two would show the whole text, so abcd becomes stars
// alone, as does an empty text.
INSTANTIATE_TEST_SUITE_P(Platform, MaskedIdentifier,
                         ::testing::Values(MaskCase{"abcdefgh", "ab***gh"},
                                           MaskCase{"abcde", "ab***de"}, MaskCase{"abcd", "***"},
                                           MaskCase{"", "***"}));

// This double answers when the test says so, and no Step is needed. Requests of a kind wait in a
// queue, and each Answer call serves the oldest.
TEST(ScriptedAccount, AnswersWaitForTheTestInTheOrderAsked) {
    platform::ScriptedAccountService account;
    account.Init(kConfig);
    std::vector<std::string> seen;
    account.Login([&seen](const AccountAnswer<AccessToken>& a) { seen.push_back(a.value->token); });
    account.Login([&seen](const AccountAnswer<AccessToken>& a) { seen.push_back(a.value->token); });
    // The callback is empty, yet the request still waits in line, and AnswerProfile below returns
    // true for it.
    account.GetProfile({});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(account.AnswerLogin({AccessToken{"one"}, {}}));
    EXPECT_TRUE(account.AnswerLogin({AccessToken{"two"}, {}}));
    // Both logins have been answered, so there is no one left to take this one: the call returns
    // false and "three" never reaches the list.
    EXPECT_FALSE(account.AnswerLogin({AccessToken{"three"}, {}}));
    EXPECT_TRUE(account.AnswerProfile({}));
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    // The journal records the calls made to the service, in order; the answers given by the test
    // are not in it.
    EXPECT_EQ(account.journal(), (std::vector<std::string>{"init", "login", "login", "profile"}));
    EXPECT_EQ(account.config().clientId, kConfig.clientId);

    platform::ScriptedAntiAddiction check;
    // Nothing has been started yet, so there is no one to answer.
    EXPECT_FALSE(check.Answer(500));
    std::vector<int> codes;
    check.Init({kConfig.clientId},
               [&codes](int code, const std::string&) { codes.push_back(code); }, {});
    check.Startup(true, "open");
    check.EnterGame();
    check.LeaveGame();
    // The answer still arrives after the game was entered and left, as the started check waits
    // until the test answers it.
    EXPECT_TRUE(check.Answer(1095));
    EXPECT_EQ(codes, std::vector<int>{1095});
    EXPECT_EQ(check.journal(), (std::vector<std::string>{"anti init", "anti startup open",
                                                         "anti enter", "anti leave"}));
}

}  // namespace
