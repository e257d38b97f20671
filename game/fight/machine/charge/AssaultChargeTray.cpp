/*
 * Runs one weapon cell through repeated rounds of cooling, charging, firing and waiting, moved on
 * by Update once Start has set it going. Init has to come first: it gathers the affix statistics
 * from which the times, the energy of a charge and the fill rate are derived. While charging, the
 * tray walks from the weapon cell along the links, and mRunAssault, mRunEnergyPack and mRunEnergy
 * name the link, the pack and the energy cell being filled. Filled packs collect in mActiveList;
 * path and list stay readable after the fire, until the next charge clears them.
 */
#include "game/fight/machine/charge/AssaultChargeTray.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/FightChargeModelRun.h"

namespace {

constexpr const char* kEnchanUpSkillMissing = "词缀BUFF技能找不到，配置有错误";

}  // namespace

// The affixes go before the base data because ResetBaseData reads the cool-down and energy
// statistics that InitAffix fills. A cell without run data or without a weapon leaves misValid
// false, and Start and Update then do nothing.
void AssaultChargeTray::Init(FightChargeModelRun& modelRun, ChargeMachineRes& machineRes,
                             ChaWeaponGrid& weaponGrid) {
    mModelRun = &modelRun;
    mMachinesRes = &machineRes;
    mWeaponGrid = &weaponGrid;
    mRunPathList.clear();
    mLineToward = eAffixSubLineToward::None;
    misValid = weaponGrid.runData() != nullptr && weaponGrid.weapon() != nullptr;
    if (misValid) {
        InitAffix();
        ResetBaseData();
    }
    weaponGrid.ShowEnergyBar(true);
}

void AssaultChargeTray::InitAffix() {
    const BagWeaponSaveStruct* save = mWeaponGrid->runData()->weapionSave();
    if (!save) return;
    for (const AffixSaveStruct& affix : save->_affixs) {
        // The run form is listed before its definition is looked up, so an affix without a
        // definition still has its entry.
        mAffixRunList.push_back(std::make_unique<AffixRunTray>(affix));
        AffixRunTray& run = *mAffixRunList.back();
        const AffixJsonTray* definition = run.jsonData();
        if (!definition) continue;
        switch (definition->mMainType) {
            case eAffixMainType::linetoward:
                mLineToward = definition->mlineTward;
                break;
            case eAffixMainType::property:
                run.AddValueToDycProperty(definition->eProperty, mAssailantDyc, run.GetMainValue());
                break;
            // An enchanUp affix needs the machine's skill cells, so its value waits for
            // InitAffixEnchanUp.
            case eAffixMainType::enchanUp:
            case eAffixMainType::enchanActive:
                break;
        }
    }
}

// Works on the list that Init built, so it has to run after Init.
void AssaultChargeTray::InitAffixEnchanUp(
    const std::vector<engine::Ref<ChaSkillGrid>>& skillGrids) {
    for (const std::unique_ptr<AffixRunTray>& run : mAffixRunList) {
        const AffixJsonTray* definition = run->jsonData();
        if (!definition || definition->mMainType != eAffixMainType::enchanUp) continue;
        const LR_SkillCell* skill =
            GameTool_Resource::GetLocalRes_Skill(definition->mJsonData.enchanres);
        if (!skill) {
            engine::Debug::LogError(kEnchanUpSkillMissing + run->saveData()._resName);
            continue;
        }
        // A cell holds the skill when the names of the two game objects are equal. Null cells and
        // cells without a skill are passed over, and an affix that finds no holder changes
        // nothing.
        const auto holder =
            std::find_if(skillGrids.begin(), skillGrids.end(), [&](const auto& grid) {
                const ChaGridRunCache* cache = grid ? grid->runData() : nullptr;
                return cache && cache->mLRSkillCell &&
                       cache->mLRSkillCell->gameObject()->name() == skill->gameObject()->name();
            });
        if (holder == skillGrids.end()) continue;
        ChaSkillGrid& grid = **holder;
        run->AddValueToDycProperty(definition->eProperty, grid.runData()->mAssailantDyc,
                                   run->GetMainValue());
        // The value has to be added first, so that the cell computes its energy anew from the
        // changed statistic.
        if (definition->eProperty == eAffixSubProperty::energydec) grid.ResetEnergyRunTime();
    }
}

