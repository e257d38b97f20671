#include "platform/account/ScriptedAccountService.h"

#include <memory>

namespace platform {

bool ScriptedAccountService::Init(const AccountConfig& config) {
    journal_.push_back("init");
    config_ = config;
    return initResult_;
}

void ScriptedAccountService::GetAccessToken(AccountCallback<AccessToken> done) {
    journal_.push_back("token");
    // An empty callback is queued as well, so that each answer stays matched to its own request.
    tokens_.push_back(std::move(done));
}

void ScriptedAccountService::Login(AccountCallback<AccessToken> done) {
    journal_.push_back("login");
    logins_.push_back(std::move(done));
}

void ScriptedAccountService::GetProfile(AccountCallback<AccountProfile> done) {
    journal_.push_back("profile");
    profiles_.push_back(std::move(done));
}

// Answers one request per call and returns true even if its callback was empty. With logins A and
// B waiting, one call runs A; if A asks for another login, that one queues behind B.
template <typename T>
bool ScriptedAccountService::AnswerOldest(std::deque<AccountCallback<T>>& waiting,
                                          const AccountAnswer<T>& answer) {
    if (waiting.empty()) return false;
    // Taken out first: the callback may ask again.
    AccountCallback<T> done = std::move(waiting.front());
    waiting.pop_front();
    if (done) done(answer);
    return true;
}

bool ScriptedAccountService::AnswerToken(const AccountAnswer<AccessToken>& answer) {
    return AnswerOldest(tokens_, answer);
}

bool ScriptedAccountService::AnswerLogin(const AccountAnswer<AccessToken>& answer) {
    return AnswerOldest(logins_, answer);
}

bool ScriptedAccountService::AnswerProfile(const AccountAnswer<AccountProfile>& answer) {
    return AnswerOldest(profiles_, answer);
}

void ScriptedAntiAddiction::Init(const AntiAddictionConfig& config, ResultCallback onResult,
                                 ExceptionCallback) {
    journal_.push_back("anti init");
    config_ = config;
    onResult_ = std::move(onResult);
}

// Only journalled: the result callback runs when the test calls Answer, not from here.
void ScriptedAntiAddiction::Startup(bool, const std::string& userId) {
    journal_.push_back("anti startup " + userId);
}

// The callback is not used up, so a test can raise several results after one Init, with or without
// a Startup.
bool ScriptedAntiAddiction::Answer(int code, const std::string& message) {
    if (!onResult_) return false;
    onResult_(code, message);
    return true;
}

std::pair<ScriptedAccountService*, ScriptedAntiAddiction*> InstallScriptedServices() {
    auto account = std::make_unique<ScriptedAccountService>();
    auto anti = std::make_unique<ScriptedAntiAddiction>();
    const std::pair installed{account.get(), anti.get()};
    AccountService::Install(std::move(account));
    AntiAddiction::Install(std::move(anti));
    return installed;
}

void UninstallScriptedServices() {
    AccountService::Install(nullptr);
    AntiAddiction::Install(nullptr);
}

}  // namespace platform
