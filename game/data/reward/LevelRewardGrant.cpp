// Granting a level's reward and the start-up rebuild of what the rewards unlocked.
//
// A reward may name a machine that has no saved layout yet (the charge system makes a layout
// only for the machine it selects). The grant makes that layout the way the charge system does
// (machine name, level 0, page 0, three empty pages), then raises its level, so that the rest of
// the grant (pools, weapon, money) and the machine's unlock are never lost.

#include "engine/log/Debug.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"

namespace {

void SyncEnchantAffixes() {
    if (MHAffixUpgrade* affixes = MHAffixUpgrade::instance()) affixes->SyncEnchanUpSkillActive();
}

ChargeDeploySingle& LayoutOf(const std::string& machine) {
    GameSave_Common& common = *GameSave_Common::instance();
    if (ChargeDeploySingle* layout = common.GetDeploySingleStruct(machine)) return *layout;
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = machine;
    layout.mMaxLevel = 0;
    layout.mSubChargeIndex = 0;
    layout.Init();
    return common.mChargEdeploy.mEdepolyList.emplace_back(std::move(layout));
}

template <typename List>
void Append(List& to, const List& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void LevelRewardMgr::RaiseMachineLevels(const LevelRewardPage& page) {
    for (std::size_t i = 0; i < page.formation.size(); ++i) {
        ChargeDeploySingle& layout = LayoutOf(page.formation[i]);
        layout.mMaxLevel = std::max(layout.mMaxLevel, page.formationlevel[i]);
    }
}

bool LevelRewardMgr::AppendReward(int insection, int inlevel) {
    const std::optional<LevelRewardPage> page = GetRewardSingle(insection, inlevel);
    if (!page) return false;
    const int dropLevel = GameTool_Vals::GetTotalLevelIndex(insection, inlevel);
    Append(GameTool_DropOut::_SkillDropList, page->unlockenchant);
    Append(GameTool_DropOut::_weaponDropList, page->weaponunlock);
    RaiseMachineLevels(*page);
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    if (!page->weaponGet.empty()) {
        if (std::optional<BagWeaponSaveStruct> weapon =
                GameTool_CreateFactory::PackweaponFReward(page->weaponGet, dropLevel)) {
            bag.AddWeapons(std::move(*weapon));
        }
    }
    GameSave_Common::instance()->AddMoney(page->moneys);
    if (inlevel != 1) {
        for (const std::string& skill : page->unlockenchant)
            bag.AddSkill(skill, 0, 1, inlevel, true);
        for (const std::string& weapon : page->weaponunlock)
            bag.AddWeapon(weapon, 1, 1, inlevel, 0);
    }
    SyncEnchantAffixes();
    return true;
}

void LevelRewardMgr::AutoAppendReward() {
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    const std::optional<LevelRewardPage> page =
        GetRewardAcc(farthest.mMaxLevelSection, farthest.mMaxLevel);
    GameTool_DropOut::_SkillDropList.clear();
    GameTool_DropOut::_weaponDropList.clear();
    if (page) {
        GameTool_DropOut::_SkillDropList = page->unlockenchant;
        GameTool_DropOut::_weaponDropList = page->weaponunlock;
        RaiseMachineLevels(*page);
    }
    SyncEnchantAffixes();
}
