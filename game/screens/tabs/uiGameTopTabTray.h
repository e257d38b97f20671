#pragma once
// One button of the top tab bar: which tab it is and its two backgrounds (normal, selected).
// The button's onClick names "ClickEvent" in the template: a tap is told to the current stage's
// bus (Event_UI_TableClickEvent), where the screen module selects the tab.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/data/global/eGameTopTable.h"

class uiGameTopTabTray : public engine::MonoBehaviour {
public:
    eGameTopTable mType = eGameTopTable::None;
    engine::Ref<engine::GameObject> mBack;
    engine::Ref<engine::GameObject> mSelectBack;

    void ClickEvent();
    // Selected: the selected background shows and the normal one hides; the reverse otherwise.
    void Select(bool _IsSelect);
    void Initialized() {}

private:
    BOOST_DESCRIBE_CLASS(uiGameTopTabTray, (engine::MonoBehaviour), (mType, mBack, mSelectBack), (),
                         ())
};
