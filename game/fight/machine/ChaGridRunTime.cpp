/*
 * Answers a click on a machine cell with a popup request and works out the energy the cell needs.
 * Both paths choose between weapon and skill by the position in the run data, not by which
 * definition is set, so position and definition must agree.
 */
#include "game/fight/machine/ChaGridRunTime.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/machine/CellInfoRequests.h"

CF_REFLECT(ChaGridRunTime);

namespace {

bool IsWeaponPosition(const ChaGridRunCache& cache) {
    return GameTool_Vals::GetGridTypeFromPos(cache.mPos) == eChargyGridType::Weapon;
}

}  // namespace

void ChaGridRunTime::ClickEvent() {
    if (!mRunCache) return;
    if (IsWeaponPosition(*mRunCache)) {
        IT_Fight_ShowWeaponInfo request{mRunCache->mLRWeaponCell.get(), mRunCache->weapionSave()};
        Interface::Call(request);
        return;
    }
    IT_Fight_ShowSkillInfo request;
    request.mLRSkillCell = mRunCache->mLRSkillCell.get();
    // Points into the optional held by the run data, so it is valid only while that run data and
    // its save copy stay in place.
    request.mSkillSave = mRunCache->mSkillSave ? &*mRunCache->mSkillSave : nullptr;
    Interface::Call(request);
}

int ChaGridRunTime::GetRunTimeEnergy() const {
    if (!mRunCache) {
        engine::Debug::LogError("ChaGridRunTime: " + Describe() + " has no run data");
        return 0;
    }
    int energy = 0;
    if (IsWeaponPosition(*mRunCache)) {
        if (mRunCache->mLRWeaponCell) energy = mRunCache->mLRWeaponCell->_Energy;
    } else {
        if (mRunCache->mLRSkillCell) energy = mRunCache->mLRSkillCell->_Energy;
        if (mRunCache->mSkillSave) energy += mRunCache->mSkillSave->_exEnergy;
    }
    // A skill with _Energy 2, _exEnergy 1 and a statistic of -4 sums to -1 and is raised to 1.
    return std::max(1, energy + mRunCache->mAssailantDyc.mEnergy.value());
}

void ChaGridRunTime::OnPointerClick(engine::PointerEventData* /*eventData*/) {
    ClickEvent();
}