void AssaultChargeTray::ResetBaseData() {
    const LR_WeaponCell& weapon = *mWeaponGrid->weapon();
    // A cool-down statistic of 0.3 gives a factor of 0.7, so a charge of 2 s takes 1.4 s; a
    // statistic of 0.95 would give 0.05 and is held at 0.1.
    const float factor = std::max(kMinTimeFactor, 1.0f - mAssailantDyc.mCoolDown.value());
    _resChargeTime = weapon._ChargeTime * factor;
    _coolTime = factor * weapon._CoolTime;
    const BagWeaponSaveStruct* save = mWeaponGrid->runData()->weapionSave();
    const int moreEnergy = save ? save->_moreEnergy : 0;
    // An energy statistic below the definition's energy would leave a charge that never ends.
    _resEnergy = std::max(1, weapon._Energy + mAssailantDyc.mEnergy.value() + moreEnergy);
    // With 7 points and 1.4 s the rate is 5 energy cells a second, so each takes 0.2 s.
    _chargeRunValue = static_cast<float>(_resEnergy) / _resChargeTime;
}

void AssaultChargeTray::Start() {
    if (!misValid) return;
    misRun = true;
    StartToCool();
}

void AssaultChargeTray::Update() {
    if (!misRun || !misValid) return;
    const float dt = engine::Time::deltaTime();
    switch (mChargeState) {
        case eAssaultChargeState::Charge:
            UpdateFillEnergyPack(dt);
            // The call above may just have ended the charge. The path list is still whole then,
            // and a link whose last tray has left only redraws the fill it holds.
            for (AssaultLinkUnit* link : mRunPathList) link->Update();
            UpdateView();
            break;
        case eAssaultChargeState::WaitAtk:
            ChargeOverTrigger();
            break;
        case eAssaultChargeState::Wait:
            mCoolTime += dt;
            if (mCoolTime >= kWaitSeconds) {
                if (mWeaponGrid->weaponObj()) {
                    StartToCharge();
                } else {
                    StartToCool();
                }
            }
            // Also runs when the state has just changed, so a charge begun in this frame shows its
            // full points at once.
            UpdateView();
            break;
        case eAssaultChargeState::Cool:
            mCoolTime += dt;
            if (mCoolTime >= _coolTime) StartToCharge();
            UpdateView();
            break;
        case eAssaultChargeState::None:
        case eAssaultChargeState::ConsumeEn:
            break;
    }
}

void AssaultChargeTray::UpdateView() {
    mWeaponGrid->SetEnergyTxt(_RunEnergy);
    // A cool time of 0 is over at once: its bar is full.
    const float cooled = _coolTime > 0.0f ? mCoolTime / _coolTime : 1.0f;
    // The last frame of a cool time usually overshoots: 1.52 s of 1.5 s gives about 1.01, held at
    // 1.
    mWeaponGrid->SetEnergybarValue(engine::Mathf::Clamp01(cooled));
}

void AssaultChargeTray::StartToCool() {
    mWeaponGrid->ShowEnergyBar(true);
    mWeaponGrid->SetEnergybarValue(0.0f);
    mChargeState = eAssaultChargeState::Cool;
    mWeaponGrid->Process_Cool();
}

// The path and mRunAssault are reset together, because FindNextAssaultToward starts at the weapon
// cell when the path is empty and otherwise reads mRunAssault without a null check. Cells left in
// the old path would also be refused as already reached.
void AssaultChargeTray::StartToCharge() {
    mRunPathList.clear();
    mActiveList.clear();
    mRunAssault = nullptr;
    mRunEnergyPack = nullptr;
    mRunEnergy = nullptr;
    _RunEnergy = _resEnergy;
    mChargeState = eAssaultChargeState::Charge;
    mWeaponGrid->Process_Charge();
    GameTool_Sound::PlaySound(SoundConst::Main_Weapon_EnergyFilled);
}

void AssaultChargeTray::StartToWait() {
    mWeaponGrid->ShowEnergyBar(true);
    mChargeState = eAssaultChargeState::Wait;
    mCoolTime = 0.0f;
}

