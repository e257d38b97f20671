/*
 * Chains the platform's asynchronous account calls into one login: stored token, interactive login
 * if there is none, profile, then the play-time check. The caller's two callbacks sit in a shared
 * holder that the answers and the time-out both work on, which keeps a failure from being reported
 * twice. InitSDK comes before Login because it supplies the client configuration, and
 * FastAntiAddiction does nothing until a login has kept a profile. Answers that touch the
 * component test a Ref to it first, as they can arrive much later.
 */
#include "game/data/adapters/platform/PlatformSDKHandler.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextFormat.h"
#include "framework/core/ex/Ex.h"
#include "game/data/tuning/Vals_Config.h"
#include "platform/account/AccountSettings.h"
#include "platform/account/AntiAddiction.h"

using platform::AccessToken;
using platform::AccountAnswer;
using platform::AccountError;
using platform::AccountProfile;
using platform::AccountService;
using platform::AntiAddiction;

CF_REFLECT(PlatformSDKHandler);

engine::Ref<PlatformSDKHandler> PlatformSDKHandler::_instance;

namespace {

// The codes travel as plain ints through ResultCallback. The full login treats each code other
// than kSuccess alike, so a cancelled login also ends in onFail.
enum LoginResult { kSuccess = 0, kCancelled = 1, kPlatformFailure = 2, kOtherFailure = 3 };

// Without a config the answer is false, so LeaveGame still informs the service.
bool PurePlay() {
    const Vals_Config* config = Vals_Config::Inst();
    return config && config->mPurePlay;
}

}  // namespace

PlatformSDKHandler* PlatformSDKHandler::Instance() {
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create("PlatformSDKHandler");
        // Keeping the object across scene loads lets a login begun in one scene finish in the
        // next.
        engine::Object::DontDestroyOnLoad(object);
        _instance = object->AddComponent<PlatformSDKHandler>();
    }
    return _instance.get();
}

void PlatformSDKHandler::InitSDK() {
    // Forgetting the profile makes FastAntiAddiction inert again until another login succeeds.
    mUserProfile.reset();
    const platform::AccountSettings settings = platform::AccountSettings::Load();
    // A missing setting becomes an empty string. The struct is kept as a member because
    // InitAntiAddiction later reads the client identifier from it.
    mConfig = {settings.clientId.value_or(""), settings.clientToken.value_or(""),
               settings.serverUrl.value_or(""), platform::AccountRegion::CN};
    AccountService::Current().Init(mConfig);
}

void PlatformSDKHandler::Login(SuccessCallback onSuccess, FailCallback onFail) {
    // Shared ownership lets the time-out and the answers outlive this call, and a callback cleared
    // by one of them is cleared for the others.
    auto holder =
        std::make_shared<LoginCallbacks>(LoginCallbacks{std::move(onSuccess), std::move(onFail)});
    Ex::log("开始登陆");
    if (coTimeOut) StopCoroutine(coTimeOut);
    auto onTimeOut = [holder] {
        if (holder->onFail) holder->onFail(kTimeOutText);
        holder->onFail = nullptr;
        holder->onSuccess = nullptr;
    };
    coTimeOut = StartCoroutine(timeOutCheck(onTimeOut));

    engine::Ref<PlatformSDKHandler> self(this);
    auto afterLogin = [self, holder](int result) {
        if (!self) return;
        if (result != kSuccess) {
            if (holder->onFail) holder->onFail(kLoginFailedText);
            // The time-out is still counting at this point; clearing onFail keeps it from
            // reporting the same login again.
            holder->onFail = nullptr;
            return;
        }
        AccountService::Current().GetProfile(
            [self, holder](const AccountAnswer<AccountProfile>& answer) {
                if (self) self->OnProfile(holder, answer);
            });
    };
    // The stored-login query answers later, so the choice between the two routes has to wait
    // inside its callback.
    isLogin([self, afterLogin] {
        if (!self) return;
        if (self->isLoginPlatform) {
            afterLogin(kSuccess);
        } else {
            // One argument selects the interactive overload, which hands its result code to
            // afterLogin.
            self->Login(afterLogin);
        }
    });
}

void PlatformSDKHandler::OnProfile(const std::shared_ptr<LoginCallbacks>& holder,
                                   const AccountAnswer<AccountProfile>& answer) {
    if (!answer.ok()) {
        Ex::logError("PlatformSDKHandler: the player's profile cannot be fetched: " +
                     answer.error.message);
        return;
    }
    const AccountProfile& profile = *answer.value;
    Ex::log("登录成功 openId:" + platform::MaskIdentifier(profile.openId) +
            " unionId:" + platform::MaskIdentifier(profile.unionId));
    // The check is initialised and the profile stored before onSuccess runs, because that callback
    // may call FastAntiAddiction at once and it needs both.
    InitAntiAddiction();
    mUserProfile = profile;
    // After a time-out this callback is empty, yet the profile has still been kept.
    if (holder->onSuccess) holder->onSuccess(profile.unionId);
    holder->onFail = nullptr;
}

