#pragma once
// The login screen: it covers the game while the player logs in to the game platform and the
// platform's play-time check answers (PlatformSDKHandler.h), then hands back to its caller. The
// first-entry stream starts it through the shell's login port unless the tuning's pure play is set.
//
//   FCanvas_LoginShow::Instance()->StartLogin([] { /* the player may play */ });
//
// StartLogin shows the screen, keeps the end call, makes itself the adapter's play-time callback,
// initialises the platform and logs in. A login answered: the union identifier is logged (masked)
// and the play-time check starts. The check's answer:
//
//   500                the screen hides (and is destroyed), the end call runs once, "成功进入游戏!"
//   1030, 1095, 9002   mContext becomes "无法游玩"; the screen stays, the player can only quit
//   any other code     nothing (the adapter does not call back)
//
// A failed or timed-out login is the error line "登陆失败!" and nothing else: the screen stays
// with its text and never retries. Faild, the screen's quit control, ends the application.
// The end call is used once and forgotten, so that a second 500 cannot start the game twice.
//
// In this build the platform is the local stand-in of platform/account: it answers as its
// settings say (AccountSettings.h) and checks no one's age.

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_LoginShow : public ABaseSingletonFloatCanvas<FCanvas_LoginShow> {
public:
    static constexpr const char* kRefused = "无法游玩";
    static constexpr const char* kLoginFailed = "登陆失败!";
    static constexpr const char* kEntered = "成功进入游戏!";

    engine::Ref<engine::Text> mContext;

    void StartLogin(Action _endCall);
    void AntiAddCheck(bool _result);
    void Success();
    void Faild();
    void Hide() override;

    bool hasEndCall() const { return static_cast<bool>(mendCall); }

private:
    Action mendCall;

    BOOST_DESCRIBE_CLASS(FCanvas_LoginShow, (AFloatCanvas), (mContext), (), ())
};

CF_POPUP_PATH(FCanvas_LoginShow, "Prefab/UI/FCanvas_LoginShow", true, true)
