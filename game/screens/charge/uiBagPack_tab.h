#pragma once
// A tab of the skill page's bag: the weapon tab (mState 0) or the skill tab (any other value),
// with its unselected and selected looks.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class uiBagPack_tab : public engine::MonoBehaviour {
public:
    int mState = 0;
    engine::Ref<engine::GameObject> mBack;
    engine::Ref<engine::GameObject> mSelectBack;

    bool isWeaponTab() const { return mState == 0; }
    // The selected look shown and the plain one hidden, or the reverse.
    void Select(bool selected);

    BOOST_DESCRIBE_CLASS(uiBagPack_tab, (engine::MonoBehaviour), (mState, mBack, mSelectBack), (),
                         ())
};
