/*
 * Runs the base raycast, then cuts the result list down to one object's hits while ban is set.
 */
#include "game/screens/views/MyGraphicRaycaster.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(MyGraphicRaycaster);

void MyGraphicRaycaster::Raycast(engine::PointerEventData* eventData,
                                 std::vector<engine::RaycastResult>& resultAppendList) {
    engine::GraphicRaycaster::Raycast(eventData, resultAppendList);
    if (!ban) return;
    // Going backwards, an erase shifts only entries already checked; the test comes before the
    // decrement, so an empty list ends at once.
    for (std::size_t i = resultAppendList.size(); i-- > 0;) {
        if (resultAppendList[i].gameObject.get() != bg.get()) {
            resultAppendList.erase(resultAppendList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
