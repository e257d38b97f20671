/*
 * Repeating timer whose steps read TimeMgr's last measured delta, so UpdateTime() must run first.
 */
#include "framework/core/timer/TimeTickManual.h"

#include <utility>

#include "framework/core/timer/TimeMgr.h"

TimeTickManual::TimeTickManual(float tickTime, std::function<void()> action)
    : mTickTime(tickTime), mCallBack(std::move(action)) {}

void TimeTickManual::Start() {
    mIsPause = false;
    mLeftTime = mTickTime;
}

void TimeTickManual::Update() {
    if (mIsPause) return;
    mLeftTime -= TimeMgr::instance().mOrgDelatTime;
    if (mLeftTime > 0.0f) return;
    // Set before the action, so the action's own changes to it last.
    mLeftTime = mTickTime;
    if (mCallBack) mCallBack();
}
