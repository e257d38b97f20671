#pragma once
// The edit root of a charge machine template: the machine's cells and link lines as UI, in
// reference units on the skill page's canvas, which the machine edit view (uiChargeModelEdi)
// shows while the fight shows the run root. The template's stamp holds it as a plain object;
// EditRootOf gives the typed view.
//
// The arrays are stored in the template (tools/content/make-machines writes them as AutoReset
// lays them out):
//   WeaponRoot/<cells>   mAllWeapons, the ChaWeaponGridEditor of each direct child, in order
//   SkillRoot/<cells>    mAllSkill, likewise with ChaSkillGridEditor
//   mLineRoot/<lines>    mAllLines, one copy of "Prefab/ChargeFormation/EditorCopy/LinkLine"
//                        per link reachable from a weapon cell (ChaGridBase::CreatePath order),
//                        from the centre of one cell (at depth 10) turned toward the other and
//                        as long as the distance between them
// Unlike the fight's lines these are not shortened by the cells' radii: the cells lie on top.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/screens/charge/ChaLinkLineEditor.h"
#include "game/screens/charge/ChaSkillGridEditor.h"
#include "game/screens/charge/ChaWeaponGridEditor.h"

class ChargeMachineResEditor : public engine::MonoBehaviour {
public:
    static constexpr const char* kLinkLinePath = "Prefab/ChargeFormation/EditorCopy/LinkLine";
    static constexpr float kLineDepth = 10.0f;

    engine::Ref<engine::Transform> mLineRoot;
    std::vector<engine::Ref<ChaWeaponGridEditor>> mAllWeapons;
    std::vector<engine::Ref<ChaSkillGridEditor>> mAllSkill;
    std::vector<engine::Ref<ChaLinkLineEditor>> mAllLines;
    bool mIsEditor = false;  // read by nothing

    // The edit root of a machine copy (its stamp's mEditRoot); null when the stamp names no
    // object carrying one.
    static ChargeMachineResEditor* EditRootOf(const ChargeMachineTopStamp& stamp);

    // The authoring tool: the cell arrays from "WeaponRoot" and "SkillRoot", then doCreatePath.
    void AutoReset();
    // ClearPath, then one line per link, as above.
    void doCreatePath();
    // Destroys every child of mLineRoot at once; no lines.
    void ClearPath();

    BOOST_DESCRIBE_CLASS(ChargeMachineResEditor, (engine::MonoBehaviour),
                         (mLineRoot, mAllWeapons, mAllSkill, mAllLines, mIsEditor), (), ())
};
