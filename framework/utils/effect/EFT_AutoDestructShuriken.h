#pragma once
// Ends a finished particle effect by itself: each time its object becomes active it checks every
// half second (scaled time) whether the particle system on the object, children included, has
// died out and then ends the object. With DeleteDelyTime it also ends the object after a time:
// mLiveTime seconds when above 0, else 1.5 × (duration + start lifetime) of a non-looping system.
// Whichever comes first ends it; a looping system ends only by dying out.
//
// Ending is deactivation with OnlyDeactivate, destruction otherwise. Deactivation stops both
// checks; the next activation starts them afresh. Without a particle system on its object it
// never ends anything.
//
// Placed on effect templates with its three stored fields.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"

class EFT_AutoDestructShuriken : public engine::MonoBehaviour {
public:
    static constexpr float kAliveCheckInterval = 0.5f;
    static constexpr float kDerivedTimeFactor = 1.5f;

    bool OnlyDeactivate = false;
    bool DeleteDelyTime = false;
    float mLiveTime = -1.0f;

    engine::Routine CheckIfAlive();
    engine::Routine CheckTime();

protected:
    void OnEnable() override;

private:
    void EndObject();

    BOOST_DESCRIBE_CLASS(EFT_AutoDestructShuriken, (engine::MonoBehaviour),
                         (OnlyDeactivate, DeleteDelyTime, mLiveTime), (), ())
};
