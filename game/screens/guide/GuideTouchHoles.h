#pragma once
// The guide overlay's touch blocker: put beside a full-screen graphic that takes raycasts, it
// lets a touch through only inside its holes, the rectangles of mHoles that are shown, so that
// the player can reach the control the guide points at and nothing else. The toolkit's raycaster
// asks it for every hit on the graphic (ICanvasRaycastFilter): inside a shown hole the graphic is
// not hit and the touch falls to the screens below; anywhere else the graphic takes it.
//
// A hole that is hidden or gone opens nothing: with no hole shown every touch is blocked.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/RaycastFilter.h"

class GuideTouchHoles : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    std::vector<engine::Ref<engine::RectTransform>> mHoles;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;

    BOOST_DESCRIBE_CLASS(GuideTouchHoles, (engine::MonoBehaviour), (mHoles), (), ())
};
