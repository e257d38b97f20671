/*
 * Shows one object of a list by switching all of them off and then one on.
 */
#include "game/screens/views/UISpriteSwaps.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

CF_REFLECT(UISpriteSwaps);

void UISpriteSwaps::SelectObj(int _index) {
    if (mSpriteObjs.empty()) return;
    for (const engine::Ref<engine::GameObject>& picture : mSpriteObjs) {
        if (picture) picture->SetActive(false);
    }
    const int last = static_cast<int>(mSpriteObjs.size()) - 1;
    // With 3 pictures, 7 picks index 2 and -1 picks 0; a null entry there leaves every picture
    // hidden.
    if (engine::GameObject* shown =
            mSpriteObjs[static_cast<std::size_t>(std::clamp(_index, 0, last))].get()) {
        shown->SetActive(true);
    }
}
