/*
 * Drawing helpers without state of their own, which work on the objects passed in. An unassigned
 * object is skipped, so callers need not check their references first.
 */
#include "game/screens/charge/CardLook.h"

#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_Transform.h"

void CardLook::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void CardLook::PutLegend(const engine::Ref<engine::GameObject>& holder,
                         const engine::GameObject* legend) {
    engine::GameObject* root = holder.get();
    if (!root) return;
    // The old legend goes before the null check, so a null legend leaves the holder empty instead
    // of showing the previous item's range.
    Ex_Transform::DeleteChildrenImmediate(root->transform());
    if (!legend) return;
    engine::GameObject* copy = engine::Object::Instantiate(legend);
    Ex_Transform::toParentClear(copy->transform(), root->transform());
    // The copy is switched on explicitly, so a template stored inactive still shows.
    copy->SetActive(true);
}

void CardLook::NewMark(const engine::Ref<engine::GameObject>& mark,
                       const engine::Ref<engine::GameObject>& animation,
                       const engine::Ref<engine::GameObject>& text, bool recommended, bool isNew) {
    // Recommended wins over new: with both set, the mark shows the animation and not the text.
    // With neither set, the mark itself is off.
    Show(mark, recommended || isNew);
    Show(animation, recommended);
    Show(text, !recommended);
}
