/*
 * Connects a skill to its owner's animation events: Init joins the bus and ListEventMethods names
 * the handler.
 */
#include "game/fight/board/enemyskill/ESA_EventBase.h"

#include "engine/reflect/Reflect.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"

CF_REFLECT(ESA_EventBase);

void ESA_EventBase::Init(const std::shared_ptr<EnemyUnit>& _enemyUnit) {
    ESA_Base::Init(_enemyUnit);
    if (_enemyUnit && _enemyUnit->mResRoot) _enemyUnit->mResRoot->AddEventObj(this);
}

void ESA_EventBase::ListEventMethods(EventMethodList& methods) {
    // EventAnimation is virtual, so a skill that overrides it is reached through this entry.
    methods.Add<&ESA_EventBase::EventAnimation>();
}
