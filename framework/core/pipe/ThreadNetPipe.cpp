/*
 * Runs lanes of steps: Add and Push fill positions, Start spreads the barriers, initialises the
 * steps and starts the lanes, and Update then advances the lanes in index order. A lane points at
 * its running position and looks for the next one with FindValidElementToStart, which also ends
 * the lane when nothing is left. Once the lanes have ended, EndAllProgress empties them and
 * reports. Steps may call back into the pipe while they run, so several methods hold a copy of the
 * step or check the state again after a call.
 */
#include "framework/core/pipe/ThreadNetPipe.h"

#include <string>

#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/pipe/ThreadSteps.h"

namespace {

constexpr const char* kSizeError = "The ProgressHandler Container Size Can,t Up to 16!!";

// Dead counts as finished because barriers are shared. With a barrier in lanes 0 and 1, lane 0
// sees End and destroys it; lane 1, updated later in the same frame, finds Dead and must still
// pass.
bool IsFinished(eGeneralPhase phase) {
    return phase == eGeneralPhase::End || phase == eGeneralPhase::Dead;
}

// An empty position gives null too, since dynamic_cast of a null pointer is null.
ThreadSyncLock* AsLock(const PHElementContainer& element) {
    return dynamic_cast<ThreadSyncLock*>(element.mHandler.get());
}

}  // namespace

PHElementContainer* PHThreadContainer::operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return mList[static_cast<std::size_t>(index)].get();
}

void PHThreadContainer::Start() {
    mCurrentElement = nullptr;
    mProgressIndex = 0;
    mGeneralPhase = eGeneralPhase::Start;
    FindValidElementToStart();
}

void PHThreadContainer::FindValidElementToStart() {
    for (int column = mProgressIndex; column < Count(); ++column) {
        PHElementContainer& element = *mList[static_cast<std::size_t>(column)];
        if (!element.mHandler) continue;
        mCurrentElement = &element;
        mProgressIndex = column;
        // Held here: the step's start may clear the lane it stands in.
        const ThreadStep step = element.mHandler;
        step->Start();
        // If the start cleared the lane, element is gone and Clear has set mCurrentElement to
        // null. Only addresses are compared here, so the freed position is not read and StartFill
        // is skipped.
        if (mCurrentElement == &element) step->StartFill(element);
        return;
    }
    // Reached when no step is left from mProgressIndex on, so a lane without steps ends in its own
    // Start.
    mGeneralPhase = eGeneralPhase::End;
}

void PHThreadContainer::EndElement(PHElementContainer& element) {
    // A barrier gets this call from each lane that passes it, so a step's Destory must bear being
    // called more than once.
    if (element.mHandler) element.mHandler->Destory();
    mCurrentElement = nullptr;
    mProgressIndex += 1;
}

void PHThreadContainer::Clear() {
    for (const auto& element : mList) {
        if (element->mHandler) element->mHandler->Destory();
        element->mHandler.reset();
    }
    mList.clear();
    mCurrentElement = nullptr;
    mProgressIndex = 0;
    mGeneralPhase = eGeneralPhase::UnAwake;
}

void PHThreadContainer::Destory() {
    Clear();
    mGeneralPhase = eGeneralPhase::Dead;
}

void PHThreadContainer::Update() {
    if (mGeneralPhase != eGeneralPhase::Start || !mCurrentElement) return;
    // The copy keeps the step alive if its own Update clears the lane.
    const ThreadStep step = mCurrentElement->mHandler;
    if (!step || IsFinished(step->phase())) {
        EndElement(*mCurrentElement);
        FindValidElementToStart();
        return;
    }
    step->Update();
}

ThreadNetPipe::ThreadNetPipe() : mEventSingle(std::make_unique<EventSingle>()) {
    // With lane 0 present from the beginning, a pipe without steps still runs its course: Start
    // ends the lane, the first Update sets End and the second reports it.
    mDepthList.push_back(std::make_unique<PHThreadContainer>(0));
}

