#include "app/balance/BalancePlayer.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiPageCharge.h"

namespace {

hookFightSysProcess* Loop() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight && fight->mProcessMgr ? fight->mProcessMgr.get() : nullptr;
}

// The cells of the selected machine at its unlocked level: weapon cells and skill cells, in the
// machine's own order.
struct MachineCells {
    std::vector<Vector2I> weapons;
    std::vector<Vector2I> skills;
};

MachineCells CellsOf(const ChargeDeploySingle& layout) {
    MachineCells cells;
    const ChargeMachineTopStamp* stamp = GameTool_Resource::GetLocalRes_ChargeMachine(
        layout.mSelectEnchantSysName, std::max(layout.mMaxLevel, 1));
    const ChargeMachineRes* res =
        stamp && stamp->mRunRoot ? stamp->mRunRoot->GetComponent<ChargeMachineRes>() : nullptr;
    if (!res) return cells;
    for (const auto& cell : res->mAllWeapons)
        if (cell) cells.weapons.push_back(cell->mUniquePos);
    for (const auto& cell : res->mAllSkill)
        if (cell) cells.skills.push_back(cell->mUniquePos);
    return cells;
}

CSE_Root* EditedRoot() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    return charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr;
}

bool IsPlaced(const CSE_Root& root, const std::string& guid) {
    return std::any_of(root.singleList().begin(), root.singleList().end(),
                       [&](const auto& cell) { return !cell->isEmpty() && cell->value() == guid; });
}

float SkillScore(const BagSkillSaveStruct& skill) {
    return skill._resName == GameTool_Resource::DefultSkillName ? -1.0f : skill._exAtk;
}

float WeaponScore(const BagWeaponSaveStruct& weapon) {
    const LR_WeaponCell* cell = GameTool_Resource::GetLocalRes_Weapon(weapon);
    return cell ? static_cast<float>(GameTool_Vals::GetWeaponCompareAtk(*cell, weapon)) : -1.0f;
}

// The guids of the `count` best records by `score`, best first (the first of equals first).
template <typename Record, typename Score>
std::vector<std::string> Best(const std::vector<Record>& records, std::size_t count, Score score) {
    std::vector<const Record*> order;
    for (const Record& record : records)
        if (score(record) >= 0.0f) order.push_back(&record);
    std::stable_sort(order.begin(), order.end(),
                     [&](const Record* a, const Record* b) { return score(*a) > score(*b); });
    std::vector<std::string> guids;
    for (std::size_t i = 0; i < order.size() && i < count; ++i) guids.push_back(order[i]->_Guid);
    return guids;
}

void Fill(CSE_Root& root, const std::vector<Vector2I>& cells,
          const std::vector<std::string>& guids) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto single = root.GetCesSingleData(cells[i]);
        if (i < guids.size())
            single->SetData(guids[i]);
        else
            single->UnSetData();
    }
}

}  // namespace

void BalancePlayer::Act() {
    hookFightSysProcess* loop = Loop();
    if (!loop || loop->fightSign() == ehookFightProcess::None ||
        loop->fightSign() == ehookFightProcess::Destory)
        return;
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    const int levelKey = farthest.mMaxLevelSection * 1000 + farthest.mMaxLevel;
    const bool rewarded = loop->boardsWon() != mLastBoardsWon || levelKey != mLastLevelKey;
    mLastBoardsWon = loop->boardsWon();
    mLastLevelKey = levelKey;
    // A layout saved after a win reaches the next board by itself; one saved before or while a
    // board is fought reaches it by breaking the board off once it is being fought.
    if (rewarded) DecomposeWhenFull();
    if ((rewarded || !mPlacedOnce) && PlaceBestItems() &&
        loop->fightSign() != ehookFightProcess::Over)
        mBreakPending = true;
    mPlacedOnce = true;
    if (mBreakPending && loop->fightSign() == ehookFightProcess::Fighting) {
        loop->BreakToReset();
        mBreakPending = false;
    }
    TapChallengeWhenLit();
    while (EnhanceLowestPlacedWeapon()) {
    }
}

