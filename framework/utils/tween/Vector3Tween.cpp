/*
 * Steps three scalar tweens together and joins their values into one vector per callback. The axis
 * tweens get no callback of their own, so the owner hears one report per step instead of three.
 */
#include "framework/utils/tween/Vector3Tween.h"

#include <utility>

using engine::Vector3;

void Vector3Tween::Start(Vector3 _org, Vector3 _tar, float _time, Event_Vector3Tween _action,
                         EaseType _type) {
    mOrg = _org;
    mTarget = _tar;
    mCallBack = std::move(_action);
    // Fresh tweens drop the state of an earlier run and give the list the three entries that
    // Update indexes without a check.
    mTweenList.assign(3, ValueTween());
    mTweenList[0].Start(_org.x, _tar.x, _time, nullptr, _type);
    mTweenList[1].Start(_org.y, _tar.y, _time, nullptr, _type);
    mTweenList[2].Start(_org.z, _tar.z, _time, nullptr, _type);
    misRunning = true;
    mIsEnd = false;
}

void Vector3Tween::Update() {
    if (!misRunning) return;
    mTweenList[0].Update();
    const float x = mTweenList[0].Value();
    mTweenList[1].Update();
    const float y = mTweenList[1].Value();
    mTweenList[2].Update();
    const float z = mTweenList[2].Value();
    if (!mCallBack) return;
    if (mTweenList[0].IsEnd() && mTweenList[1].IsEnd() && mTweenList[2].IsEnd()) {
        misRunning = false;
        mIsEnd = true;
    }
    // Copied because a Start from inside the callback replaces the stored function while it runs.
    const Event_Vector3Tween callback = mCallBack;
    callback(Vector3(x, y, z), mIsEnd);
}

void Vector3Tween::Stop() {
    misRunning = false;
    mIsEnd = true;
}

void Vector3Tween::SetTarget(Vector3 _tar) {
    // The list is empty before the first Start, so indexing it then would be undefined behaviour.
    if (mTweenList.size() != 3) return;
    mTweenList[0].SetTarget(_tar.x);
    mTweenList[1].SetTarget(_tar.y);
    mTweenList[2].SetTarget(_tar.z);
}
