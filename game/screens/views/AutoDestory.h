#pragma once
// Destroys its object mLeftTime seconds (scaled time) after it starts; a negative time is 0.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"

class AutoDestory : public engine::MonoBehaviour {
public:
    float mLeftTime = 0.0f;  // seconds

protected:
    void Start() override;

private:
    engine::Routine DestroyLater();

    BOOST_DESCRIBE_CLASS(AutoDestory, (engine::MonoBehaviour), (mLeftTime), (), ())
};