void AssaultChargeTray::EnterPack(AssaultLinkUnit& link) {
    mRunEnergyPack = link.GetEnergyPack();
    // The old energy cell belongs to the pack just replaced, so it is dropped even when the new
    // link has no pack.
    mRunEnergy = nullptr;
    if (!mRunEnergyPack) return;
    mRunEnergyPack->Enter(this);
    mRunEnergy = FindNextEnergy(*mRunEnergyPack);
}

// Example with 3 points and empty packs of two cells: entering the first pack takes a cell and
// leaves 2 points, its second cell leaves 1, and the full pack is activated. The next link's first
// cell takes the last point; once it is full no cell can be taken, the half-filled pack is not
// activated, and the charge fires with one active cell.
void AssaultChargeTray::UpdateFillEnergyPack(float dt) {
    if (!mRunEnergyPack) {
        if (!mRunAssault) mRunAssault = FindNextAssaultToward();
        if (mRunAssault) EnterPack(*mRunAssault);
    }
    if (!mRunEnergy) return;
    const float rest = mRunEnergy->Fill(_chargeRunValue, dt);
    if (!mRunEnergy->isCharge()) return;
    mRunEnergy = FindNextEnergy(*mRunEnergyPack);
    if (mRunEnergy) return;
    if (mRunEnergyPack->isChargeOver()) {
        mActiveList.push_back({mRunAssault->toGridUnit(), mRunEnergyPack});
        mRunAssault->SkillChargeUp();
        GameTool_Sound::PlaySound(SoundConst::Main_Runes_EnergyFilled);
    }
    if (_RunEnergy > 0) {
        AssaultLinkUnit* current = mRunAssault;
        // mRunAssault must still be the old link during this call, since the search goes on from
        // the cell it ends in.
        if (AssaultLinkUnit* next = FindNextAssaultToward()) {
            if (current->line()) current->line()->StopEft();
            mRunAssault = next;
            EnterPack(*next);
            // What Fill gave back for the finished cell goes into the new pack's first cell in the
            // same frame.
            if (mRunEnergy) mRunEnergy->Fill(rest, dt);
            return;
        }
    }
    ChargeOverTrigger();
}

// A point is spent when a cell is taken, not when it is full, so _RunEnergy is already 0 while the
// last cell fills. A pack with no open cell costs nothing.
LinkUnitEnergy* AssaultChargeTray::FindNextEnergy(LuEnergyPack& pack) {
    if (_RunEnergy <= 0) return nullptr;
    LinkUnitEnergy* open = pack.GetCanCharge();
    if (open) --_RunEnergy;
    return open;
}

std::vector<ChaGridBase*> AssaultChargeTray::GetSubNode(const ChaGridBase& from) const {
    std::vector<ChaGridBase*> candidates;
    for (const engine::Ref<ChaGridBase>& next : from.mNextNode) {
        ChaGridBase* node = next.get();
        if (!node || node->type() != eChargyGridType::Skill) continue;
        // Refusing cells already reached keeps a ring of links from being walked forever; a path
        // is never longer than the number of skill cells.
        if (GetLinkUnit(node)) continue;
        candidates.push_back(node);
    }
    return candidates;
}

