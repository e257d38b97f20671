/*
 * Rebuilds a charge machine's cell arrays from its object tree and makes one line copy per link
 * between cells. AutoReset fills the arrays first, because doCreatePath starts from the weapon
 * array to collect the links as two parallel lists; MakeLine then turns each pair into a placed,
 * initialised line. RunRootOf stands apart from this and only looks up the component.
 */
#include "game/fight/machine/ChargeMachineRes.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/geometry/ToolGraph.h"

CF_REFLECT(ChargeMachineRes);

namespace {

// The cells of type T on the direct children of the child named `rootName` (of the machine
// itself when it has no such child), in child order.
template <typename T>
std::vector<engine::Ref<T>> CellsUnder(engine::Transform& machine, std::string_view rootName) {
    std::vector<engine::Ref<T>> cells;
    engine::Transform* named = machine.Find(rootName);
    engine::Transform* root = named ? named : &machine;
    // A child without a T adds no entry, so an index in the result can be lower than the child's
    // index.
    for (int index = 0; index < root->childCount(); ++index) {
        if (T* cell = root->GetChild(index)->gameObject()->GetComponent<T>()) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

ChargeMachineRes* ChargeMachineRes::RunRootOf(const ChargeMachineTopStamp& stamp) {
    ChargeMachineRes* root =
        stamp.mRunRoot ? stamp.mRunRoot->GetComponent<ChargeMachineRes>() : nullptr;
    if (!root) {
        engine::Debug::LogError("ChargeMachineRes: the machine \"" + stamp.mEnchantName +
                                "\" has no run root");
    }
    return root;
}

void ChargeMachineRes::AutoReset() {
    mAllWeapons = CellsUnder<ChaWeaponGrid>(*transform(), "WeaponRoot");
    mAllSkill = CellsUnder<ChaSkillGrid>(*transform(), "SkillRoot");
    doCreatePath();
}

void ChargeMachineRes::ClearPath() {
    Ex_Transform::DeleteChildrenImmediate(mLineRoot);
    mAllLines.clear();
}

void ChargeMachineRes::doCreatePath() {
    ClearPath();
    ChaGridBase::CellList fromList;
    ChaGridBase::CellList toList;
    // The same two lists pass through every weapon's call, and entry i of both together describes
    // one link.
    for (const engine::Ref<ChaWeaponGrid>& weapon : mAllWeapons) {
        if (weapon) weapon->CreatePath(fromList, toList);
    }
    const ChaLinkLine* original = engine::Resources::Load<ChaLinkLine>(kLinkLinePath);
    // The old lines are already gone here, so a failed load leaves the machine with no lines.
    if (!original) return;
    for (std::size_t index = 0; index < fromList.size(); ++index) {
        if (ChaLinkLine* line = MakeLine(*original, *fromList[index], *toList[index])) {
            mAllLines.push_back(line);
        }
    }
}

float ChargeMachineRes::RadiusOf(const ChaGridBase& cell) const {
    return cell.type() == eChargyGridType::Weapon ? mWeaponRadius : mSkillRadius;
}

ChaLinkLine* ChargeMachineRes::MakeLine(const ChaLinkLine& original, ChaGridBase& from,
                                        ChaGridBase& to) {
    // These positions are local to each cell's own parent, so the line fits only if those parents
    // and mLineRoot share one placement.
    const engine::Vector3 start = from.transform()->localPosition();
    const engine::Vector3 end = to.transform()->localPosition();
    const float fromRadius = RadiusOf(from);
    const float toRadius = RadiusOf(to);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const engine::Vector3 along = (end - start).normalized();
    ChaLinkLine* line = engine::Object::Instantiate(&original);
    // The line covers just the gap between the two rims: centres 3 apart with radii 0.5 and 0.4
    // give a length of 2.1, starting 0.5 from the first centre.
    line->CreatePath(1.0f, distance - (fromRadius + toRadius));
    line->transform()->SetParent(mLineRoot.get(), false);
    line->transform()->SetLocalPosition(
        {start.x + along.x * fromRadius, start.y + along.y * fromRadius, kLineDepth});
    if (line->mRotateObj) {
        line->mRotateObj->transform()->SetLocalRotation(ToolGraph::GetAngleByDir2D(start, end));
    }
    Ex_GameObject::to(line->gameObject(), true);
    // FightChargeModelRun reads both ends later to build its link units.
    line->mFromGrid = &from;
    line->mToGrid = &to;
    line->Init();
    return line;
}
