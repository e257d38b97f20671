#pragma once
// A game platform's play-time check for minors: after Init, Startup checks the player and answers
// through the result callback with a code: kPlayable (the player may play), kTimeUsedUp,
// kRealNameNeeded, kPeriodClosed, or another code the game does not act on. EnterGame and
// LeaveGame tell the service when play starts and stops. Answers come on the main thread, never
// inside the call (at the earliest at the start of the next frame).
//
// Current() is the installed service: the local one (LocalAntiAddiction.h), made on first use,
// or what a test installed (ScriptedAntiAddiction.h); Install(nullptr) goes back to the local one.

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct AntiAddictionConfig {
    std::string gameId;
    bool useTimeLimit = true;
    bool usePaymentLimit = false;
    bool showSwitchAccount = false;
};

class AntiAddiction {
public:
    static constexpr int kPlayable = 500;
    static constexpr int kTimeUsedUp = 1030;
    static constexpr int kRealNameNeeded = 1095;
    static constexpr int kPeriodClosed = 9002;

    using ResultCallback = std::function<void(int code, const std::string& message)>;
    using ExceptionCallback = std::function<void(const std::string& message)>;

    virtual ~AntiAddiction() = default;

    virtual void Init(const AntiAddictionConfig& config, ResultCallback onResult,
                      ExceptionCallback onException) = 0;
    // `userId`: the player's open identifier; `useTapLogin`: the platform's own login is used.
    virtual void Startup(bool useTapLogin, const std::string& userId) = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;

    static AntiAddiction& Current();
    static void Install(std::unique_ptr<AntiAddiction> service);
};

}  // namespace platform
