/*
 * Carries out the cheat operations on the player's save: each reads the public fields as its
 * input, checks them, changes a save singleton and then writes everything through GameSaveMgr. The
 * two add operations share SaveAndShowTheBag as their last step, while the jump also steers the
 * running fight. Inputs are checked before the save is touched, so a refused call leaves it as it
 * was.
 */
#include "game/screens/dev/BackgroundControl.h"

#include <algorithm>
#include <optional>

#include "engine/reflect/Reflect.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/ex/Ex.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/role/uiPageRole.h"

CF_REFLECT(BackgroundControl);

namespace {

// The comma expression runs each Register call while this constant is initialised, before any
// button needs the names; the bool itself is never read, hence maybe_unused.
[[maybe_unused]] const bool kBackgroundMethods =
    (engine::ButtonMethods::Register<BackgroundControl>("AddOneFumoSkill",
                                                        &BackgroundControl::AddOneFumoSkill),
     engine::ButtonMethods::Register<BackgroundControl>("AddOneWeapon",
                                                        &BackgroundControl::AddOneWeapon),
     engine::ButtonMethods::Register<BackgroundControl>("GotoFarest",
                                                        &BackgroundControl::GotoFarest),
     engine::ButtonMethods::Register<BackgroundControl>("SetMoney", &BackgroundControl::SetMoney),
     true);

// Saves first, then redraws whichever of the two pages currently exists; a null Current() is
// skipped, so an add also works with both pages closed.
void SaveAndShowTheBag() {
    GameSaveMgr::Instance().SaveAll();
    if (uiPageCharge* charge = uiPageCharge::Current()) charge->AllUpdate();
    if (uiPageRole* role = uiPageRole::Current()) role->Reset();
}

}  // namespace

void BackgroundControl::AddOneFumoSkill() {
    // The empty name is tested first, so the resource lookup never sees one.
    if (mAddSkillName.empty() || !GameTool_Resource::GetLocalRes_Skill(mAddSkillName)) return;
    GameSave_Bagpack::instance()->AddSkill(mAddSkillName, mSkillQuality, mSkillLevel,
                                           mSkillDropLevel, true);
    SaveAndShowTheBag();
}

void BackgroundControl::AddOneWeapon() {
    if (mAddWeaponName.empty() || !GameTool_Resource::GetLocalRes_Weapon(mAddWeaponName)) return;
    BagWeaponSaveStruct weapon;
    if (mAffixList.empty()) {
        // The clamp is written back to the field, so a drop level of 0 becomes 1 and stays 1 for
        // later adds; a level of 5 is kept.
        mDropLevel = std::max(mDropLevel, 1);
        weapon = GameTool_CreateFactory::Packweapon(mAddWeaponName, mWStar, mWLevel, mDropLevel,
                                                    mWintensifyLevel);
    } else {
        // This branch passes no drop level: the listed affixes are filled in afterwards, and
        // without an MHAffixUpgrade instance the weapon is added bare.
        weapon = GameTool_CreateFactory::PackweaponNoAffix(mAddWeaponName, mWStar, mWLevel,
                                                           mWintensifyLevel);
        if (MHAffixUpgrade* affixes = MHAffixUpgrade::instance()) {
            affixes->FillAffix(weapon, mAffixList);
        }
    }
    GameSave_Bagpack::instance()->AddWeapons(weapon);
    SaveAndShowTheBag();
    Ex::log("成功添加武器:" + mAddWeaponName);
}

void BackgroundControl::GotoFarest() {
    const std::optional<int> section = engine::NumberParse::ParseInt(mFarSection);
    const std::optional<int> level = engine::NumberParse::ParseInt(mFarLevel);
    if (!section || !level) return;
    const Vals_LevelInfo* levels = Vals_LevelInfo::Inst();
    // The order of the tests matters: GetMaxLevels is asked only about a section already known to
    // lie in 1..GetMaxSections. If section 2 had 10 levels, 2-10 would pass and 2-11 would be
    // logged and refused.
    if (!levels || *section < 1 || *section > levels->GetMaxSections() || *level < 1 ||
        *level > levels->GetMaxLevels(*section)) {
        Ex::logError("BackgroundControl: there is no level " + mFarSection + "-" + mFarLevel);
        return;
    }
    LevelSaveStruct& save = GameSave_Common::instance()->mLevelSave;
    save.mRunMaxLevelInfo.NextLevelReset(*section, *level);
    save.mSection = *section;
    save.mLevel = *level;
    save.mLevelPage = 0;
    // The fight is optional: without a system or a process the jump lives in the save alone.
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    hookFightSysProcess* process = fight ? fight->mProcessMgr.get() : nullptr;
    if (process) process->SetRunLevelInfo(eMapDesignType::Main, *section, *level, 0);
    GameSaveMgr::Instance().SaveAll();
    // Breaking off comes last, once the process holds the new level and the save is written, so
    // the reset already works with the new values.
    if (process) process->BreakToReset();
}

// The amount replaces the balance rather than adding to it, and no range is checked here.
void BackgroundControl::SetMoney() {
    GameSave_Common::instance()->SetMoney(mSetmoney);
    GameSaveMgr::Instance().SaveAll();
}
