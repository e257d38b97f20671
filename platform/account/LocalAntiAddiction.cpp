/*
 * Answers the play-time check with a code taken from the settings rather than measuring any play
 * time. Init stores the result callback and Startup schedules a call to it.
 */
#include "platform/account/LocalAntiAddiction.h"

#include "engine/log/Debug.h"
#include "platform/account/DelayedAnswer.h"

namespace platform {
namespace {

// Each result is a string literal, so the pointer stays valid after the call.
const char* MessageFor(int code) {
    switch (code) {
        case AntiAddiction::kPlayable:
            return "the player may play";
        case AntiAddiction::kTimeUsedUp:
            return "the play time of today is used up";
        case AntiAddiction::kRealNameNeeded:
            return "the player has not given a real name";
        case AntiAddiction::kPeriodClosed:
            return "play is closed at this time";
        default:
            return "an unknown answer";
    }
}

}  // namespace

void LocalAntiAddiction::Init(const AntiAddictionConfig&, ResultCallback onResult,
                              ExceptionCallback onException) {
    onResult_ = std::move(onResult);
    onException_ = std::move(onException);
    initialised_ = true;
}

void LocalAntiAddiction::Startup(bool, const std::string& userId) {
    if (!initialised_ || userId.empty()) {
        engine::Debug::LogError("AntiAddiction: Startup needs Init first and a user");
        return;
    }
    // Loaded by the first accepted Startup unless the constructor was given settings, then reused.
    if (!settings_) settings_ = AccountSettings::Load();
    const int code = settings_->playCheckCode;
    // The callback is copied into the closure, so a later Init does not redirect an answer already
    // on its way.
    DelayedAnswer::After(0.0, [result = onResult_, code] {
        if (result) result(code, MessageFor(code));
    });
}

}  // namespace platform
