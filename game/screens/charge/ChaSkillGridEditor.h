#pragma once
// The skill cell view of the machine edit view: the placed skill's icon, name in its quality
// colour, extra attack and energy display (energy of definition and record clamped to 1..3);
// the empty look (mBack) while nothing stands on it.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fight/machine/ChaSkillGridEnergyTray.h"
#include "game/screens/charge/ChaGridEditorOp.h"

class ChaSkillGridEditor : public ChaGridEditorOp {
public:
    eChargyGridType type() const override { return eChargyGridType::Skill; }

    // The skill of the working cell, or the empty look when there is none or it left the bag.
    void ResetInfoEditor() override;
    // The empty look (mBack) or the skill's (mSkillRoot); every energy display hidden.
    void SetEmpty(bool isEmpty);

    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::GameObject> mSkillRoot;
    engine::Ref<engine::Image> mSkillIcon;
    std::vector<engine::Ref<ChaSkillGridEnergyTray>> mEnergyTrays;  // for 1, 2 and 3 points
    engine::Ref<engine::Text> mNameText;
    engine::Ref<engine::Text> mDpsText;

    BOOST_DESCRIBE_CLASS(ChaSkillGridEditor, (ChaGridEditorOp),
                         (mBack, mSkillRoot, mSkillIcon, mEnergyTrays, mNameText, mDpsText), (), ())
};
