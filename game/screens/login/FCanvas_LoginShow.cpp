/*
 * Runs the login as a chain of callbacks. StartLogin stores the end call and sets the play-time
 * callback before it logs in; a login answered starts the check, and its result comes back through
 * AntiAddCheck. Only a positive result reaches Success, which closes the screen and hands control
 * to the stored end call.
 */
#include "game/screens/login/FCanvas_LoginShow.h"

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/ex/Ex.h"
#include "game/data/adapters/platform/PlatformSDKHandler.h"
#include "platform/account/AccountService.h"

CF_REFLECT(FCanvas_LoginShow);

namespace {

[[maybe_unused]] const bool kLoginMethods =
    (engine::ButtonMethods::Register<FCanvas_LoginShow>("Faild", &FCanvas_LoginShow::Faild), true);

}  // namespace

void FCanvas_LoginShow::StartLogin(Action _endCall) {
    Show(nullptr);
    mendCall = std::move(_endCall);
    PlatformSDKHandler* sdk = PlatformSDKHandler::Instance();
    // The callback stays with the adapter, so it holds a Ref and tests it: an answer that comes
    // after the screen is gone is dropped.
    engine::Ref<FCanvas_LoginShow> self(this);
    sdk->AntiAddictionCallBack = [self](bool result) {
        if (self) self->AntiAddCheck(result);
    };
    sdk->InitSDK();
    sdk->Login(
        [](const std::string& unionId) {
            Ex::log("登录成功 unionId:" + platform::MaskIdentifier(unionId));
            PlatformSDKHandler::Instance()->FastAntiAddiction();
        },
        [](const std::string& /*reason*/) { Ex::logError(kLoginFailed); });
}

void FCanvas_LoginShow::AntiAddCheck(bool _result) {
    if (_result) {
        Success();
    } else if (engine::Text* context = mContext.get()) {
        context->SetText(kRefused);
    }
}

void FCanvas_LoginShow::Success() {
    Hide();
    // Taken out of the member before it runs, so an end call that starts another login does not
    // have its new call wiped afterwards.
    Action endCall = std::move(mendCall);
    mendCall = nullptr;
    if (endCall) endCall();
    Ex::log(kEntered);
}

void FCanvas_LoginShow::Faild() {
    engine::Application::Quit();
}

void FCanvas_LoginShow::Hide() {
    misHideToDestory = true;
    AFloatCanvas::Hide();
}