// Each branch of the answer calls `done` once and without testing it, so callers must pass a
// callable function.
void PlatformSDKHandler::Login(ResultCallback done) {
    Ex::log("开始平台登录");
    AccountService::Current().Login([done](const AccountAnswer<AccessToken>& answer) {
        if (answer.ok()) {
            Ex::log("已获得访问令牌");
            done(kSuccess);
            return;
        }
        const AccountError& error = answer.error;
        // The kind is tested first, so the code is compared with the cancel code only for errors
        // that come from the platform.
        if (error.kind != AccountError::Kind::Platform) {
            Ex::logError("平台登录失败: " + error.message);
            done(kOtherFailure);
            return;
        }
        Ex::log(engine::TextFormat::Format("encounter exception:{0} message:{1}", error.code,
                                           error.message));
        if (error.code == AccountService::kCancelledCode) {
            Ex::log("登录取消");
            done(kCancelled);
        } else {
            done(kPlatformFailure);
        }
    });
}

// The flag is written before `done` runs, because callers read it there to choose their next step.
// If the component is gone, `done` is not called at all.
void PlatformSDKHandler::isLogin(std::function<void()> done) {
    engine::Ref<PlatformSDKHandler> self(this);
    AccountService::Current().GetAccessToken(
        [self, done](const AccountAnswer<AccessToken>& answer) {
            if (!self) return;
            if (answer.ok()) {
                Ex::log("已登录");
                self->isLoginPlatform = true;
            } else {
                Ex::log(answer.error.message);
                Ex::log("当前未登录");
                self->isLoginPlatform = false;
            }
            if (done) done();
        });
}

void PlatformSDKHandler::InitAntiAddiction() {
    Ex::log("初始化防沉迷");
    engine::Ref<PlatformSDKHandler> self(this);
    platform::AntiAddictionConfig config;
    // The play-time service is given the account client identifier as its game identifier, so
    // InitSDK must have filled mConfig by now.
    config.gameId = mConfig.clientId;
    config.useTimeLimit = true;
    config.usePaymentLimit = false;
    config.showSwitchAccount = false;
    AntiAddiction::Current().Init(
        config,
        [self](int code, const std::string& /*message*/) {
            if (self) self->OnAntiAddictionResult(code);
        },
        [](const std::string& /*message*/) {});
}

void PlatformSDKHandler::OnAntiAddictionResult(int code) {
    Ex::log(engine::TextFormat::Format("Code:{0}", code));
    switch (code) {
        case AntiAddiction::kPlayable:
            // The service is told that play begins before the game hears that it may go on.
            AntiAddiction::Current().EnterGame();
            if (AntiAddictionCallBack) AntiAddictionCallBack(true);
            Ex::log("玩家登录后判断当前玩家可以进行游戏");
            break;
        case AntiAddiction::kTimeUsedUp:
        case AntiAddiction::kRealNameNeeded:
        case AntiAddiction::kPeriodClosed:
            if (AntiAddictionCallBack) AntiAddictionCallBack(false);
            break;
        default:
            break;
    }
}

void PlatformSDKHandler::FastAntiAddiction() {
    if (!mUserProfile) return;
    Ex::log("开始防沉迷");
    // The play-time check knows the player by openId, whereas Login hands its caller the unionId.
    AntiAddiction::Current().Startup(true, mUserProfile->openId);
}

void PlatformSDKHandler::LeaveGame() {
    if (!PurePlay()) AntiAddiction::Current().LeaveGame();
}

// Looks for a platform session and starts the interactive login if there is none, without the
// profile fetch or the time-out. The empty lambda is needed because Login calls its callback
// unconditionally.
void PlatformSDKHandler::CheckPlatformLogin() {
    engine::Ref<PlatformSDKHandler> self(this);
    isLogin([self] {
        if (!self) return;
        if (self->isLoginPlatform) {
            Ex::log("已登录");
        } else {
            self->Login([](int /*result*/) {});
        }
    });
}

engine::Routine PlatformSDKHandler::coCheckPlatformLogin() {
    // Taken before the wait, so that after it the coroutine can tell whether the component is
    // still there.
    engine::Ref<PlatformSDKHandler> self(this);
    co_await engine::NextFrame{};
    if (self) self->CheckPlatformLogin();
}

// Static and working only on its parameter, which lives in the coroutine's frame, so it needs no
// component after the wait. Real time keeps it counting while game time is scaled or stopped.
engine::Routine PlatformSDKHandler::timeOutCheck(std::function<void()> onTimeOut) {
    co_await engine::WaitForSecondsRealtime{kLoginTimeOutSeconds};
    if (onTimeOut) onTimeOut();
}
