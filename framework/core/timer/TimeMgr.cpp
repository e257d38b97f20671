/*
 * Keeps one replaceable manager with its own time scales, a pause switch and a list of one-shot
 * timers. UpdateTime measures the time since its last call and then runs the timers, which count
 * down by the scaled deltaTime. initTime has to come first, so that the first measurement has a
 * starting point.
 */
#include "framework/core/timer/TimeMgr.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "framework/core/ex/Ex.h"

using engine::Time;

std::unique_ptr<TimeMgr>& TimeMgr::Slot() {
    static std::unique_ptr<TimeMgr> manager;
    return manager;
}

TimeMgr& TimeMgr::instance() {
    std::unique_ptr<TimeMgr>& manager = Slot();
    if (!manager) manager = std::make_unique<TimeMgr>();
    return *manager;
}

// Timers, ticks and scales of the old manager go with it, so a reference from an earlier
// instance() call must not be used afterwards.
void TimeMgr::Reset() {
    Slot() = std::make_unique<TimeMgr>();
}

float TimeMgr::deltaTime() {
    const TimeMgr& manager = instance();
    // With an engine delta of 0.02 and a scale of 2 this gives 0.04, and 0 while paused.
    return Time::deltaTime() * manager.mTimeScale * manager.mPauseScale;
}

float TimeMgr::unscaleddeltaTime() {
    return Time::unscaledDeltaTime();
}

float TimeMgr::fiexeddeltaTime() {
    return Time::fixedDeltaTime() * instance().mPauseScale;
}

void TimeMgr::SetDeltaTimeScale(float scale) {
    instance().mTimeScale = scale;
}
void TimeMgr::SetDeltaTimeScale_1(float scale) {
    instance().mTimeScale1 = scale;
}
void TimeMgr::SetDeltaTimeScale_2(float scale) {
    instance().mTimeScale2 = scale;
}
void TimeMgr::SetDeltaTimeScale_3(float scale) {
    instance().mTimeScale3 = scale;
}

// The numbered deltas build on the time measured by UpdateTime; neither mTimeScale nor the pause
// affects them.
float TimeMgr::deltaTime_1() {
    return instance().mOrgDelatTime * instance().mTimeScale1;
}
float TimeMgr::deltaTime_2() {
    return instance().mOrgDelatTime * instance().mTimeScale2;
}
float TimeMgr::deltaTime_3() {
    return instance().mOrgDelatTime * instance().mTimeScale3;
}

void TimeMgr::initTime() {
    // Stands in as the measured delta until the first UpdateTime replaces it.
    mOrgDelatTime = 0.1f;
    mLastTime = Time::timeAsDouble();
}

void TimeMgr::UpdateTime() {
    const double now = Time::timeAsDouble();
    // Subtracted as doubles and narrowed afterwards: at 10000 seconds a float moves in steps of
    // about 0.001, too coarse for frame times.
    mOrgDelatTime = static_cast<float>(now - mLastTime);
    mLastTime = now;
    Update();
}

void TimeMgr::Update() {
    if (misPause) return;
    // By index, re-reading the length: actions may append timers, which count in this pass.
    std::size_t i = 0;
    while (i < mTimeList.size()) {
        // A timer of 0.05 with a delta of 0.02 goes to 0.03, 0.01 and -0.01, so it fires in the
        // third pass and is then erased.
        mTimeList[i].leftTime -= deltaTime();
        if (mTimeList[i].leftTime > 0.0f) {
            ++i;
            continue;
        }
        // A copy: the action may append timers and so move the list.
        const std::function<void()> action = mTimeList[i].mAction;
        action();
        mTimeList.erase(mTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::int64_t TimeMgr::AddTimer(float tick, std::function<void()> action) {
    // Calling an empty std::function throws, so it is refused here rather than failing later in
    // Update.
    if (!action) {
        Ex::logError("TimeMgr.AddTimer: a timer needs an action; none was added");
        return -1;
    }
    const std::int64_t id = ID++;
    mTimeList.push_back(TimeCountStruct{id, tick, std::move(action)});
    return id;
}

void TimeMgr::AddTimeTick(std::shared_ptr<TimeTick> tick) {
    mTimeTickList.push_back(std::move(tick));
}

void TimeMgr::DeleteTimeTick(const std::shared_ptr<TimeTick>& tick) {
    // Compares pointers, not contents, and removes only the first match; an unknown tick is
    // ignored.
    const auto found = std::find(mTimeTickList.begin(), mTimeTickList.end(), tick);
    if (found != mTimeTickList.end()) mTimeTickList.erase(found);
}

void TimeMgr::SetPause(bool pause) {
    misPause = pause;
    // The flag stops the timers, while the zero factor stops deltaTime and fiexeddeltaTime for
    // other callers, so both must change together.
    mPauseScale = pause ? 0.0f : 1.0f;
}
