#pragma once
// The account service kept on this machine: the stored login is "account.json" in the data
// folder (the token and the player's two identifiers), written whole through a temporary file,
// so a crash leaves the old login or the new one. The interactive login needs no screen: it ends
// as the "Login" setting says (AccountSettings.h), after "LoginDelay" seconds of real time; a
// success makes a new token and, on the first login, the player's open and union identifiers
// (fresh GUIDs, kept from then on). The profile is the stored login's. Answers come at the start
// of a later frame (DelayedAnswer.h).
//
// Failure texts: a cancel is (80002, "login cancelled"), a refusal (80000, "login refused"), an
// error (Other, "the login service cannot be reached"); with nobody logged in, GetAccessToken and
// GetProfile fail (Other, "no stored login"). An unreadable login file is treated as none, with
// one error line; a file that cannot be written is one error line and the login fails (Other).
// No token or identifier is ever written to the log.

#include <filesystem>
#include <optional>

#include "platform/account/AccountService.h"
#include "platform/account/AccountSettings.h"

namespace platform {

class LocalAccountService final : public AccountService {
public:
    static constexpr const char* kLoginFile = "account.json";

    // An empty folder means the data folder; settings default to AccountSettings::Load().
    explicit LocalAccountService(std::filesystem::path folder = {},
                                 std::optional<AccountSettings> settings = {});

    bool Init(const AccountConfig& config) override;
    void GetAccessToken(AccountCallback<AccessToken> done) override;
    void Login(AccountCallback<AccessToken> done) override;
    void GetProfile(AccountCallback<AccountProfile> done) override;
    void Logout() override;

private:
    struct StoredLogin {
        std::string token;
        std::string openId;
        std::string unionId;
    };

    std::filesystem::path LoginFile() const;
    std::optional<StoredLogin> ReadLogin() const;
    bool WriteLogin(const StoredLogin& login) const;
    const AccountSettings& settings();

    std::filesystem::path folder_;
    std::optional<AccountSettings> settings_;
    bool initialised_ = false;
};

}  // namespace platform
