/*
 * Builds one board's machine and its run objects from the saved layout, then drives the charge
 * trays while the board is fought. Reset works in a fixed order: clear, copy the template, refresh
 * the cells, place the items, then make the trays and units from what the cells now hold. The run
 * objects refer to cells of the machine copy, so both are replaced together. Update ticks nothing
 * unless StartToRun has set the run flag, and attacks and the board break go out through stored
 * handles.
 */
#include "game/fight/machine/FightChargeModelRun.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/machine/layout/MHChargeSystem.h"

CF_REFLECT(FightChargeModelRun);

namespace {

const char* kWho = "FightChargeModelRun: ";

// A linear search that passes over empty references and returns null when nothing matches. The
// first match wins, so a position must be unique within one array.
template <typename Cell>
Cell* CellAt(const std::vector<engine::Ref<Cell>>& cells, Vector2I pos) {
    for (const engine::Ref<Cell>& cell : cells) {
        if (cell && cell->mUniquePos == pos) return cell.get();
    }
    return nullptr;
}

eAbilityConfigType AbilityTypeOf(const engine::Ref<LRA_AtkerRoot>& ability) {
    return ability ? ability->_abilitytype : eAbilityConfigType::None;
}

void ReportNoCell(const ChargeDeployGrid& placement) {
    engine::Debug::LogError(std::string(kWho) + "no cell at " +
                            Vector2I(placement.m_Pos_x, placement.m_Pos_y).ToString() + " for \"" +
                            placement.mConnectionValue + "\"; the placement is skipped");
}

// The run data of a placed item on its cell.
template <typename Definition>
std::shared_ptr<ChaGridRunCache> PlacedCache(const ChargeDeployGrid& placement, ChaGridBase& cell,
                                             const Definition& definition) {
    // Weapons and skills share this because both definitions carry _AbilityObj. The caller adds
    // its own definition pointer before handing the cache to the cell.
    auto cache = std::make_shared<ChaGridRunCache>(Vector2I(placement.m_Pos_x, placement.m_Pos_y),
                                                   placement.mConnectionValue);
    cache->mGridParent = &cell;
    cache->mAbilityType = AbilityTypeOf(definition._AbilityObj);
    return cache;
}

void ReportNoDefinition(const std::string& guid, const std::string& name) {
    engine::Debug::LogError(std::string(kWho) + "\"" + guid + "\" has no definition \"" + name +
                            "\"; the cell stays empty");
}

}  // namespace

void FightChargeModelRun::Reset() {
    // Clearing comes first, so a failure further down leaves no machine instead of the previous
    // board's.
    ClearMachine();
    MHChargeSystem* charge = MHChargeSystem::instance();
    ChargeDeploySingle* layout =
        charge && charge->mSaveHandler ? charge->mSaveHandler->GetCurrentDeploy() : nullptr;
    if (!layout) {
        engine::Debug::LogError(std::string(kWho) + "no layout to build a machine from");
        return;
    }
    // The steps below dereference mChargeMachineRes, which is null after a failed CreateMachine.
    if (!CreateMachine(*layout)) return;
    for (const engine::Ref<ChaWeaponGrid>& weapon : mChargeMachineRes->mAllWeapons) {
        if (weapon) weapon->ResetInfo();
    }
    for (const engine::Ref<ChaSkillGrid>& skill : mChargeMachineRes->mAllSkill) {
        if (skill) skill->ResetInfoRun();
    }
    // Placing must come before InitAllAssaultCarge, which takes a skill cell without run data as
    // empty and gives it the default skill.
    UpdateAllInfo(*layout);
    InitAllAssaultCarge();
}

// The run flag and the two handles survive this. Call EndRun before a Reset, otherwise Update
// would tick new trays that StartToRun has not started.
void FightChargeModelRun::ClearMachine() {
    if (mChargemachine) {
        engine::GameObject* old = mChargemachine->gameObject();
        // Hidden first, so the old machine does not show beside the new one if the destruction
        // takes effect later.
        Ex_GameObject::to(old, false);
        Ex_GameObject::safeDestory(old);
    }
    mChargemachine = nullptr;
    mChargeMachineRes = nullptr;
    // Removes whatever else hangs under the root, beyond the copy tracked in mChargemachine.
    if (mChargeMachineRoot) Ex_Transform::DeleteChildren(mChargeMachineRoot->transform());
    massaultChargeList.clear();
    mRunGridUnit.clear();
    mRunPathList.clear();
    mAllAtks = 0;
}

