#pragma once
// A graphic raycaster that can let one object alone be touched (the guide's overlay over the
// button a step asks for): it first tests as the toolkit's own raycaster does; then, while
// `ban` is set, every hit of the results whose object is not `bg` is removed, walking from the
// last hit to the first (hits other raycasters put there before included). With `ban` off it is
// a plain graphic raycaster.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/GraphicRaycaster.h"

class MyGraphicRaycaster : public engine::GraphicRaycaster {
public:
    engine::Ref<engine::GameObject> bg;
    bool ban = false;

    void Raycast(engine::PointerEventData* eventData,
                 std::vector<engine::RaycastResult>& resultAppendList) override;

private:
    BOOST_DESCRIBE_CLASS(MyGraphicRaycaster, (engine::GraphicRaycaster), (bg, ban), (), ())
};