bool BalancePlayer::PlaceBestItems() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    CSE_Root* root = EditedRoot();
    ChargeDeploySingle* layout = root ? root->saveData() : nullptr;
    if (!layout) return false;
    const MachineCells cells = CellsOf(*layout);
    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    Fill(*root, cells.weapons, Best(bag.mListBagWeapon, cells.weapons.size(), WeaponScore));
    Fill(*root, cells.skills, Best(bag.mListBagSkill, cells.skills.size(), SkillScore));
    if (!charge->mEidtor->CheckEquipIsDif()) return false;
    charge->mEidtor->SaveCurrentRoot();
    return true;
}

bool BalancePlayer::TapChallengeWhenLit() {
    hookFightSysProcess* loop = Loop();
    const RunLevelTray& run = loop->runLevelTray();
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    if (loop->IsCDMode() || farthest.mState != 0 ||
        !GameTool_Vals::isFarthestlevel(run.mSection, run.mLevel))
        return false;
    const MapDesign* map = GameTool_Resource::GetMainMap(run.mSection, run.mLevel);
    if (!map || farthest.mExps < map->expValue) return false;
    loop->HandleBreakChallengeReset();
    return true;
}

bool BalancePlayer::EnhanceLowestPlacedWeapon() {
    CSE_Root* root = EditedRoot();
    if (!root) return false;
    BagWeaponSaveStruct* lowest = nullptr;
    for (BagWeaponSaveStruct& weapon : GameSave_Bagpack::instance()->mListBagWeapon) {
        if (!IsPlaced(*root, weapon._Guid) ||
            weapon._intensifylevel >= GameTool_Vals::GetWeaponUpgradeMaxIntensify(weapon._quality))
            continue;
        if (!lowest || weapon._intensifylevel < lowest->_intensifylevel) lowest = &weapon;
    }
    if (!lowest) return false;
    GameSave_Common& common = *GameSave_Common::instance();
    const std::int64_t price =
        GameTool_Vals::GetWeaponUpgradeMoney(*lowest, lowest->_intensifylevel);
    if (price <= 0 || common.GetMoney() < price) return false;
    common.AddMoney(-price);
    if (ToolCore::GetRandomHit(1.0f, GameTool_Vals::GetWeaponUpgradeprobability(*lowest)))
        ++lowest->_intensifylevel;
    ++mPurchases;
    GameSaveMgr::Instance().SaveAll();
    return true;
}

namespace {

// The records beyond the `kept` best by `score` that no cell holds.
template <typename Record, typename Score>
std::vector<Record> Surplus(const std::vector<Record>& records, std::size_t kept, Score score,
                            const CSE_Root& root) {
    const std::vector<std::string> best = Best(records, kept, score);
    std::vector<Record> surplus;
    for (const Record& record : records) {
        if (std::find(best.begin(), best.end(), record._Guid) == best.end() &&
            !IsPlaced(root, record._Guid) && score(record) >= 0.0f)
            surplus.push_back(record);
    }
    return surplus;
}

}  // namespace

void BalancePlayer::DecomposeWhenFull() {
    uiPageCharge* page = uiPageCharge::Current();
    const CSE_Root* root = EditedRoot();
    if (!page || !root) return;
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    const bool weaponsFull = bag.mListBagWeapon.size() >= kBagFull;
    const bool skillsFull = bag.mListBagSkill.size() >= kBagFull;
    if (weaponsFull) {
        const auto weapons = Surplus(bag.mListBagWeapon, kBagKept, WeaponScore, *root);
        bag.ReMoveWeapon(weapons);
        page->ResolveWeapons(weapons);
    }
    if (skillsFull) {
        const auto skills = Surplus(bag.mListBagSkill, kBagKept, SkillScore, *root);
        bag.ReMoveSkill(skills);
        page->ResolveSkills(skills);
    }
    if (weaponsFull || skillsFull) GameSaveMgr::Instance().SaveAll();
}
