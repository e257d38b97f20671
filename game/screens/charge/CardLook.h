#pragma once
// What the two bag cards draw alike: an object shown or hidden when it exists, and the range
// legend under a card's holder (its children replaced by one copy of the legend, or none).

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct CardLook {
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void PutLegend(const engine::Ref<engine::GameObject>& holder,
                          const engine::GameObject* legend);
    // The new mark: the animated form for a recommended item, else the text form when new.
    static void NewMark(const engine::Ref<engine::GameObject>& mark,
                        const engine::Ref<engine::GameObject>& animation,
                        const engine::Ref<engine::GameObject>& text, bool recommended, bool isNew);
};
