/*
 * Builds a throwaway copy of the machine template and fills it from the working layout. Reset
 * drives the whole path: drop the old copy, instantiate and prepare a new one, reset its cell
 * views, hand each layout cell to the view at the same position, and light the lines last. The two
 * private Refs to the copy are the shared state, and the steps that fill the view return quietly
 * while the edit root is none.
 */
#include "game/screens/charge/uiChargeModelEdi.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/layout/MHChargeSystem.h"

CF_REFLECT(uiChargeModelEdi);

namespace {

// The view of `views` at the position, or null.
template <typename View>
View* ViewAt(const std::vector<engine::Ref<View>>& views, Vector2I pos) {
    // Positions are expected to be unique within one list; with duplicates, the first view wins
    // and the others get no data.
    for (const engine::Ref<View>& view : views) {
        if (view && view->mUniquePos == pos) return view.get();
    }
    return nullptr;
}

template <typename View>
void Show(View* view, const std::shared_ptr<CSE_Single>& single) {
    if (!view) return;
    // An empty cell is passed as null, so the view is told it has no item instead of holding a
    // cell without a value. A position without a view is ignored by the check above.
    view->SetData(single->isEmpty() ? nullptr : single);
    view->ResetInfoEditor();
}

}  // namespace

void uiChargeModelEdi::Reset() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    CSE_Root* current = charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr;
    // Clears before the layout is checked, so a missing layout or template leaves an empty view
    // rather than the previous machine.
    ClearAll();
    const ChargeDeploySingle* layout = current ? current->saveData() : nullptr;
    if (!layout || !MakeCopy(*layout)) return;
    InitGrids();
    UpdateAllInfo(*current);
    // Has to be last: a line's state is read from the cell views, which only hold their items
    // after UpdateAllInfo.
    UpdateLineState();
}

// False means there is nothing to fill. That covers a missing template or root, and also a copy
// without an edit root; such a copy stays in place until the next ClearAll.
bool uiChargeModelEdi::MakeCopy(const ChargeDeploySingle& layout) {
    const ChargeMachineTopStamp* stamp = GameTool_Resource::GetLocalRes_ChargeMachine(
        layout.mSelectEnchantSysName, layout.mMaxLevel);
    engine::Transform* root = mChargeMachineRoot.get();
    if (!stamp || !root) {
        engine::Debug::LogError("uiChargeModelEdi: no machine \"" + layout.mSelectEnchantSysName +
                                "\" of level " + std::to_string(layout.mMaxLevel));
        return false;
    }
    // The copy is made under an inactive root, so that the fight's cells of its run root, which
    // the page never shows, never wake.
    engine::GameObject* holder = root->gameObject();
    // The previous state is put back at the end, so a root that was already hidden is not shown by
    // a redraw.
    const bool wasActive = holder->activeSelf();
    holder->SetActive(false);
    engine::GameObject* copy = engine::Object::Instantiate(stamp->gameObject());
    Ex_Transform::toParentClear(copy->transform(), root);
    copy->SetName(stamp->gameObject()->name());
    // The copy carries this component because the object copied is the one the template's own
    // stamp sits on.
    mChargemachine = copy->GetComponent<ChargeMachineTopStamp>();
    // The run root must be switched off before the holder is active again; in the other order its
    // cells would wake.
    if (mChargemachine->mRunRoot) Ex_GameObject::to(mChargemachine->mRunRoot, false);
    if (mChargemachine->mEditRoot) Ex_GameObject::to(mChargemachine->mEditRoot, true);
    mChargeMachineRes = ChargeMachineResEditor::EditRootOf(*mChargemachine);
    holder->SetActive(wasActive);
    return mChargeMachineRes != nullptr;
}

void uiChargeModelEdi::InitGrids() {
    ChargeMachineResEditor* res = mChargeMachineRes.get();
    if (!res) return;
    for (const engine::Ref<ChaWeaponGridEditor>& view : res->mAllWeapons) {
        if (view) view->ResetInfoEditor();
    }
    for (const engine::Ref<ChaSkillGridEditor>& view : res->mAllSkill) {
        if (view) view->ResetInfoEditor();
    }
}

void uiChargeModelEdi::UpdateAllInfo(const CSE_Root& current) {
    for (const std::shared_ptr<CSE_Single>& single : current.singleList()) {
        // Everything that is not a weapon position goes to the skill views, so a further grid type
        // would land there too.
        if (GameTool_Vals::GetGridTypeFromPos(single->pos()) == eChargyGridType::Weapon) {
            SetWeaponInfo(single);
        } else {
            SetSkillInfo(single);
        }
    }
}

void uiChargeModelEdi::SetWeaponInfo(const std::shared_ptr<CSE_Single>& single) {
    if (ChargeMachineResEditor* res = mChargeMachineRes.get()) {
        Show(ViewAt(res->mAllWeapons, single->pos()), single);
    }
}

void uiChargeModelEdi::SetSkillInfo(const std::shared_ptr<CSE_Single>& single) {
    if (ChargeMachineResEditor* res = mChargeMachineRes.get()) {
        Show(ViewAt(res->mAllSkill, single->pos()), single);
    }
}

void uiChargeModelEdi::UpdateLineState() {
    ChargeMachineResEditor* res = mChargeMachineRes.get();
    if (!res) return;
    for (const engine::Ref<ChaLinkLineEditor>& line : res->mAllLines) {
        if (!line) continue;
        // A line with an unset end counts as empty there and is drawn unlit.
        const bool fromFilled = line->mFromGrid && !line->mFromGrid->isEmpty();
        const bool toFilled = line->mToGrid && !line->mToGrid->isEmpty();
        line->SetLineMode(fromFilled && toFilled);
    }
}

void uiChargeModelEdi::ClearAll() {
    if (engine::GameObject* copy = mChargemachine ? mChargemachine->gameObject() : nullptr) {
        copy->SetActive(false);
        engine::Object::Destroy(copy);
    }
    // Both Refs are reset at once, so code that runs before a new copy exists, or after making one
    // failed, sees none instead of the old machine.
    mChargemachine = nullptr;
    mChargeMachineRes = nullptr;
    // Also removes children of the root that did not come from MakeCopy.
    if (mChargeMachineRoot) Ex_Transform::DeleteChildren(mChargeMachineRoot);
}
