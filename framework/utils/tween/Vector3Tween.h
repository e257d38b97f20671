#pragma once
// A 3D vector from one value to another: three ValueTweens, one per axis, with the same duration
// and ease. Stepped by its owner; the callback gets the vector with a done flag that is set once
// all three axes have ended, when the tween stops running.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/utils/tween/ValueTween.h"

using Event_Vector3Tween = std::function<void(engine::Vector3 _value, bool isDone)>;

class Vector3Tween {
public:
    void Start(engine::Vector3 _org, engine::Vector3 _tar, float _time, Event_Vector3Tween _action,
               EaseType _type);
    // Steps x, y and z in this order. Without a callback the axes run to their ends, but the
    // tween itself never reports the end.
    void Update();
    void Stop();
    // New end values for the three axes once started (mTarget keeps the value given to Start).
    void SetTarget(engine::Vector3 _tar);

    engine::Vector3 mOrg;
    engine::Vector3 mTarget;
    std::vector<ValueTween> mTweenList;  // x, y, z; empty until started
    Event_Vector3Tween mCallBack;
    bool misRunning = false;
    bool mIsEnd = false;
};
