#pragma once
// A run-time enemy skill that listens on its owner's own bus (LREnemy::mEventBus): Init joins it
// (LREnemy::AddEventObj), and the owner's animation events reach EventAnimation, which the
// skills of this game leave empty. The bus forgets the skill when the skill goes.

#include <boost/describe/class.hpp>

#include "framework/core/event/EventMethods.h"
#include "game/fight/board/enemy/Event_Enemy_AnimationEvent.h"
#include "game/fight/board/enemyskill/ESA_Base.h"

class ESA_EventBase : public ESA_Base, public IEventListener {
public:
    void Init(const std::shared_ptr<EnemyUnit>& _enemyUnit) override;
    virtual void EventAnimation(Event_Enemy_AnimationEvent& /*_event*/) {}
    void ListEventMethods(EventMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(ESA_EventBase, (ESA_Base), (), (), ())
};
