#pragma once
// Stand-in account and play-time services for tests: every call is journalled, in call order,
// and every request waits until the test answers it, in the order asked:
//   "init", "token", "login", "profile", "logout"                 (ScriptedAccountService)
//   "anti init", "anti startup <userId>", "anti enter", "anti leave"
//                                                                 (ScriptedAntiAddiction)
// AnswerToken / AnswerLogin / AnswerProfile run the oldest waiting callback of that request with
// the answer given (false when none waits). Init's result is settable; it is true by default.
// The configuration Init was given is kept, for checks that it arrived, never for a log.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/account/AccountService.h"
#include "platform/account/AntiAddiction.h"

namespace platform {

class ScriptedAccountService final : public AccountService {
public:
    bool Init(const AccountConfig& config) override;
    void GetAccessToken(AccountCallback<AccessToken> done) override;
    void Login(AccountCallback<AccessToken> done) override;
    void GetProfile(AccountCallback<AccountProfile> done) override;
    void Logout() override { journal_.push_back("logout"); }

    bool AnswerToken(const AccountAnswer<AccessToken>& answer);
    bool AnswerLogin(const AccountAnswer<AccessToken>& answer);
    bool AnswerProfile(const AccountAnswer<AccountProfile>& answer);

    void SetInitResult(bool result) { initResult_ = result; }
    const AccountConfig& config() const { return config_; }
    const std::vector<std::string>& journal() const { return journal_; }

private:
    template <typename T>
    static bool AnswerOldest(std::deque<AccountCallback<T>>& waiting,
                             const AccountAnswer<T>& answer);

    std::vector<std::string> journal_;
    AccountConfig config_;
    bool initResult_ = true;
    std::deque<AccountCallback<AccessToken>> tokens_;
    std::deque<AccountCallback<AccessToken>> logins_;
    std::deque<AccountCallback<AccountProfile>> profiles_;
};

class ScriptedAntiAddiction final : public AntiAddiction {
public:
    void Init(const AntiAddictionConfig& config, ResultCallback onResult,
              ExceptionCallback onException) override;
    void Startup(bool useTapLogin, const std::string& userId) override;
    void EnterGame() override { journal_.push_back("anti enter"); }
    void LeaveGame() override { journal_.push_back("anti leave"); }

    // Raises the result callback Init was given (false when there is none).
    bool Answer(int code, const std::string& message = {});
    const AntiAddictionConfig& config() const { return config_; }
    const std::vector<std::string>& journal() const { return journal_; }

private:
    std::vector<std::string> journal_;
    AntiAddictionConfig config_;
    ResultCallback onResult_;
};

// A fresh pair of stand-ins installed in place of the services; the services own them.
std::pair<ScriptedAccountService*, ScriptedAntiAddiction*> InstallScriptedServices();
// The local services back in place of whatever was installed.
void UninstallScriptedServices();

}  // namespace platform
