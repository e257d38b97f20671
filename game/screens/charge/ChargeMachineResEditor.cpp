/*
 * Rebuilds the cell lists and link lines of a machine's edit root. AutoReset collects the cells by
 * the names of their parent objects, then doCreatePath walks the links from the weapon cells and
 * places one line per link. The lists must be filled first, because the walk starts from
 * mAllWeapons.
 */
#include "game/screens/charge/ChargeMachineResEditor.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/geometry/ToolGraph.h"

CF_REFLECT(ChargeMachineResEditor);

namespace {

// The views of type T on the direct children of the child named `rootName`, in order.
template <typename T>
std::vector<engine::Ref<T>> ViewsUnder(engine::Transform& editRoot, std::string_view rootName) {
    std::vector<engine::Ref<T>> views;
    engine::Transform* root = editRoot.Find(rootName);
    // A missing parent object gives an empty list, not an error.
    if (!root) return views;
    for (int index = 0; index < root->childCount(); ++index) {
        // Children without the component are skipped, so a position in the list can differ from
        // the child index.
        if (T* view = root->GetChild(index)->gameObject()->GetComponent<T>()) views.push_back(view);
    }
    return views;
}

}  // namespace

ChargeMachineResEditor* ChargeMachineResEditor::EditRootOf(const ChargeMachineTopStamp& stamp) {
    return stamp.mEditRoot ? stamp.mEditRoot->GetComponent<ChargeMachineResEditor>() : nullptr;
}

void ChargeMachineResEditor::AutoReset() {
    mAllWeapons = ViewsUnder<ChaWeaponGridEditor>(*transform(), "WeaponRoot");
    mAllSkill = ViewsUnder<ChaSkillGridEditor>(*transform(), "SkillRoot");
    doCreatePath();
}

void ChargeMachineResEditor::ClearPath() {
    // The old lines are destroyed at once, so new lines added in the same call never stand beside
    // them. The list is then cleared, since its references point to destroyed objects.
    Ex_Transform::DeleteChildrenImmediate(mLineRoot);
    mAllLines.clear();
}

void ChargeMachineResEditor::doCreatePath() {
    ClearPath();
    ChaGridBase::CellList fromList;
    ChaGridBase::CellList toList;
    for (const engine::Ref<ChaWeaponGridEditor>& weapon : mAllWeapons) {
        // Each weapon appends to the same two lists. They run in parallel: entry i of fromList
        // links to entry i of toList.
        if (weapon) weapon->CreatePath(fromList, toList);
    }
    const ChaLinkLineEditor* original = engine::Resources::Load<ChaLinkLineEditor>(kLinkLinePath);
    // The old lines are already gone at this point, so a template that fails to load leaves the
    // machine without lines.
    if (!original) return;
    for (std::size_t index = 0; index < fromList.size(); ++index) {
        // Both ends are local positions, which are comparable only while the cells' parents and
        // mLineRoot share the same origin and scale.
        const engine::Vector3 from = fromList[index]->transform()->localPosition();
        const engine::Vector3 to = toList[index]->transform()->localPosition();
        ChaLinkLineEditor* line = engine::Object::Instantiate(original);
        // The length is the flat distance and ignores z: from (0, 0) to (30, 40) the line is 50
        // long.
        line->CreatePath(1.0f, std::hypot(to.x - from.x, to.y - from.y));
        // Passing false keeps the line's local values rather than its world placement, so the
        // scale set by CreatePath survives the change of parent.
        line->transform()->SetParent(mLineRoot.get(), false);
        line->transform()->SetLocalPosition({from.x, from.y, kLineDepth});
        line->SetRotate(ToolGraph::GetAngleByDir2D(from, to));
        Ex_GameObject::to(line->gameObject(), true);
        line->mFromGrid = fromList[index];
        line->mToGrid = toList[index];
        // A new line starts unlit, whatever its two cells hold.
        line->SetLineMode(false);
        mAllLines.push_back(line);
    }
}
