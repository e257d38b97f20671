// The set-up of a pipe: the vessel tree along the machine's link lines, the per-shot affix
// layers, the abilities' TriggerBegin; and the tree's queries.

#include <algorithm>
#include <vector>

#include "engine/reflect/Enums.h"
#include "game/data/affix/AffixRunTray.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"
#include "game/fight/machine/charge/AssaultLinkUnit.h"

namespace {

using Vessels = std::vector<std::weak_ptr<Assailantvessel>>;

// An expired entry locks to null and so never matches a vessel.
bool Holds(const Vessels& list, const Assailantvessel& vessel) {
    return std::any_of(list.begin(), list.end(),
                       [&vessel](const auto& held) { return held.lock().get() == &vessel; });
}

// The _abilitytype of the ability of the vessel's skill definition; None without one.
eAbilityConfigType SkillAbilityType(const Assailantvessel& vessel) {
    const ChaGridRunCache* cache = vessel.runData();
    if (!cache || !cache->mLRSkillCell || !cache->mLRSkillCell->_AbilityObj) {
        return eAbilityConfigType::None;
    }
    return cache->mLRSkillCell->_AbilityObj->_abilitytype;
}

}  // namespace

// The order matters: without a bus, listener registrations are silently dropped, so it comes
// first. The affixes select among finished vessels, and their layers are in place before any
// TriggerBegin runs.
void AssailantPipe::InitAll() {
    mEventBus = std::make_unique<EventBus>();
    InitTreestructure();
    InitAffix();
    if (mWeaponves) mWeaponves->TriggerBegin();
    for (std::size_t i = 0; i < mSkillVes.size(); ++i) {
        const std::shared_ptr<Assailantvessel> vessel = mSkillVes[i];
        vessel->TriggerBegin();
    }
}

// Works in three passes over all vessels. The child lists come first because SetUpParnet derives
// the parent lists from them, and SetUpAtkParent runs only when every parent list is complete.
void AssailantPipe::InitTreestructure() {
    if (!mWeaponves) return;
    FindNexNode(*mWeaponves);
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) FindNexNode(*vessel);
    mWeaponves->SetUpParnet();
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) vessel->SetUpParnet();
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes)
        vessel->SetUpAtkParent(*vessel);
}

// Fills two lists per vessel: mNextVessel with the direct children and mNextAtkVessel with the
// nearest Skill ones. For a weapon linked to A (another type), which is linked to B (Skill), the
// weapon gets A in the first and B in the second.
void AssailantPipe::FindNexNode(Assailantvessel& _from) {
    Vessels attacking;
    FindNexNodeAtkLink(_from, attacking);
    _from.mNextAtkVessel = std::move(attacking);
    if (!_from.mChaGrid || _from.mChaGrid->mNextNode.empty()) return;
    Vessels children;
    for (const engine::Ref<ChaGridBase>& next : _from.mChaGrid->mNextNode) {
        // Next cells without a vessel in this pipe are left out, so the tree covers activated
        // cells only.
        const std::shared_ptr<Assailantvessel> child = FindSkillVessel(next.get());
        if (child && !Holds(children, *child)) children.push_back(child);
    }
    _from.mNextVessel = std::move(children);
}

void AssailantPipe::FindNexNodeAtkLink(Assailantvessel& _from, Vessels& _inList) {
    std::vector<const Assailantvessel*> visited;
    // Depth first from _from: Skill vessels are collected, any other kind is looked through.
    const auto walk = [&](const auto& self, const Assailantvessel& at) -> void {
        if (std::find(visited.begin(), visited.end(), &at) != visited.end()) {
            NoteCycle(at);
            return;
        }
        visited.push_back(&at);
        if (!at.mChaGrid) return;
        for (const engine::Ref<ChaGridBase>& next : at.mChaGrid->mNextNode) {
            // A null entry would otherwise compare equal to a vessel that has no cell.
            if (!next) continue;
            for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) {
                if (vessel->mChaGrid.get() != next.get()) continue;
                // The walk does not go past a Skill vessel; whatever lies behind it belongs to
                // that vessel's own list. Holds keeps a vessel reached by two routes from being
                // listed twice.
                if (SkillAbilityType(*vessel) == eAbilityConfigType::Skill) {
                    if (!Holds(_inList, *vessel)) _inList.push_back(vessel);
                } else {
                    self(self, *vessel);
                }
            }
        }
    };
    // The lambda is passed to itself because it cannot call itself by name.
    walk(walk, _from);
}

// Puts the tray's enchanActive affixes on the chosen skill vessels for this shot only. A pipe
// without a tray gets none.
void AssailantPipe::InitAffix() {
    if (!mParentChargeTray) return;
    for (const std::unique_ptr<AffixRunTray>& affix : mParentChargeTray->affixRunList()) {
        const AffixJsonTray* definition = affix->jsonData();
        if (!definition || definition->mMainType != eAffixMainType::enchanActive) continue;
        // The slot is saved as text; text that names no known slot becomes None, which selects
        // nothing.
        const eAffixEnchanActive slot =
            engine::Enums::Parse<eAffixEnchanActive>(affix->saveData()._eActivetype)
                .value_or(eAffixEnchanActive::None);
        std::vector<AssailantDycProperty*> selected;
        const auto select = [&selected](const Assailantvessel& vessel) {
            if (AssailantDycProperty* stats = vessel.GetCellProperty()) selected.push_back(stats);
        };
        switch (slot) {
            case eAffixEnchanActive::t1:
            case eAffixEnchanActive::t2:
            case eAffixEnchanActive::t3:
            case eAffixEnchanActive::t4: {
                // Slot values count from 1 and the list from 0, so value 3 selects index 2. When
                // fewer skills were activated, nothing is selected and the affix is skipped for
                // this shot.
                const std::size_t index = static_cast<std::size_t>(slot) - 1;
                if (index < mSkillVes.size()) select(*mSkillVes[index]);
                break;
            }
            case eAffixEnchanActive::share:
                for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) {
                    if (vessel->mShareCount > 1) select(*vessel);
                }
                break;
            case eAffixEnchanActive::None:
                break;
        }
        // Without a target no run form is made, so mShotAffixes holds only forms that were applied
        // and that End has to unload.
        if (selected.empty()) continue;
        // A run form of this pipe's own: its layers leave with this pipe, and the tray's own
        // form (with its property layers) is never unloaded by a pipe.
        auto shot = std::make_unique<AffixRunTray>(affix->saveData());
        shot->EnchanActiveSkillUp(selected);
        mShotAffixes.push_back(std::move(shot));
    }
}

// The direction counts: a link from A to B does not answer for B to A. Only single links of the
// path copied at firing are tested, not routes over several links.
bool AssailantPipe::hasLinkUnit(const ChaGridBase* _from, const ChaGridBase* _grid) const {
    return std::any_of(mRunPathList.begin(), mRunPathList.end(), [&](const AssaultLinkUnit* link) {
        return link && link->from() == _from && link->to() == _grid;
    });
}

std::shared_ptr<Assailantvessel> AssailantPipe::FindSkillVessel(const ChaGridBase* cell) const {
    // Without this check a null argument would match the first vessel that has no cell.
    if (!cell) return nullptr;
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) {
        if (vessel->mChaGrid.get() == cell) return vessel;
    }
    return nullptr;
}
