/*
 * Picks the best weapons and skills of the bag for the selected machine and writes them into its
 * edited layout. BestItems finds the running fight and the layout, scores the records and fills
 * the cells; BestItemsPlacer decides when to do so, by watching for rewards, and resets the fight
 * once a changed layout has been saved. The scores also serve the choice of what to decompose.
 */
#include "app/balance/BestItems.h"

#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/layout/MHChargeSystem.h"

namespace {

// The cells of the selected machine at its unlocked level: weapon cells and skill cells, in the
// machine's own order.
struct MachineCells {
    std::vector<Vector2I> weapons;
    std::vector<Vector2I> skills;
};

MachineCells CellsOf(const ChargeDeploySingle& layout) {
    MachineCells cells;
    // A layout still at level 0 is looked up as level 1.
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

// Puts guids[i] into cells[i] and empties the cells left over, so three cells and two guids leave
// the third one empty instead of holding its old item.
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

// Null also when the fight's state is None or Destory. A fight that is Over still counts as
// running, so callers that care have to test for it themselves.
hookFightSysProcess* BestItems::RunningFight() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    hookFightSysProcess* loop = fight && fight->mProcessMgr ? fight->mProcessMgr.get() : nullptr;
    if (!loop || loop->fightSign() == ehookFightProcess::None ||
        loop->fightSign() == ehookFightProcess::Destory)
        return nullptr;
    return loop;
}

CSE_Root* BestItems::EditedRoot() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    return charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr;
}

bool BestItems::IsPlaced(const CSE_Root& root, const std::string& guid) {
    return std::any_of(root.singleList().begin(), root.singleList().end(),
                       [&](const auto& cell) { return !cell->isEmpty() && cell->value() == guid; });
}

// Minus one stands for a weapon whose definition is not found, which sets it apart from a real
// score of zero.
float BestItems::WeaponScore(const BagWeaponSaveStruct& weapon) {
    const LR_WeaponCell* cell = GameTool_Resource::GetLocalRes_Weapon(weapon);
    return cell ? static_cast<float>(GameTool_Vals::GetWeaponCompareAtk(*cell, weapon)) : -1.0f;
}

float BestItems::SkillScore(const BagSkillSaveStruct& skill) {
    return skill._resName == GameTool_Resource::DefultSkillName ? -1.0f : skill._exAtk;
}

bool BestItems::Place() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    CSE_Root* root = EditedRoot();
    ChargeDeploySingle* layout = root ? root->saveData() : nullptr;
    if (!layout) return false;
    const MachineCells cells = CellsOf(*layout);
    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    Fill(*root, cells.weapons, Best(bag.mListBagWeapon, cells.weapons.size(), WeaponScore));
    Fill(*root, cells.skills, Best(bag.mListBagSkill, cells.skills.size(), SkillScore));
    // An unchanged layout is neither saved nor reported, which spares the fight a needless reset.
    if (!charge->mEidtor->CheckEquipIsDif()) return false;
    charge->mEidtor->SaveCurrentRoot();
    return true;
}

void BestItemsPlacer::Act(const std::function<void()>& atReward) {
    hookFightSysProcess* loop = BestItems::RunningFight();
    if (!loop) return;
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    // Folds section and level into one number to compare: section 2, level 5 gives 2005. Keys stay
    // distinct as long as levels are below 1000.
    const int levelKey = farthest.mMaxLevelSection * 1000 + farthest.mMaxLevel;
    const bool rewarded = loop->boardsWon() != mLastBoardsWon || levelKey != mLastLevelKey;
    // Stored before the callback and the placing, so that one reward is handled in one frame.
    mLastBoardsWon = loop->boardsWon();
    mLastLevelKey = levelKey;
    // Runs before Place, so the layout is filled from the bag as the callback leaves it.
    if (rewarded && atReward) atReward();
    // Place is called just on a reward or the first time round. A fight that is already Over needs
    // no break for the new layout.
    if ((rewarded || !mPlacedOnce) && BestItems::Place() &&
        loop->fightSign() != ehookFightProcess::Over)
        mBreakPending = true;
    mPlacedOnce = true;
    // The break may have to wait: the pending flag carries over from frame to frame until the
    // fight is in its Fighting state, then is cleared so that one change causes one reset.
    if (mBreakPending && loop->fightSign() == ehookFightProcess::Fighting) {
        loop->BreakToReset();
        mBreakPending = false;
    }
}
