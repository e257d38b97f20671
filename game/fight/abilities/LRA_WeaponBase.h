#pragma once
// The base of every weapon ability: the four forms that send the weapon of a vessel's cell at
// its targets. Each hands the weapon cell (ChaWeaponGrid) a callback that wraps the given one:
// the given callback first (when there is one), then the vessel's WeaponAnimationEnd, which
// counts the weapon's attack done (its chain cannot end before). A form that starts a motion
// tells the vessel so (WeaponAnimationStart), so a firing that found no target is counted done
// by the vessel itself.
//
//   StartWeaponAtkAnimation(vessel, enemy, hit)    flies to the enemy's hit point; hit() once, at
//                                                  the strike
//   StartWeaponAtkAnimation(vessel, pos, hit)      the same to a world position
//   StartWeaponAtkAnimation(vessel, enemies, hit)  one arrow per enemy's cell, in order, repeats
//                                                  kept; hit(cell) once per arrow that arrives
//   StartWeaponAtkAnimation(vessel, cells, hit)    the same for the given cells
//
// Faults:
//   - the vessel's cell is not a weapon cell: "武器攻击动画触发错误:" + the cell's object name,
//     no motion and no callback;
//   - the single form without an enemy to aim at (none, or one whose object is gone):
//     "武器攻击动画触发错误:no enemy to aim at", no motion (the vessel then counts the attack
//     done, as when no target was found);
//   - the list forms on a weapon whose model has no arrow template: "武器:" + the model's name
//     (or the cell's, without a model) + ",没有箭的模板" once, and the attack is counted done at
//     once; the model still rises and goes, so the cell makes a new one as after any attack.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/machine/MulWeaponHitCall.h"

class ChaWeaponGrid;

class LRA_WeaponBase : public LRA_AtkerRoot {
public:
    using HitCall = std::function<void()>;

    void StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                 const std::shared_ptr<EnemyUnit>& _enemy, HitCall _HitCall);
    void StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                 engine::Vector3 _targetPos, HitCall _HitCall);
    void StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                 const EnemyUnits& _enemy, MulWeaponHitCall _HitCall);
    void StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                 const ZoneGridList& _zoneGrid, MulWeaponHitCall _HitCall);

    BOOST_DESCRIBE_CLASS(LRA_WeaponBase, (LRA_AtkerRoot), (), (), ())

protected:
    // The weapon record's append chance (0 without a record).
    static float RecordAppendPb(const Assailantvessel& _vessel);

private:
    // The vessel's weapon cell, or null with the error line.
    static ChaWeaponGrid* WeaponCell(const std::shared_ptr<Assailantvessel>& _vessel);
};
