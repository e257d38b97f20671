#pragma once
// The game's adapter between the login screen and the game platform's account and play-time
// services (platform/account/AccountService.h, AntiAddiction.h). One per run, on a scene object
// of its own, "PlatformSDKHandler", kept across scene loads and made at the first Instance().
//
//   PlatformSDKHandler* sdk = PlatformSDKHandler::Instance();
//   sdk->AntiAddictionCallBack = [](bool mayPlay) { ... };
//   sdk->InitSDK();
//   sdk->Login([](const std::string& unionId) { sdk->FastAntiAddiction(); },
//              [](const std::string& reason) { ... });
//
// Login: both callbacks go into one holder; a 20 s time-out on real time starts (stopping the
// last one), which calls onFail("TimeOut") if still set and then clears both. A stored login is
// used when there is one, else the interactive login runs (codes: 0 success, 1 cancelled by the
// player (80002), 2 another platform failure, 3 any other failure); a failure calls onFail with
// kLoginFailedText. On success the profile is fetched, the play-time check is initialised, the
// profile kept and onSuccess given the union identifier. Either way onFail is then cleared, so a
// later time-out is silent; a profile that cannot be fetched is one error line and leaves the
// time-out to report. An answer after the time-out finds both callbacks cleared.
//
// The play-time check answers with a code: 500 enters the game and calls
// AntiAddictionCallBack(true); 1030, 1095 and 9002 call AntiAddictionCallBack(false); other codes
// do nothing. LeaveGame tells the service that play stopped, except in pure play
// (Vals_Config.mPurePlay), where nothing of this adapter runs.
//
// The client identifier, token and endpoint are the settings of AccountSettings.h, read by
// InitSDK; their absence fails the login (the service's own error line). No log line holds a
// token, a secret setting or a whole player identifier: identifiers are written masked.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "platform/account/AccountService.h"

class PlatformSDKHandler : public engine::MonoBehaviour {
public:
    using SuccessCallback = std::function<void(const std::string& unionId)>;
    using FailCallback = std::function<void(const std::string& reason)>;
    using ResultCallback = std::function<void(int code)>;

    static constexpr const char* kLoginFailedText = "平台登录失败";
    static constexpr const char* kTimeOutText = "TimeOut";
    static constexpr float kLoginTimeOutSeconds = 20.0f;  // seconds of real time

    static PlatformSDKHandler* Instance();

    void InitSDK();
    void Login(SuccessCallback onSuccess, FailCallback onFail);
    // The interactive login; `done` gets its result code (0 to 3, above).
    void Login(ResultCallback done);
    // Asks for the stored login and sets isLoginPlatform; then `done`.
    void isLogin(std::function<void()> done);
    void InitAntiAddiction();
    void FastAntiAddiction();
    void LeaveGame();
    void CheckPlatformLogin();
    engine::Routine coCheckPlatformLogin();
    static engine::Routine timeOutCheck(std::function<void()> onTimeOut);

    bool isLoginPlatform = false;
    std::optional<platform::AccountProfile> mUserProfile;
    std::function<void(bool)> AntiAddictionCallBack;
    engine::Coroutine coTimeOut;

private:
    struct LoginCallbacks {
        SuccessCallback onSuccess;
        FailCallback onFail;
    };

    void OnProfile(const std::shared_ptr<LoginCallbacks>& holder,
                   const platform::AccountAnswer<platform::AccountProfile>& answer);
    void OnAntiAddictionResult(int code);

    static engine::Ref<PlatformSDKHandler> _instance;
    platform::AccountConfig mConfig;

    BOOST_DESCRIBE_CLASS(PlatformSDKHandler, (engine::MonoBehaviour), (), (), ())
};
