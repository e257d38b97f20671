#include "framework/core/timer/TimeTick.h"

#include "engine/core/Time.h"
#include "framework/core/timer/TimeInterface.h"

void TimeTick::Init(float tickTime, TimeCallBack callback, int count, bool isSolid) {
    mTickTime = tickTime;
    mCallBack = callback ? std::make_shared<const TimeCallBack>(std::move(callback)) : nullptr;
    mCount = count <= 0 ? -1 : count;
    mIsSolidTime = isSolid;
    mIsPause = true;
    mEnd = false;
}

void TimeTick::Start() {
    mIsPause = false;
    mLeftTime = mTickTime;
}

void TimeTick::Stop() {
    mIsPause = true;
}

void TimeTick::ResetTime() {
    if (!mEnd) mLeftTime = mTickTime;
}

void TimeTick::Update() {
    Update(mIsSolidTime ? TimeInterface::delatSolidTime() : engine::Time::deltaTime());
}

void TimeTick::Update(float dlt) {
    if (mIsPause || mEnd) return;
    mLeftTime -= dlt;
    // A time left that is not a number never fires.
    if (!(mLeftTime <= 0.0f)) return;
    mLeftTime += mTickTime;
    if (mCount > 0) {
        --mCount;
        if (mCount == 0) mEnd = true;
    }
    // The callback may destroy this tick (or its owner), which drops the callback: the firing
    // holds it until it returns.
    if (mCallBack) {
        const std::shared_ptr<const TimeCallBack> callback = mCallBack;
        (*callback)(*this);
    }
}

void TimeTick::Destory() {
    mEnd = true;
    mIsPause = true;
    mCallBack = nullptr;
}
