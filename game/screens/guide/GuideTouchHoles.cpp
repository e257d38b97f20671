/*
 * Answers each raycast query by scanning the current hole list, so a hole shown, hidden or moved
 * between two touches counts at once, with no registration step. One matching hole ends the scan.
 */
#include "game/screens/guide/GuideTouchHoles.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

CF_REFLECT(GuideTouchHoles);

bool GuideTouchHoles::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                             const engine::Camera* eventCamera) const {
    return std::none_of(mHoles.begin(), mHoles.end(), [&](const auto& hole) {
        return hole && hole->gameObject()->activeInHierarchy() &&
               engine::RectTransformUtility::RectangleContainsScreenPoint(hole.get(), screenPoint,
                                                                          eventCamera);
    });
}
