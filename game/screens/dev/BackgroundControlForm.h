#pragma once
// The typed settings of the developers' cheat panel: text boxes for the skill and weapon names,
// the money, and the far section and level. Each button copies what was typed into the panel's
// BackgroundControl and runs its operation; money that is not a whole number is one error line
// and sets nothing. The other settings (levels, qualities, affixes) are the template's values.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/InputField.h"
#include "game/screens/dev/BackgroundControl.h"

class BackgroundControlForm : public engine::MonoBehaviour {
public:
    engine::Ref<BackgroundControl> mControl;
    engine::Ref<engine::InputField> mSkillName;
    engine::Ref<engine::InputField> mWeaponName;
    engine::Ref<engine::InputField> mMoney;
    engine::Ref<engine::InputField> mSection;
    engine::Ref<engine::InputField> mLevel;

    void AddSkill();
    void AddWeapon();
    void SetMoney();
    void GotoFar();

    BOOST_DESCRIBE_CLASS(BackgroundControlForm, (engine::MonoBehaviour),
                         (mControl, mSkillName, mWeaponName, mMoney, mSection, mLevel), (), ())
};
