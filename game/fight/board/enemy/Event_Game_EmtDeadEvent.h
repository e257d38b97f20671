#pragma once
// An enemy's hit points reached 0: raised once, on the game stage's bus, by the hit that did it
// (a hit of the player or an enemy blast), in the object form:
//
//     Event_Game_EmtDeadEvent dead{enemy};
//     EventInterface::BroadCastEvent(dead);
//
// The fight loop listens and hands the enemy to the board (uiFightEnemyZone.EmyDead). The record
// carries the enemy itself, which is no reflected value, so the parameter form cannot fill it:
// the field is left out of the description.

#include <boost/describe/class.hpp>
#include <memory>

class EnemyUnit;

struct Event_Game_EmtDeadEvent {
    std::shared_ptr<EnemyUnit> Enemy;
};
BOOST_DESCRIBE_STRUCT(Event_Game_EmtDeadEvent, (), ())
