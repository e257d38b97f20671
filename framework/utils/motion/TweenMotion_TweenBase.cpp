/*
 * Runs one eased motion from progress 0 to 1. BeginRun starts mTween with UpdateHandle as its
 * receiver and steps it once, then Update steps it each time while the status is Running.
 * UpdateHandle applies the progress and, at the end, runs the action and the removals.
 */
#include "framework/utils/motion/TweenMotion_TweenBase.h"

#include "engine/scene/Object.h"

void TweenMotion_TweenBase::DestoryTween(engine::GameObject* _go) {
    if (!_go) return;
    TweenMotion_TweenBase* motion = _go->GetComponent<TweenMotion_TweenBase>();
    if (!motion) return;
    // Removal waits for the end of the frame: stop it now so that it moves no further.
    motion->Stop();
    engine::Object::Destroy(motion);
}

void TweenMotion_TweenBase::OnStart() {
    BeginRun();
}

bool TweenMotion_TweenBase::BeginRun() {
    const std::uint64_t run = ++mRunCount;
    mCurveValue = 0.0f;
    mStatus = SimplemotionStatus::Running;
    mTween.Start(
        0.0f, 1.0f, durationTime, [this](float value, bool isDone) { UpdateHandle(value, isDone); },
        easingType);
    OnUpdate();
    // That first step may already end the run, and its action may start another. If this was run 3
    // and the count is now 4, false keeps the caller from writing its first value over the newer
    // run.
    return run == mRunCount && mStatus == SimplemotionStatus::Running;
}

void TweenMotion_TweenBase::UpdateHandle(float _value, bool isDone) {
    mCurveValue = _value;
    ValueUpdate();
    if (!isDone) return;
    mStatus = SimplemotionStatus::Success;
    if (mCallback) {
        // The action may restart this motion with a new action: call a copy.
        const std::function<void()> action = mCallback;
        action();
    }
    // Read after the action, so a flag the action sets still counts.
    if (mIsDeleteOver) engine::Object::Destroy(this);
    if (mIsDeleteObjectOver) engine::Object::Destroy(gameObject());
}

void TweenMotion_TweenBase::OnUpdate() {
    mTween.Update();
}

void TweenMotion_TweenBase::OnReset() {
    mCurveValue = 0.0f;
    mStatus = SimplemotionStatus::Running;
}

void TweenMotion_TweenBase::Stop() {
    mCurveValue = 0.0f;
    mStatus = SimplemotionStatus::None;
}

void TweenMotion_TweenBase::Update() {
    if (mStatus == SimplemotionStatus::Running) OnUpdate();
}