ChaGridBase* AssaultChargeTray::ChooseBranch(const std::vector<ChaGridBase*>& candidates) const {
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    // Only the column order is turned round, so equal columns go to the smallest row both ways. Of
    // (2,3), (2,1) and (4,0), lefttoright takes (2,1) and righttoleft takes (4,0).
    const auto byColumn = [](bool smallest) {
        return [smallest](const ChaGridBase* a, const ChaGridBase* b) {
            if (a->mUniquePos.x != b->mUniquePos.x) {
                return smallest ? a->mUniquePos.x < b->mUniquePos.x
                                : a->mUniquePos.x > b->mUniquePos.x;
            }
            return a->mUniquePos.y < b->mUniquePos.y;
        };
    };
    const auto byEnergy = [&](bool largest) {
        const auto energyOf = [](const ChaGridBase* cell) {
            return static_cast<const ChaGridRunTime*>(cell)->GetRunTimeEnergy();
        };
        int best = energyOf(candidates.front());
        for (const ChaGridBase* cell : candidates) {
            best = largest ? std::max(best, energyOf(cell)) : std::min(best, energyOf(cell));
        }
        // The best value comes from the candidates themselves, so this list is never empty.
        // Energies 3, 5, 5 draw between the two 5s for the largest, while the smallest is the 3,
        // taken without a draw.
        std::vector<ChaGridBase*> tied;
        for (ChaGridBase* cell : candidates) {
            if (energyOf(cell) == best) tied.push_back(cell);
        }
        return tied.size() == 1 ? tied.front() : Ex_ArrayList::randGet(tied, tied.front());
    };
    switch (mLineToward) {
        case eAffixSubLineToward::lefttoright:
            return *std::min_element(candidates.begin(), candidates.end(), byColumn(true));
        case eAffixSubLineToward::righttoleft:
            return *std::min_element(candidates.begin(), candidates.end(), byColumn(false));
        case eAffixSubLineToward::abovetolow:
            return byEnergy(true);
        case eAffixSubLineToward::lowtoabove:
            return byEnergy(false);
        case eAffixSubLineToward::None:
            break;
    }
    return Ex_ArrayList::RandomArrayList(candidates).front();
}

// Where the choice is random each call draws anew, so a look ahead need not name the cell the path
// takes later.
ChaGridBase* AssaultChargeTray::GetNextNode(ChaGridBase& from) const {
    return ChooseBranch(GetSubNode(from));
}

AssaultLinkUnit* AssaultChargeTray::FindNextAssaultToward() {
    ChaGridBase* from =
        mRunPathList.empty() ? static_cast<ChaGridBase*>(mWeaponGrid.get()) : mRunAssault->to();
    if (!from) return nullptr;
    ChaGridBase* chosen = GetNextNode(*from);
    if (!chosen) return nullptr;
    AssaultLinkUnit* link = mModelRun ? mModelRun->GetLinkUnit(from, chosen) : nullptr;
    if (!link) {
        engine::Debug::LogError("AssaultChargeTray: no link from " + from->Describe() + " to " +
                                chosen->Describe());
        return nullptr;
    }
    // The link is entered before its pack is asked for, and it joins the path so that GetSubNode
    // leaves out its end cell from now on.
    link->Enter(this);
    mRunPathList.push_back(link);
    return link;
}

AssaultLinkUnit* AssaultChargeTray::GetLinkUnit(const ChaGridBase* to) const {
    const auto found = std::find_if(mRunPathList.begin(), mRunPathList.end(),
                                    [&](const AssaultLinkUnit* link) { return link->to() == to; });
    return found == mRunPathList.end() ? nullptr : *found;
}

AssaultGridHitUnit& AssaultChargeTray::GetGridHitUnit(ChaSkillGrid& skillGrid) {
    for (const std::unique_ptr<AssaultGridHitUnit>& hit : mHitlvs) {
        if (hit->mGrid.get() == &skillGrid) return *hit;
    }
    // Each unit is allocated on its own, so a returned reference stays valid when the list grows.
    mHitlvs.push_back(std::make_unique<AssaultGridHitUnit>(
        AssaultGridHitUnit{&skillGrid, skillGrid.AddHitNumber(0)}));
    return *mHitlvs.back();
}

// When no chain can be built, links and packs stay entered and Update tries again each frame in
// WaitAtk. They are released only after FireAssault has succeeded.
void AssaultChargeTray::ChargeOverTrigger() {
    if (!mModelRun || !mModelRun->FireAssault(*this)) {
        mChargeState = eAssaultChargeState::WaitAtk;
        return;
    }
    ChargeOverPorcess();
}

void AssaultChargeTray::ChargeOverPorcess() {
    for (AssaultLinkUnit* link : mRunPathList) link->Exit(this);
    for (const AssaultGridUnitActive& active : mActiveList) active.mEnergyPack->Exit(this);
    // A pack the points did not fill is missing from mActiveList, so the current pack is left here
    // as well.
    if (mRunEnergyPack) mRunEnergyPack->Exit(this);
    mWeaponGrid->ShowEnergyBar(false);
    StartToWait();
}
