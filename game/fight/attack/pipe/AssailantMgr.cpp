/*
 * Builds attack pipes out of a charge tray and carries them through ticking to their end.
 * GenerateOneAssailant checks the tray and the board, refreshes the attack value in the weapon's
 * run cache and gathers the parts; AddPipe turns these into a pipe with its vessels, sets it up
 * and appends it to mPipeList. Update and Clear share that list, and both take a pipe out of it
 * before calling its End, so code reached from an ending pipe no longer finds it there.
 */
#include "game/fight/attack/pipe/AssailantMgr.h"

#include <algorithm>
#include <utility>

#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"

void AssailantMgr::Update() {
    // By index, re-reading the list: a pipe's tick may reach code that clears it (a kill that
    // wins the board) or builds a new pipe.
    for (std::size_t i = 0; i < mPipeList.size();) {
        // The local shared_ptr keeps the pipe alive through its own tick, even if that tick
        // empties the list.
        const std::shared_ptr<AssailantPipe> pipe = mPipeList[i];
        pipe->Update();
        if (pipe->state() != eAssPipeState::End) {
            ++i;
            continue;
        }
        const auto listed = std::find(mPipeList.begin(), mPipeList.end(), pipe);
        if (listed == mPipeList.end()) continue;  // already ended by a Clear
        // The index is taken from the pipe's present place, and i is not advanced after the erase.
        // With A, B, C listed and B ending at index 1, C moves to index 1 and is ticked next, in
        // the same pass.
        i = static_cast<std::size_t>(listed - mPipeList.begin());
        mPipeList.erase(listed);
        pipe->End();
    }
}

void AssailantMgr::Clear() {
    // The list is moved out first, so that nothing an ending pipe reaches walks it meanwhile.
    std::vector<std::shared_ptr<AssailantPipe>> pipes = std::move(mPipeList);
    mPipeList.clear();
    for (const std::shared_ptr<AssailantPipe>& pipe : pipes) pipe->End();
}

std::shared_ptr<AssailantPipe> AssailantMgr::AddPipe(const AssailantPipeParts& parts) {
    auto pipe = std::make_shared<AssailantPipe>(parts.mTray, parts.mRunPath);
    const LR_WeaponCell* weapon =
        parts.mWeapon.mRunCache ? parts.mWeapon.mRunCache->mLRWeaponCell.get() : nullptr;
    // A missing run cache or definition gives rate 0, which also makes every skill rate below 0.
    const float weaponRate = weapon ? weapon->_singleAtk : 0.0f;
    pipe->mWeaponves = std::make_shared<Assailantvessel>(
        pipe, parts.mTray, parts.mWeapon.mGrid, parts.mWeapon.mRunCache, parts.mWeapon.mLinkUnit);
    pipe->mWeaponves->mSigRateAtk = weaponRate;
    for (const AssailantPipeParts::Cell& cell : parts.mSkills) {
        auto vessel = std::make_shared<Assailantvessel>(pipe, parts.mTray, cell.mGrid,
                                                        cell.mRunCache, cell.mLinkUnit);
        vessel->mShareCount = cell.mShareCount;
        const LR_SkillCell* skill = cell.mRunCache ? cell.mRunCache->mLRSkillCell.get() : nullptr;
        // The skill's rate is scaled by the weapon's: a skill at 0.5 on a weapon at 1.5 gets 0.75.
        vessel->mSigRateAtk = (skill ? skill->_singleAtk : 0.0f) * weaponRate;
        pipe->mSkillVes.push_back(std::move(vessel));
    }
    // Must follow the loop above, because the tree walk and the affix slots look vessels up in
    // mSkillVes.
    pipe->InitAll();
    mPipeList.push_back(pipe);
    if (const engine::Ref<ChaWeaponGrid> weaponGrid = parts.mWeapon.mGrid.As<ChaWeaponGrid>()) {
        weaponGrid->SetUpPipe(*pipe, *pipe->mHitCounter);
    }
    return pipe;
}

std::shared_ptr<AssailantPipe> AssailantMgr::GenerateOneAssailant(AssaultChargeTray& _assault) {
    if (!_assault.isValid() || !mEnemyZone || mEnemyZone->aliveList().empty()) return nullptr;
    ChaWeaponGrid* weaponGrid = _assault.weapongrid();
    if (!weaponGrid) return nullptr;
    const std::shared_ptr<ChaGridRunCache>& weaponCache = weaponGrid->sharedRunData();
    const LR_WeaponCell* weapon = weaponGrid->weapon();
    const BagWeaponSaveStruct* save = weaponCache ? weaponCache->weapionSave() : nullptr;
    if (weapon && save) {
        const int addAtks = mFightRun ? mFightRun->addAtks() : 0;
        // With a single attack of 10 and a DPS of 3 the value becomes 10 + 2 × 3 = 16. It is
        // written before AddPipe, so the cache handed to the weapon vessel already holds it.
        // Without a definition or a save the old value stays and the pipe is still built.
        weaponCache->mWeaponAtkValue = GameTool_Vals::GetWeaponSingleAtk(*weapon, *save) +
                                       2 * GameTool_Vals::GetWeaponDPS(addAtks, *weapon, *save);
    }

    AssailantPipeParts parts;
    parts.mTray = &_assault;
    parts.mRunPath = _assault.GetCopyLinkUnit();
    parts.mWeapon = {weaponGrid, weaponCache, _assault.GetLinkUnit(weaponGrid), 0};
    for (const AssaultGridUnitActive& active : _assault.pathLinks()) {
        ChaSkillGrid* skillGrid = active.mGridUnit ? active.mGridUnit->skillGrid() : nullptr;
        // Entries without a skill cell leave no gap in mSkills. For skill, other, skill the list
        // holds two cells, and the second skill has index 1, which is the index the affix slots
        // count by.
        if (!skillGrid) continue;
        parts.mSkills.push_back({skillGrid, skillGrid->sharedRunData(),
                                 _assault.GetLinkUnit(skillGrid),
                                 active.mEnergyPack ? active.mEnergyPack->GetShareCount() : 0});
    }
    return AddPipe(parts);
}
