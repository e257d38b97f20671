/*
 * Plays by fixed rules through the game's own calls, once per frame while a fight runs. Act lets
 * the placer fill the machine first, with decomposing as its reward callback, then tries the
 * challenge, then spends money on placed weapons. Each step reads the state the one before it left
 * in the save and the edited layout.
 */
#include "app/balance/BalancePlayer.h"

#include <algorithm>
#include <vector>

#include "app/balance/BestItems.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"
#include "game/screens/charge/uiPageCharge.h"

void BalancePlayer::Act() {
    if (!BestItems::RunningFight()) return;
    mPlacer.Act([this] { DecomposeWhenFull(); });
    TapChallengeWhenLit();
    // The lowest weapon is chosen anew on each pass. The loop ends when none qualifies, the money
    // is short or the popup took no payment.
    while (EnhanceLowestPlacedWeapon()) {
    }
}

bool BalancePlayer::TapChallengeWhenLit() {
    hookFightSysProcess* loop = BestItems::RunningFight();
    const RunLevelTray& run = loop->runLevelTray();
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    if (loop->IsCDMode() || farthest.mState != 0 ||
        !GameTool_Vals::isFarthestlevel(run.mSection, run.mLevel))
        return false;
    const MapDesign* map = GameTool_Resource::GetMainMap(run.mSection, run.mLevel);
    // With an expValue of 100, experience of 99 waits and 100 taps.
    if (!map || farthest.mExps < map->expValue) return false;
    loop->HandleBreakChallengeReset();
    return true;
}

bool BalancePlayer::EnhanceLowestPlacedWeapon() {
    CSE_Root* root = BestItems::EditedRoot();
    if (!root) return false;
    BagWeaponSaveStruct* lowest = nullptr;
    for (BagWeaponSaveStruct& weapon : GameSave_Bagpack::instance()->mListBagWeapon) {
        if (!BestItems::IsPlaced(*root, weapon._Guid) ||
            weapon._intensifylevel >= GameTool_Vals::GetWeaponUpgradeMaxIntensify(weapon._quality))
            continue;
        // The strict comparison gives a tie to the weapon that comes first in the bag: of levels
        // 2, 1 and 1, the first 1 is taken.
        if (!lowest || weapon._intensifylevel < lowest->_intensifylevel) lowest = &weapon;
    }
    if (!lowest) return false;
    GameSave_Common& common = *GameSave_Common::instance();
    const std::int64_t price =
        GameTool_Vals::GetWeaponUpgradeMoney(*lowest, lowest->_intensifylevel);
    // When the lowest weapon is too dear, nothing is bought, even if another placed one could be
    // paid for.
    if (price <= 0 || common.GetMoney() < price) return false;
    // The weapon popup's own enhancement: it pays, rolls the chance, raises the level and saves.
    LR_WeaponCell* definition = GameTool_Resource::GetLocalRes_Weapon(*lowest);
    FCanvas_WeponInfo* popup = definition ? FCanvas_WeponInfo::Instance() : nullptr;
    if (!popup) return false;
    popup->Set(*definition, *lowest);
    const std::int64_t before = common.GetMoney();
    popup->upgradeClickEvent();
    // The money tells whether the enhancement was paid for, so a paid roll counts as a purchase
    // whatever its outcome. Returning false on an unchanged sum also keeps the loop in Act from
    // repeating the same click without end.
    if (common.GetMoney() == before) return false;
    ++mPurchases;
    return true;
}

namespace {

// The records beyond the `kept` best by `score` that no cell holds.
template <typename Record, typename Score>
std::vector<Record> Surplus(const std::vector<Record>& records, std::size_t kept, Score score,
                            const CSE_Root& root) {
    const std::vector<std::string> best = BestItems::Best(records, kept, score);
    std::vector<Record> surplus;
    for (const Record& record : records) {
        // A negative score marks a weapon without a definition or the default skill; such records
        // stay in the bag.
        if (std::find(best.begin(), best.end(), record._Guid) == best.end() &&
            !BestItems::IsPlaced(root, record._Guid) && score(record) >= 0.0f)
            surplus.push_back(record);
    }
    return surplus;
}

}  // namespace

void BalancePlayer::DecomposeWhenFull() {
    uiPageCharge* page = uiPageCharge::Current();
    const CSE_Root* root = BestItems::EditedRoot();
    if (!page || !root) return;
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    // Both sizes are taken before anything is removed, so the save at the end still knows that a
    // bag was full. At 90 weapons with 40 kept, at most 50 go, fewer when some of the others are
    // placed or score below zero.
    const bool weaponsFull = bag.mListBagWeapon.size() >= kBagFull;
    const bool skillsFull = bag.mListBagSkill.size() >= kBagFull;
    if (weaponsFull) {
        // Surplus returns copies, so the page can still pay out the records after the bag has
        // dropped them.
        const auto weapons = Surplus(bag.mListBagWeapon, kBagKept, BestItems::WeaponScore, *root);
        bag.ReMoveWeapon(weapons);
        page->ResolveWeapons(weapons);
    }
    if (skillsFull) {
        const auto skills = Surplus(bag.mListBagSkill, kBagKept, BestItems::SkillScore, *root);
        bag.ReMoveSkill(skills);
        page->ResolveSkills(skills);
    }
    if (weaponsFull || skillsFull) GameSaveMgr::Instance().SaveAll();
}
