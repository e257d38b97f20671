#pragma once
// Hides its object mLeftTime seconds (scaled time) after it starts, and again after every time
// it is shown anew: the configured time (kept as mBackTime when created; 0 when not above 0)
// starts over at Start and at every enable, replacing a wait under way.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"

class AutoHide : public engine::MonoBehaviour {
public:
    float mLeftTime = 0.0f;  // seconds

    void StartRun();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine HideLater();

    float mBackTime = 0.0f;
    engine::Coroutine mWait;

    BOOST_DESCRIBE_CLASS(AutoHide, (engine::MonoBehaviour), (mLeftTime), (), ())
};