void ThreadNetPipe::Add(int y, int x, ThreadStep step) {
    if (OutsideLimits(y) || OutsideLimits(x)) {
        Ex::logError(kSizeError);
        return;
    }
    // Gaps are filled with empty positions. On a new pipe, Add(2, 3, step) creates lanes 1 and 2,
    // then columns 0 to 3 in lane 2, of which only column 3 holds a step.
    CreateToY(y);
    PHThreadContainer& lane = *mDepthList[static_cast<std::size_t>(y)];
    CreateToX(x, y, lane);
    PHElementContainer& element = *lane.mList[static_cast<std::size_t>(x)];
    if (element.mHandler) {
        Ex::logError("The ProgressHandler X:" + std::to_string(x) + "Y:" + std::to_string(y) +
                     " is exist !");
        return;
    }
    element.mHandler = std::move(step);
}

void ThreadNetPipe::Push(int y, ThreadStep step) {
    if (OutsideLimits(y)) {
        Ex::logError(kSizeError);
        return;
    }
    CreateToY(y);
    PHThreadContainer& lane = *mDepthList[static_cast<std::size_t>(y)];
    if (lane.Count() >= kMaxPushCount) {
        Ex::logError(kSizeError);
        return;
    }
    // Passing the current count as the column appends exactly one position: with 3 positions, x is
    // 3 and the loop stops at a count of 4.
    CreateToX(lane.Count(), y, lane);
    lane.mList.back()->mHandler = std::move(step);
}

void ThreadNetPipe::CreateToY(int y) {
    while (LaneCount() <= y) mDepthList.push_back(std::make_unique<PHThreadContainer>(LaneCount()));
}

void ThreadNetPipe::CreateToX(int x, int y, PHThreadContainer& thread) {
    while (thread.Count() <= x) {
        auto element = std::make_unique<PHElementContainer>();
        element->x = thread.Count();
        // StartFill uses this lane number to strike the arriving lane off a barrier's list, so it
        // must match the lane the position stands in.
        element->y = y;
        thread.mList.push_back(std::move(element));
    }
}

void ThreadNetPipe::InitIndex() {
    for (int y = 0; y < LaneCount(); ++y) {
        PHThreadContainer& lane = *mDepthList[static_cast<std::size_t>(y)];
        for (int x = 0; x < lane.Count(); ++x) {
            lane.mList[static_cast<std::size_t>(x)]->x = x;
            lane.mList[static_cast<std::size_t>(x)]->y = y;
        }
    }
}

void ThreadNetPipe::Start() {
    if (mGeneralPhase != eGeneralPhase::UnAwake) {
        Ex::logError("Areadly Start!");
        return;
    }
    mGeneralPhase = eGeneralPhase::Start;
    // Barriers need their full lane lists before a lane starts, because one may stand in the first
    // position. With an empty list, the first arrival would end it.
    InitSyncLock();
    // This loop finishes before the lanes start. A shared barrier is initialised once for each
    // position it holds, and a late call would put a started barrier back to UnAwake.
    for (const auto& lane : mDepthList) {
        for (const auto& element : lane->mList) {
            if (element->mHandler) element->mHandler->Initialize();
        }
    }
    for (std::size_t y = 0; y < mDepthList.size(); ++y) mDepthList[y]->Start();
}

void ThreadNetPipe::Update() {
    if (mGeneralPhase == eGeneralPhase::End) {
        EndAllProgress();
        // EndAllProgress leaves the phase UnAwake through Reset, so Dead is written after it.
        // Another run then needs a Reset first, since Start accepts only UnAwake.
        mGeneralPhase = eGeneralPhase::Dead;
        return;
    }
    if (mGeneralPhase != eGeneralPhase::Start) return;
    const std::size_t lanes = mDepthList.size();
    int ended = 0;
    for (std::size_t y = 0; y < lanes && y < mDepthList.size(); ++y) {
        mDepthList[y]->Update();
        if (mDepthList[y]->phase() == eGeneralPhase::End) ++ended;
    }
    // A step's own update may have reset or destroyed the pipe.
    if (mGeneralPhase == eGeneralPhase::Start && ended == LaneCount()) {
        mGeneralPhase = eGeneralPhase::End;
    }
}

