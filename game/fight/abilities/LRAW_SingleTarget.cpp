// The firing the single-target weapon abilities share, and their hits (LRAW_SingleTarget.h).

#include "game/fight/abilities/LRAW_SingleTarget.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/ChaGridRunCache.h"

// Turns one firing of a single-target weapon into hits on one enemy. TriggerOnce asks the member
// for a target and sends the weapon at it; when the weapon arrives, the callback runs Strike,
// which draws the hit count and files the rules. The target is settled before the motion and the
// count after it.
CF_REFLECT(LRAW_SingleTargetBase);

void LRAW_SingleTargetBase::TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                                        const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    const uiFightEnemyZone* zone = fight ? fight->mEnemyZone.get() : nullptr;
    if (!zone || zone->IsEmyAllDead()) return;
    std::shared_ptr<EnemyUnit> target = ChooseTarget(*zone, _vessel);
    // The aliveness test is needed because a target rule may hand back an enemy it has not
    // checked. Returning here starts no motion, so WeaponAnimationStart is not called.
    if (!target || !target->isAlive()) return;
    // The ability object is shared by every cell of its weapon: the callback carries what the
    // strike needs, and the ability (held weakly, as it goes with its definition) for its hits.
    auto strike = [self = engine::Ref<LRAW_SingleTargetBase>(this), vessel = _vessel, target,
                   fromAtk = _fromAtk] {
        // If the ability is gone by now no hits are filed, but the wrapper around this callback
        // still counts the attack done.
        if (self) self->Strike(vessel, target, fromAtk);
    };
    StartWeaponAtkAnimation(_vessel, target, std::move(strike));
}

void LRAW_SingleTargetBase::Strike(const std::shared_ptr<Assailantvessel>& _vessel,
                                   const std::shared_ptr<EnemyUnit>& target,
                                   const std::shared_ptr<AssailantAtkRun>& _fromAtk) const {
    // The vessel must not be null; a firing without one stops before the strike. An append count
    // of 2 gives 3 hits, and a count of 0 still gives one.
    FilePlainHits(_vessel, target, _fromAtk,
                  GameTool_Vals::GenAppendCount(RecordAppendPb(*_vessel)) + 1);
}

void LRAW_SingleTargetBase::FilePlainHits(const std::shared_ptr<Assailantvessel>& _vessel,
                                          const std::shared_ptr<EnemyUnit>& target,
                                          const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                                          int hits) {
    for (int i = 0; i < hits; ++i) {
        // Each hit needs its own rule, since the move below gives the rule away.
        auto rule = std::make_shared<ARW_DefultNoTrack>();
        rule->mTarget = target;
        GameTool_Vals::PackAssailantAtkRun(_vessel, std::move(rule), target, _fromAtk);
    }
}

float LRAW_SingleTargetBase::DefinitionAppendPb(const Assailantvessel& _vessel) {
    const ChaGridRunCache* cache = _vessel.runData();
    return cache && cache->mLRWeaponCell ? cache->mLRWeaponCell->_appendPb : 0.0f;
}
