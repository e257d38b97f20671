#include "game/screens/popups/GuideHooks.h"

namespace {

GuideHooks& Installed() {
    static GuideHooks hooks;
    return hooks;
}

// A hook may install others or clear them while it runs: the call runs on its own copy.
void Run(const std::function<void()>& hook) {
    if (!hook) return;
    const std::function<void()> call = hook;
    call();
}

}  // namespace

void GuideHooks::Install(GuideHooks hooks) {
    Installed() = std::move(hooks);
}

void GuideHooks::Clear() {
    Installed() = GuideHooks{};
}

void GuideHooks::CheckAndDestory() {
    Run(Installed().mCheckAndDestory);
}

void GuideHooks::CheckGuideFromSkill() {
    Run(Installed().mCheckGuideFromSkill);
}

void GuideHooks::CheckGuideFromMap() {
    Run(Installed().mCheckGuideFromMap);
}
