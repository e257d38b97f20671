// The money, weapon and skill drops of a won board, box weapons and the pools' rebuild.

#include "game/data/drop/GameTool_DropOut.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"

namespace {

constexpr int kWeaponBoundStep = 7;  // every weapon of the last roll moves the bounds up by this

MapDesign* MapOf(const RunLevelTray& run) {
    return GameTool_Resource::GetMainMap(run.mSection, run.mLevel);
}

// The pool must not be empty, which both callers check first. Range leaves out its upper bound, so
// the index stays below the size. The result refers into the pool and lasts only until the pool
// changes.
const std::string& DrawFrom(const std::vector<std::string>& pool) {
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

void GameTool_DropOut::Reset() {
    _weaponDropList.clear();
    _SkillDropList.clear();
    mMaxWeaponhas = 100;
    mMaxSkillhas = 100;
    mLastWeaponCount = 0;
    mLastCreateTime = 0;
}

// The returned amount is already in the save, so a caller must not add it again. Without a map the
// save stays untouched.
std::int64_t GameTool_DropOut::MoneyDrop(const RunLevelTray& run) {
    const MapDesign* map = MapOf(run);
    if (!map) return 0;
    // The fight raises the money event after the board's settlement.
    GameSave_Common::instance()->AddMoneyWithoutEvent(map->currency);
    return map->currency;
}

bool GameTool_DropOut::CreateLootsLevelWin(const RunLevelTray& run) {
    // Both results are stored before the || because calling the rolls inside it would skip the
    // skill roll whenever a weapon dropped.
    const bool weapons = CreateWeaponForLevelWin(run);
    const bool skill = CreateSkillForLevelWin(run);
    return weapons || skill;
}

bool GameTool_DropOut::CreateWeaponForLevelWin(const RunLevelTray& run) {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    // The limit is tested once, before the roll, so a bag of 99 with a limit of 100 can still end
    // at 102.
    if (static_cast<int>(bag.mListBagWeapon.size()) >= mMaxWeaponhas || _weaponDropList.empty()) {
        return false;
    }
    const MapDesign* map = MapOf(run);
    if (!map) return false;
    // A generous roll makes the next one poorer. After 3 weapons the shift is 21 and the bounds
    // are 56, 86, 111, 121: a draw of 50, worth one weapon without the shift, now gives none, and
    // 95 gives two instead of three.
    const int shift = kWeaponBoundStep * mLastWeaponCount;
    const std::vector<int> bounds = {35 + shift, 65 + shift, 90 + shift, 100 + shift};
    const int r = engine::Random::Range(0, 100);
    const int count = std::clamp(ToolCore::GetStepInArrayLess(bounds, r), 0, 3);
    // A roll of 0 is stored too, which puts the bounds back to their start for the next board.
    mLastWeaponCount = count;
    for (int i = 0; i < count; ++i) {
        bag.AddWeapons(GameTool_CreateFactory::Packweapon(DrawFrom(_weaponDropList), 1, *map, 0));
    }
    return count > 0;
}

bool GameTool_DropOut::CreateSkillForLevelWin(const RunLevelTray& run) {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    if (static_cast<int>(bag.mListBagSkill.size()) >= mMaxSkillhas || _SkillDropList.empty()) {
        return false;
    }
    const MapDesign* map = MapOf(run);
    if (!map) return false;
    const int r = engine::Random::Range(0, 100);
    // The clamp folds the two upper steps into one: a draw of 20 gives no skill, while 70 and 95
    // both give one.
    if (std::clamp(ToolCore::GetStepInArrayLess(std::vector<int>{50, 90, 100}, r), 0, 1) == 0) {
        return false;
    }
    if (std::optional<BagSkillSaveStruct> skill =
            GameTool_CreateFactory::PackAtkSkill(DrawFrom(_SkillDropList), 1, map->totalMapIndex)) {
        bag.AddSkill(std::move(*skill));
    }
    return true;
}

BagWeaponSaveStruct GameTool_DropOut::CreateWeaponFBox(const std::string& weaponname, int level,
                                                       bool isOrg, int oneapp, int twoapp) {
    const int r = engine::Random::Range(0, oneapp + twoapp);
    // With oneapp 30 and twoapp 70, an orange box that draws 20 gets 2 + 1 + 1 = 4, and a plain
    // box that draws 80 stays at 2.
    const int quality = 2 + (isOrg ? 1 : 0) + (r <= oneapp ? 1 : 0);
    BagWeaponSaveStruct weapon =
        GameTool_CreateFactory::Packweapon(weaponname, quality, level, 1, 0);
    GameSave_Bagpack::instance()->AddWeapons(weapon);
    return weapon;
}

void GameTool_DropOut::AutoAppendReward(const RunLevelTray& levelinfo) {
    // Cleared before the checks, so missing reward data leaves both pools empty and the board
    // rolls then drop nothing. The page is accumulated, so replacing the pools keeps the rewards
    // of earlier levels.
    _SkillDropList.clear();
    _weaponDropList.clear();
    MHGlobalData* data = MHGlobalData::instance();
    if (!data || !data->mLevelReward) return;
    const std::optional<LevelRewardPage> page =
        data->mLevelReward->GetRewardAcc(levelinfo.mSection, levelinfo.mLevel);
    if (!page) return;
    _SkillDropList = page->unlockenchant;
    _weaponDropList = page->weaponunlock;
}
