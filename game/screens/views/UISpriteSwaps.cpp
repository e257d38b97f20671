#include "game/screens/views/UISpriteSwaps.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"

CF_REFLECT(UISpriteSwaps);

void UISpriteSwaps::SelectObj(int _index) {
    if (mSpriteObjs.empty()) return;
    for (const engine::Ref<engine::GameObject>& picture : mSpriteObjs) {
        Ex_GameObject::to(picture, false);
    }
    const int last = static_cast<int>(mSpriteObjs.size()) - 1;
    Ex_GameObject::to(mSpriteObjs[static_cast<std::size_t>(std::clamp(_index, 0, last))], true);
}
