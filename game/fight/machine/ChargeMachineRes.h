#pragma once
// The run root of a charge machine template: its weapon cells (row 1), skill cells (rows 2 and
// 3) and link lines, in the orders the fight uses them, and the radii at which lines start and
// end at a cell's centre. The machine's top stamp (ChargeMachineTopStamp, a base moved below the
// fight) holds the run root as a plain object; RunRootOf gives the typed view.
//
// The arrays are built by the editor tool (AutoReset), so templates come with them filled:
//   WeaponRoot/<cells>   mAllWeapons, the ChaWeaponGrid of each direct child, in child order
//   SkillRoot/<cells>    mAllSkill, likewise with ChaSkillGrid
//   mLineRoot/<lines>    mAllLines, one ChaLinkLine per link reachable from a weapon cell,
//                        in the order ChaGridBase::CreatePath lists them from each weapon cell
// A machine without "WeaponRoot" and "SkillRoot" keeps its cells as direct children of the run
// root (the content pack's form, whose cell counts the level rewards read by row there); the
// tool then takes them from those children, weapon cells and skill cells by their kind.
// A line from A to B is a copy of "Prefab/ChargeFormation/OriCopy/LinkLine" starting at A's
// radius and ending at B's (mWeaponRadius for weapon cells, else mSkillRadius), 0.01 in front of
// the cells. The tool works on a machine in a scene (lines are made and destroyed at once).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/fight/machine/ChaLinkLine.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/ChaWeaponGrid.h"

class ChargeMachineRes : public engine::MonoBehaviour {
public:
    static constexpr const char* kLinkLinePath = "Prefab/ChargeFormation/OriCopy/LinkLine";
    static constexpr float kLineDepth = 0.01f;  // lines lie this much in front of the cells

    engine::Ref<engine::Transform> mLineRoot;
    std::vector<engine::Ref<ChaWeaponGrid>> mAllWeapons;
    std::vector<engine::Ref<ChaSkillGrid>> mAllSkill;
    std::vector<engine::Ref<ChaLinkLine>> mAllLines;
    float mWeaponRadius = 0.0f;  // units; usually about half a cell
    float mSkillRadius = 0.0f;

    // The run root of a machine copy (its stamp's mRunRoot); null, with one line, when the stamp
    // names no object carrying a ChargeMachineRes.
    static ChargeMachineRes* RunRootOf(const ChargeMachineTopStamp& stamp);

    // The editor tool: the cell arrays (from "WeaponRoot" and "SkillRoot", or the run root's own
    // children), then doCreatePath.
    void AutoReset();
    // ClearPath, then one line per link, as above.
    void doCreatePath();
    // Destroys every child of mLineRoot at once; no lines.
    void ClearPath();

    BOOST_DESCRIBE_CLASS(ChargeMachineRes, (engine::MonoBehaviour),
                         (mLineRoot, mAllWeapons, mAllSkill, mAllLines, mWeaponRadius,
                          mSkillRadius),
                         (), ())

private:
    float RadiusOf(const ChaGridBase& cell) const;
    ChaLinkLine* MakeLine(const ChaLinkLine& original, ChaGridBase& from, ChaGridBase& to);
};
