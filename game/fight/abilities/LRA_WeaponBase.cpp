/*
 * Sends a cell's weapon at its targets and tells the vessel when the attack starts and when it is
 * done. The enemy forms only turn enemies into a position or a list of cells; the other two find
 * the weapon cell, report the start and hand the cell a wrapped callback. RecordAppendPb stands
 * apart and supplies the append chance that strikes draw with.
 */
#include "game/fight/abilities/LRA_WeaponBase.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/ChaWeaponGrid.h"

CF_REFLECT(LRA_WeaponBase);

ChaWeaponGrid* LRA_WeaponBase::WeaponCell(const std::shared_ptr<Assailantvessel>& _vessel) {
    if (!_vessel) {
        engine::Debug::LogError("武器攻击动画触发错误:no vessel");
        return nullptr;
    }
    // The cast gives null both for a missing cell and for a cell of another type; the log line
    // below tells the two apart.
    auto* cell = dynamic_cast<ChaWeaponGrid*>(_vessel->mChaGrid.get());
    if (!cell) {
        const auto* grid = _vessel->mChaGrid.get();
        engine::Debug::LogError(std::string("武器攻击动画触发错误:") +
                                (grid ? grid->gameObject()->name() : std::string("none")));
    }
    return cell;
}

void LRA_WeaponBase::StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                             const std::shared_ptr<EnemyUnit>& _enemy,
                                             HitCall _HitCall) {
    if (!_enemy || !_enemy->mResRoot) {
        engine::Debug::LogError("武器攻击动画触发错误:no enemy to aim at");
        return;
    }
    // The hit point is read once and passed by value, so the weapon flies to where the enemy was
    // at the firing, even if it moves later.
    StartWeaponAtkAnimation(_vessel, _enemy->mResRoot->GetHitPos(), std::move(_HitCall));
}

void LRA_WeaponBase::StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                             engine::Vector3 _targetPos, HitCall _HitCall) {
    ChaWeaponGrid* cell = WeaponCell(_vessel);
    if (!cell) return;
    // Reported before the motion is begun, so the end cannot come before the start even if the
    // cell were to call back at once.
    _vessel->WeaponAnimationStart();
    // The callback holds a share of the vessel, which keeps it alive until the weapon arrives.
    cell->Process_Attack(_targetPos, [vessel = _vessel, hit = std::move(_HitCall)] {
        if (hit) hit();
        // Must follow the hit call: once the attack is counted done the chain may end, and hits
        // filed after that would be refused.
        vessel->WeaponAnimationEnd();
    });
}

void LRA_WeaponBase::StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                             const EnemyUnits& _enemy, MulWeaponHitCall _HitCall) {
    ZoneGridList cells;
    cells.reserve(_enemy.size());
    for (const std::shared_ptr<EnemyUnit>& enemy : _enemy) {
        // A missing enemy or an expired cell leaves a null entry, so the cells stay matched one to
        // one with the enemies.
        cells.push_back(enemy ? enemy->mZoneGrid.lock() : nullptr);
    }
    StartWeaponAtkAnimation(_vessel, cells, std::move(_HitCall));
}

void LRA_WeaponBase::StartWeaponAtkAnimation(const std::shared_ptr<Assailantvessel>& _vessel,
                                             const ZoneGridList& _zoneGrid,
                                             MulWeaponHitCall _HitCall) {
    ChaWeaponGrid* cell = WeaponCell(_vessel);
    if (!cell) return;
    _vessel->WeaponAnimationStart();
    const LR_WeaponModel* model = cell->weaponObj();
    if (!model || !model->mBowsArrows) {
        // No arrow would arrive to count the attack done, so it is counted done now.
        const std::string who = model ? model->gameObject()->name() : cell->gameObject()->name();
        engine::Debug::LogError("武器:" + who + ",没有箭的模板");
        _vessel->WeaponAnimationEnd();
    }
    cell->Process_MulripleAttack(_zoneGrid, [vessel = _vessel, hit = std::move(_HitCall)](
                                                const std::shared_ptr<BattleZoneGrid>& zone) {
        if (hit) hit(zone);
        vessel->WeaponAnimationEnd();
    });
}

// Gives 0 when the run data or the saved record is absent, so callers can add the definition's
// chance without a check of their own.
float LRA_WeaponBase::RecordAppendPb(const Assailantvessel& _vessel) {
    const ChaGridRunCache* cache = _vessel.runData();
    const BagWeaponSaveStruct* save = cache ? cache->weapionSave() : nullptr;
    return save ? save->_appendpb : 0.0f;
}
