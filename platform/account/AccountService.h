#pragma once
// A game platform's account service: a stored login, an interactive login that yields an access
// token, and the logged-in player's profile. Every answer comes through its callback on the main
// thread, never inside the call that asked (at the earliest at the start of the next frame).
//
//   auto& account = platform::AccountService::Current();
//   account.Init({clientId, clientToken, serverUrl, platform::AccountRegion::CN});
//   account.Login([](const platform::AccountAnswer<platform::AccessToken>& answer) { ... });
//
// Failures: a platform failure carries the platform's code and message (kCancelledCode when the
// player cancelled); any other failure has kind Other and a message. Current() is the installed
// service: the local one (LocalAccountService.h), made on first use, or what a test installed
// (ScriptedAccountService.h); Install(nullptr) goes back to the local one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AccountRegion { CN, Global };

// The game's identity at the platform. Configuration, never constants in the code and never
// written to a log (AccountSettings.h).
struct AccountConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    AccountRegion region = AccountRegion::CN;
};

struct AccessToken {
    std::string token;  // secret: never logged
};

struct AccountProfile {
    std::string name;
    std::string openId;
    std::string unionId;
};

struct AccountError {
    enum class Kind { Platform, Other };
    Kind kind = Kind::Other;
    int code = 0;  // Platform only
    std::string message;
};

template <typename T>
struct AccountAnswer {
    std::optional<T> value;
    AccountError error;  // meaningful when there is no value
    bool ok() const { return value.has_value(); }
};

template <typename T>
using AccountCallback = std::function<void(const AccountAnswer<T>&)>;

class AccountService {
public:
    static constexpr int kCancelledCode = 80002;
    static constexpr int kRefusedCode = 80000;

    virtual ~AccountService() = default;

    // False, with one error line, when the configuration lacks a value; every later request then
    // fails (Other, "the account service is not initialised").
    virtual bool Init(const AccountConfig& config) = 0;
    // The stored login's token, or a failure (Other) when there is none.
    virtual void GetAccessToken(AccountCallback<AccessToken> done) = 0;
    // The interactive login; on success the login is stored.
    virtual void Login(AccountCallback<AccessToken> done) = 0;
    // The logged-in player's profile, or a failure (Other) when nobody is logged in.
    virtual void GetProfile(AccountCallback<AccountProfile> done) = 0;
    // Forgets the stored login.
    virtual void Logout() = 0;

    static AccountService& Current();
    static void Install(std::unique_ptr<AccountService> service);
};

// "ab***yz": the first and last two characters of an identifier, for log lines; "***" for
// identifiers of at most four characters.
std::string MaskIdentifier(const std::string& identifier);

}  // namespace platform
