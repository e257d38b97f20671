#pragma once
// The top component of a charge machine template of one machine level
// ("Prefab/ChargeFormation/<machine>/ChargeMachine<level>"): the machine's name, its cell counts
// and how it rates. The fight and the machine edit view above drive the template's two roots;
// here they are plain object references (mRunRoot the fight's cells and lines, mEditRoot the
// edit view's), which the layers above read through typed accessors of their own. The stamp
// sits here because the level rewards and the item factory read its counts: one of the game's
// seams (a small base moved down; game/README.md).

#include <boost/describe/class.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class ChargeMachineTopStamp : public engine::MonoBehaviour {
public:
    static constexpr float WeaponAddScore = 1.0f;
    static constexpr float SkillAddScore = 0.6f;

    std::string mEnchantName;  // the machine's name
    int mIndex = 0;            // the machine level
    engine::Ref<engine::GameObject> mRunRoot;
    engine::Ref<engine::GameObject> mEditRoot;
    int mWeaponAddition = 0;
    float mSkillAddition = 0.0f;
    int mWeaponCount = 0;  // weapon cells (row 1)
    int mSkillCount = 0;   // skill cells (rows 2 and 3)

    // WeaponAddScore + mSkillAddition × SkillAddScore: the level rewards pick the best machine
    // by it.
    float GetTotalAdditon() const;
    // WeaponAddScore / (WeaponAddScore + (skillRate + 1) × mSkillAddition × SkillAddScore).
    float GetWeaponSingleRate(float skillRate) const;

    BOOST_DESCRIBE_CLASS(ChargeMachineTopStamp, (engine::MonoBehaviour),
                         (mEnchantName, mIndex, mRunRoot, mEditRoot, mWeaponAddition,
                          mSkillAddition, mWeaponCount, mSkillCount),
                         (), ())
};
