#pragma once
// The developers' cheat panel: adds a skill or a weapon to the bag, sets the money, or jumps to a
// far level. Its settings are its fields (the template's values, or what the panel's form typed,
// BackgroundControlForm.h); each operation that changes something ends with a full save.
//
//   AddOneFumoSkill   a skill of mAddSkillName (quality, level, drop level as set), when the name
//                     has a definition
//   AddOneWeapon      a weapon of mAddWeaponName, when the name has a definition: with random
//                     affixes (drop level at least 1) when mAffixList is empty, else bare with
//                     those affixes; the log line "成功添加武器:<name>"
//   GotoFarest        mFarSection and mFarLevel, decimal texts, become the farthest and the
//                     current level (page 0); the fight is given the level and its board broken
//                     off, so the next board is there
//   SetMoney          the money becomes mSetmoney
//
// Refusals change nothing: an empty name or one without a definition; section or level texts
// that are not whole numbers, or a section or level the level tuning (Vals_LevelInfo) does not
// have, with one error line. After an add the skill and role pages show the bag anew.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"

class BackgroundControl : public engine::MonoBehaviour {
public:
    std::string mAddSkillName;
    int mSkillLevel = 1;
    int mSkillDropLevel = 1;
    int mSkillQuality = 0;
    std::string mAddWeaponName;
    int mWStar = 0;
    int mWLevel = 0;
    int mWintensifyLevel = 0;
    int mDropLevel = 0;
    std::vector<std::string> mAffixList;
    std::string mFarSection;
    std::string mFarLevel;
    int mSetmoney = 0;

    void AddOneFumoSkill();
    void AddOneWeapon();
    void GotoFarest();
    void SetMoney();

    BOOST_DESCRIBE_CLASS(BackgroundControl, (engine::MonoBehaviour),
                         (mAddSkillName, mSkillLevel, mSkillDropLevel, mSkillQuality,
                          mAddWeaponName, mWStar, mWLevel, mWintensifyLevel, mDropLevel, mAffixList,
                          mFarSection, mFarLevel, mSetmoney),
                         (), ())
};
