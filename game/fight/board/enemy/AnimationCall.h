#pragma once
// The receiver of an enemy model's named animation events: the model's clips call the function
// "EventAnimation" with a text (the event's string parameter), which goes on to mAevent when one
// is set. LREnemy sets mAevent to its AnimationEvent, which hands the text to the enemy skills.
// Placed on the object that carries the model's animator (the engine delivers clip events to the
// components of that object).

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "engine/scene/MonoBehaviour.h"

using AnimationEventDele = std::function<void(const std::string&)>;

class AnimationCall : public engine::MonoBehaviour {
public:
    static constexpr const char* kFunctionName = "EventAnimation";

    AnimationEventDele mAevent;

    // Passes the text to mAevent, when one is set.
    void EventAnimation(const std::string& _name);

protected:
    // Listens for "EventAnimation" on the animator of its object, when there is one.
    void Awake() override;

    BOOST_DESCRIBE_CLASS(AnimationCall, (engine::MonoBehaviour), (), (), ())
};