bool FightChargeModelRun::CreateMachine(const ChargeDeploySingle& layout) {
    const ChargeMachineTopStamp* stamp = GameTool_Resource::GetLocalRes_ChargeMachine(
        layout.mSelectEnchantSysName, layout.mMaxLevel);
    if (!stamp || !mChargeMachineRoot) {
        engine::Debug::LogError(std::string(kWho) + "no machine \"" + layout.mSelectEnchantSysName +
                                "\" of level " + std::to_string(layout.mMaxLevel));
        return false;
    }
    engine::GameObject* copy = engine::Object::Instantiate(stamp->gameObject());
    Ex_Transform::toParentClear(copy->transform(), mChargeMachineRoot->transform());
    copy->SetName(stamp->gameObject()->name());
    Ex_GameObject::to(copy, true);
    // Needs no null check, since the copied object is the one that carries the stamp.
    mChargemachine = copy->GetComponent<ChargeMachineTopStamp>();
    if (mChargemachine->mEditRoot) Ex_GameObject::to(mChargemachine->mEditRoot, false);
    if (mChargemachine->mRunRoot) Ex_GameObject::to(mChargemachine->mRunRoot, true);
    // When this gives null, the copy stays under the root without run objects until the next
    // ClearMachine.
    mChargeMachineRes = ChargeMachineRes::RunRootOf(*mChargemachine);
    return mChargeMachineRes != nullptr;
}

void FightChargeModelRun::UpdateAllInfo(ChargeDeploySingle& layout) {
    const ChargeDeploySubPage* page = layout.GetCurentSubPage();
    // Without a page no item is placed, yet Reset goes on, so skill cells without run data still
    // get the default skill.
    if (!page) return;
    for (const ChargeDeployGrid& placement : page->mCDGridList) {
        const Vector2I pos(placement.m_Pos_x, placement.m_Pos_y);
        // The position alone decides the kind, not the item: any position that is not a weapon one
        // goes to PlaceSkill, and its value is looked up among the skills.
        if (GameTool_Vals::GetGridTypeFromPos(pos) == eChargyGridType::Weapon) {
            PlaceWeapon(placement);
        } else {
            PlaceSkill(placement);
        }
    }
}

void FightChargeModelRun::PlaceWeapon(const ChargeDeployGrid& placement) {
    const Vector2I pos(placement.m_Pos_x, placement.m_Pos_y);
    ChaWeaponGrid* cell = CellAt(mChargeMachineRes->mAllWeapons, pos);
    if (!cell) return ReportNoCell(placement);
    // A weapon's connection value is looked up as a guid, whereas PlaceSkill looks its value up
    // through GetBagSkillSaveFormRes.
    BagWeaponSaveStruct* save =
        GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(placement.mConnectionValue);
    if (!save) return;
    LR_WeaponCell* definition = GameTool_Resource::GetLocalRes_Weapon(*save);
    if (!definition) return ReportNoDefinition(save->_Guid, save->_resName);
    auto cache = PlacedCache(placement, *cell, *definition);
    cache->mLRWeaponCell = definition;
    cache->mWeaponAtkValue = GameTool_Vals::GetWeaponSingleAtk(*definition, *save);
    cell->SetRunData(std::move(cache));
    // ResetInfo shows the energy and bar from the run data, so it has to follow SetRunData.
    cell->ResetInfo();
}

void FightChargeModelRun::PlaceSkill(const ChargeDeployGrid& placement) {
    const Vector2I pos(placement.m_Pos_x, placement.m_Pos_y);
    ChaSkillGrid* cell = CellAt(mChargeMachineRes->mAllSkill, pos);
    if (!cell) return ReportNoCell(placement);
    const BagSkillSaveStruct* save =
        GameSave_Bagpack::instance()->GetBagSkillSaveFormRes(placement.mConnectionValue);
    if (!save) return;
    LR_SkillCell* definition = GameTool_Resource::GetLocalRes_Skill(*save);
    if (!definition) return ReportNoDefinition(save->_Guid, save->_resName);
    auto cache = PlacedCache(placement, *cell, *definition);
    // The cache keeps a copy of the save, from which InitAllAssaultCarge later reads the extra
    // attack.
    cache->mSkillSave = save->Copy();
    cache->mLRSkillCell = definition;
    cell->SetRunData(std::move(cache));
    cell->ResetInfoRun();
}