void ThreadNetPipe::Reset() {
    mGeneralPhase = eGeneralPhase::UnAwake;
    // Clear removes the positions but the lane objects stay, as do listeners and callbacks, which
    // will also hear of the next run.
    for (const auto& lane : mDepthList) lane->Clear();
}

void ThreadNetPipe::Destory() {
    for (const auto& lane : mDepthList) lane->Destory();
    mDepthList.clear();
    if (mEventSingle) mEventSingle->Destory();
    mEventSingle.reset();
    mCallBacks.clear();
    mGeneralPhase = eGeneralPhase::Dead;
}

void ThreadNetPipe::EndAllProgress() {
    // The lanes are emptied first, so listeners and callbacks meet a pipe without its old steps.
    Reset();
    if (mEventSingle) {
        Event_NetProgress_End end;
        mEventSingle->BroadCastEvent(end);
    }
    // By index, re-reading the size: a callback may add another or destroy the pipe.
    for (std::size_t i = 0; i < mCallBacks.size(); ++i) {
        // Copied because a callback that adds another or destroys the pipe may move or free the
        // stored function while it runs.
        const ThreadPipeCallBack callback = mCallBacks[i];
        if (callback) callback(*this);
    }
}

// The first pass spreads each barrier once, the second lists the lanes it ended up in. With two
// lanes and a barrier at lane 1, column 4, an empty lane 0 gets columns 0 to 4 with the same step
// in the last, and the barrier then waits for lanes 0 and 1.
void ThreadNetPipe::InitSyncLock() {
    for (const auto& lane : mDepthList) {
        for (int x = 0; x < lane->Count(); ++x) {
            PHElementContainer& element = *lane->mList[static_cast<std::size_t>(x)];
            ThreadSyncLock* lock = AsLock(element);
            if (!lock || lock->isInit()) continue;
            SetPlaceSyncLock(element);
            lock->MarkInit();
        }
    }
    for (int y = 0; y < LaneCount(); ++y) {
        for (const auto& element : mDepthList[static_cast<std::size_t>(y)]->mList) {
            if (ThreadSyncLock* lock = AsLock(*element)) lock->AddThreadIndex(y);
        }
    }
}

void ThreadNetPipe::SetPlaceSyncLock(PHElementContainer& lock) {
    // Copied: Add below may grow the lane that holds the lock's position.
    const ThreadStep step = lock.mHandler;
    const int column = lock.x;
    for (int y = 0; y < LaneCount(); ++y) {
        PHThreadContainer& lane = *mDepthList[static_cast<std::size_t>(y)];
        if (lane.Count() <= column) {
            Add(y, column, step);
            continue;
        }
        PHElementContainer& element = *lane.mList[static_cast<std::size_t>(column)];
        if (&element == &lock) continue;
        // Another barrier in this column is replaced, so the lanes share one. An ordinary step
        // stays, and its lane is not waited for at this column.
        if (!element.mHandler || AsLock(element)) element.mHandler = step;
    }
}

void ThreadNetPipe::Test() const {
    for (const auto& lane : mDepthList) {
        for (const auto& element : lane->mList) {
            Ex::logError("x:" + std::to_string(element->x) + "y:" + std::to_string(element->y) +
                         " has:" + (element->mHandler ? "True" : "False"));
        }
    }
}

PHThreadContainer* ThreadNetPipe::operator[](int index) const {
    if (index < 0 || index >= LaneCount()) return nullptr;
    return mDepthList[static_cast<std::size_t>(index)].get();
}
