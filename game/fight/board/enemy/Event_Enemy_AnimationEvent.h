#pragma once
// Raised on an enemy's own bus (LREnemy.mEventBus) for every named animation event of its model;
// the enemy skills that registered with LREnemy.AddEventObj receive it.

#include <boost/describe/class.hpp>
#include <string>

struct Event_Enemy_AnimationEvent {
    std::string _name;
};
BOOST_DESCRIBE_STRUCT(Event_Enemy_AnimationEvent, (), (_name))