void FightChargeModelRun::InitAllAssaultCarge() {
    ChargeMachineRes& machine = *mChargeMachineRes;
    mAllAtks = 0;
    LR_SkillCell* defaultSkill = GameTool_Resource::GetDefultSkill();
    if (!defaultSkill) {
        engine::Debug::LogError(std::string(kWho) + "no default skill \"" + mDefultValue +
                                "\"; empty skill cells stay without run data");
    }
    for (const engine::Ref<ChaSkillGrid>& skill : machine.mAllSkill) {
        if (!skill) continue;
        if (const ChaGridRunCache* cache = skill->runData()) {
            // Each value is cut to an integer before it is added: 1.7 and 2.6 give 1 + 2 = 3, not
            // 4.
            if (cache->mSkillSave) mAllAtks += engine::Mathf::TruncToInt(cache->mSkillSave->_exAtk);
            continue;
        }
        if (!defaultSkill) continue;
        // A default skill gets no mSkillSave and adds nothing to mAllAtks.
        auto cache = std::make_shared<ChaGridRunCache>(skill->mUniquePos, mDefultValue);
        cache->mLRSkillCell = defaultSkill;
        skill->SetRunData(std::move(cache));
        skill->ResetInfoRun();
    }
    // The trays come after the skill loop, so InitAffixEnchanUp sees the skill cells with their
    // default skills already set.
    for (const engine::Ref<ChaWeaponGrid>& weapon : machine.mAllWeapons) {
        if (!weapon) continue;
        auto tray = std::make_unique<AssaultChargeTray>();
        tray->Init(*this, machine, *weapon);
        tray->InitAffixEnchanUp(machine.mAllSkill);
        massaultChargeList.push_back(std::move(tray));
    }
    // These units must exist before the links below, which look up their target's unit through
    // GetGridUnit.
    for (const engine::Ref<ChaSkillGrid>& skill : machine.mAllSkill) {
        if (skill) mRunGridUnit.push_back(std::make_unique<AssaultGridUnit>(skill.get()));
    }
    for (const engine::Ref<ChaLinkLine>& line : machine.mAllLines) {
        if (!line) continue;
        // Grid units exist for skill cells only, so a link that ends on a weapon cell gets a null
        // unit.
        mRunPathList.push_back(std::make_unique<AssaultLinkUnit>(line->mFromGrid.get(),
                                                                 line->mToGrid.get(), line.get(),
                                                                 GetGridUnit(line->mToGrid.get())));
    }
}

void FightChargeModelRun::StartToRun() {
    misRun = true;
    for (const std::unique_ptr<AssaultChargeTray>& tray : massaultChargeList) tray->Start();
}

void FightChargeModelRun::EndRun() {
    misRun = false;
    for (const std::unique_ptr<AssaultChargeTray>& tray : massaultChargeList) tray->End();
}

void FightChargeModelRun::Update() {
    if (!misRun) return;
    // The index loop rereads the size at each step, where a range-for would hold iterators that a
    // change of the list can invalidate.
    for (std::size_t index = 0; index < massaultChargeList.size(); ++index) {
        massaultChargeList[index]->Update();
    }
}

// Compares addresses, not positions. The list owns the returned unit, so the pointer ends with the
// next ClearMachine.
AssaultGridUnit* FightChargeModelRun::GetGridUnit(const ChaGridBase* cell) const {
    for (const std::unique_ptr<AssaultGridUnit>& unit : mRunGridUnit) {
        if (unit->skillGrid() == cell) return unit.get();
    }
    return nullptr;
}

// Direction counts: a link from A to B is not found by asking for B to A.
AssaultLinkUnit* FightChargeModelRun::GetLinkUnit(const ChaGridBase* from,
                                                  const ChaGridBase* to) const {
    for (const std::unique_ptr<AssaultLinkUnit>& link : mRunPathList) {
        if (link->from() == from && link->to() == to) return link.get();
    }
    return nullptr;
}

void FightChargeModelRun::ResetLevelBtn() {
    if (mBoardBreak) mBoardBreak();
}

void FightChargeModelRun::SetAssaultFire(AssaultFire fire) {
    mAssaultFire = std::move(fire);
    // An empty function also comes through here when the handle is taken back, so the missing-fire
    // line can be written again afterwards.
    mToldNoFire = false;
}

bool FightChargeModelRun::FireAssault(AssaultChargeTray& tray) {
    if (mAssaultFire) return mAssaultFire(tray);
    // Every waiting tray asks again each frame: one line says it all.
    if (!mToldNoFire)
        engine::Debug::LogError(std::string(kWho) + "no attack-chain manager; the charge waits");
    mToldNoFire = true;
    return false;
}
