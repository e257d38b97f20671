#include "framework/utils/motion/Simplemotion_CurveTween.h"

#include "engine/scene/Object.h"
#include "framework/core/timer/TimeMgr.h"

void Simplemotion_CurveTween::DestoryTween(engine::GameObject* _go) {
    if (!_go) return;
    Simplemotion_CurveTween* motion = _go->GetComponent<Simplemotion_CurveTween>();
    if (!motion) return;
    // Removal waits for the end of the frame: stop it now so that it moves no further.
    motion->OnStop();
    engine::Object::Destroy(motion);
}

void Simplemotion_CurveTween::OnStart() {
    BeginRun();
}

void Simplemotion_CurveTween::OnStop() {
    _timeStamp = 0.0f;
    mCurveValue = 0.0f;
    mStatus = SimplemotionStatus::None;
}

void Simplemotion_CurveTween::OnPause() {
    if (mStatus == SimplemotionStatus::Running) mStatus = SimplemotionStatus::Pause;
}

void Simplemotion_CurveTween::OnContinue() {
    if (mStatus == SimplemotionStatus::Pause) mStatus = SimplemotionStatus::Running;
}

void Simplemotion_CurveTween::OnReset() {
    _timeStamp = 0.0f;
    mCurveValue = 0.0f;
    mStatus = SimplemotionStatus::Running;
}

void Simplemotion_CurveTween::OnUpdate() {
    _timeStamp += TimeMgr::deltaTime();
    bool ended = false;
    if (durationTime <= _timeStamp) {
        _timeStamp = durationTime;
        mStatus = SimplemotionStatus::Success;
        ended = true;
    }
    // Without a positive duration there is no fraction to take: the move is simply over.
    float progress = durationTime > 0.0f ? _timeStamp / durationTime : 1.0f;
    if (animationCurve.length() > 0) progress = animationCurve.Evaluate(progress);
    mCurveValue = progress;
    ValueUpdate();
    if (!ended) return;
    if (mCallback) {
        // The action may restart this motion with a new action: call a copy.
        const SimplemotionCallBack action = mCallback;
        action(this);
    }
    if (mIsDeleteObjOver) {
        engine::Object::Destroy(gameObject());
    } else if (mIsDeleteMonoOver) {
        engine::Object::Destroy(this);
    }
}

void Simplemotion_CurveTween::Update() {
    if (mStatus == SimplemotionStatus::Running) OnUpdate();
}
