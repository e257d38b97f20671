#pragma once
// The play-time check kept on this machine: Startup answers, at the start of the next frame,
// with the "PlayCheck" setting's code (500 unless AccountSettings.h says otherwise) and a message
// naming it. EnterGame and LeaveGame only mark whether play is under way. Startup before Init,
// or without a user, is one error line and no answer.

#include <optional>

#include "platform/account/AccountSettings.h"
#include "platform/account/AntiAddiction.h"

namespace platform {

class LocalAntiAddiction final : public AntiAddiction {
public:
    explicit LocalAntiAddiction(std::optional<AccountSettings> settings = {})
        : settings_(std::move(settings)) {}

    void Init(const AntiAddictionConfig& config, ResultCallback onResult,
              ExceptionCallback onException) override;
    void Startup(bool useTapLogin, const std::string& userId) override;
    void EnterGame() override { inGame_ = true; }
    void LeaveGame() override { inGame_ = false; }

    bool inGame() const { return inGame_; }

private:
    std::optional<AccountSettings> settings_;
    ResultCallback onResult_;
    ExceptionCallback onException_;
    bool initialised_ = false;
    bool inGame_ = false;
};

}  // namespace platform
