/*
 * Keeps one process-wide switch and, while it is on, builds the panels from their template under a
 * given parent.
 */
#include "game/screens/dev/DeveloperPanels.h"

#include "engine/assets/Resources.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/screens/views/UICanvasCamera.h"

namespace {

// Returns a reference, so Enable and Enabled share the one static, which starts as false on first
// use.
bool& Switch() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

void DeveloperPanels::Enable(bool enabled) {
    Switch() = enabled;
}

bool DeveloperPanels::Enabled() {
    return Switch();
}

engine::GameObject* DeveloperPanels::OpenUnder(engine::GameObject* parent) {
    // The gate comes before the load, so a disabled game does not even read the template. Nothing
    // remembers an earlier opening: each successful call creates another copy.
    if (!Enabled() || !parent) return nullptr;
    engine::GameObject* panels = engine::Resources::Load<engine::GameObject>(kTemplate);
    if (!panels) return nullptr;
    engine::GameObject* opened = engine::Object::Instantiate(panels);
    Ex_Transform::toParentClear(opened->transform(), parent->transform());
    UICanvasCamera::Bind(opened, UICanvasCamera::Tagged());
    return opened;
}
