#pragma once
// The weapon cell view of the machine edit view: the placed weapon's icon, energy (definition,
// record bonus and affix energy), name with enhancement in its quality colour and compare
// attack; the empty look while nothing stands on it.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/charge/ChaGridEditorOp.h"

class ChaWeaponGridEditor : public ChaGridEditorOp {
public:
    static constexpr const char* kNameFormat = "{0}<color=#E1D442><size=28>+{1}</size></color>";

    eChargyGridType type() const override { return eChargyGridType::Weapon; }

    // The weapon of the working cell, or the empty look when there is none or it left the bag.
    void ResetInfoEditor() override;
    void EmptySet();

    engine::Ref<engine::GameObject> mWeaponRoot;
    engine::Ref<engine::GameObject> mEnptyObj;
    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::Text> mEnergyValue;
    engine::Ref<engine::Image> mWeaponIcon;
    engine::Ref<engine::Text> mNameText;
    engine::Ref<engine::Text> mDpsText;

    BOOST_DESCRIBE_CLASS(ChaWeaponGridEditor, (ChaGridEditorOp),
                         (mWeaponRoot, mEnptyObj, mBack, mEnergyValue, mWeaponIcon, mNameText,
                          mDpsText),
                         (), ())
};
