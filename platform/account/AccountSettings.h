#pragma once
// The settings of the local account stand-ins, from "platform_settings.json" in the data folder
// and from the environment, the environment winning:
//
//   file key       environment                  value
//   "ClientId"     CHARGEFORGE_CLIENT_ID        the game's client identifier at the platform
//   "ClientToken"  CHARGEFORGE_CLIENT_TOKEN     the game's client token
//   "ServerURL"    CHARGEFORGE_SERVER_URL       the platform's service endpoint
//   "Login"        CHARGEFORGE_LOGIN            how the interactive login ends: "success"
//                                               (default), "cancel" (code 80002), "fail"
//                                               (code 80000), "error" (not the platform's)
//   "LoginDelay"   CHARGEFORGE_LOGIN_DELAY      seconds of real time before the login answers;
//                                               usually 0
//   "PlayCheck"    CHARGEFORGE_PLAY_CHECK       the play-time check's result code; 500 default
//
// The three identity values are secrets of the game: nothing here writes them to a log. A file
// that is not a JSON object, or a value of the wrong kind, is one error line naming the key (not
// its value) and that value is left unset.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class LoginOutcome { Success, Cancel, Fail, Error };

struct AccountSettings {
    static constexpr const char* kFileName = "platform_settings.json";

    std::optional<std::string> clientId;
    std::optional<std::string> clientToken;
    std::optional<std::string> serverUrl;
    LoginOutcome login = LoginOutcome::Success;
    double loginDelaySeconds = 0.0;
    int playCheckCode = 500;

    // From `folder` (the data folder when empty) and the environment.
    static AccountSettings Load(const std::filesystem::path& folder = {});
};

}  // namespace platform
