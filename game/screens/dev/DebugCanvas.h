#pragma once
// The developers' debug canvas: a button that folds a group of debug buttons in and out, a
// shortcut that wins the board at once, and the entry to the level editor, hidden outside the
// engine's editor. Reached only through the developer panels (DeveloperPanels.h).

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class DebugCanvas : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mDownSwitch;
    engine::Ref<engine::GameObject> mEdiorMap;

    // Shows the group when it is not active in the scene, hides it when it is.
    void SwitchDownFunction();
    // The running fight wins its board at once (while it is fighting).
    void KillAll();
    // Has no effect.
    void GotoEidtor() {}

    BOOST_DESCRIBE_CLASS(DebugCanvas, (engine::MonoBehaviour), (mDownSwitch, mEdiorMap), (), ())

protected:
    void Awake() override;
};
