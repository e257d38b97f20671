/*
 * Handles the debug canvas's buttons by switching scene objects on and off or by passing the
 * request to the running fight.
 */
#include "game/screens/dev/DebugCanvas.h"

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"

CF_REFLECT(DebugCanvas);

namespace {

[[maybe_unused]] const bool kDebugMethods =
    (engine::ButtonMethods::Register<DebugCanvas>("SwitchDownFunction",
                                                  &DebugCanvas::SwitchDownFunction),
     engine::ButtonMethods::Register<DebugCanvas>("KillAll", &DebugCanvas::KillAll),
     engine::ButtonMethods::Register<DebugCanvas>("GotoEidtor", &DebugCanvas::GotoEidtor), true);

}  // namespace

// Runs once as the canvas wakes, so outside the editor the map entry is hidden before anyone can
// press it.
void DebugCanvas::Awake() {
    if (!engine::Application::isEditor()) Ex_GameObject::to(mEdiorMap, false);
}

void DebugCanvas::SwitchDownFunction() {
    // activeInHierarchy also counts the parents, so under a hidden parent this asks for the group
    // to be shown, even if its own flag is already on.
    if (engine::GameObject* group = mDownSwitch.get()) {
        Ex_GameObject::to(mDownSwitch, !group->activeInHierarchy());
    }
}

void DebugCanvas::KillAll() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->mProcessMgr) fight->mProcessMgr->KillAllEnemy();
}
