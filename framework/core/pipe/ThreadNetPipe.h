#pragma once
// A step pipe: lanes of steps advanced side by side, once per frame each, all on the main
// thread ("thread" in these names means a lane, never an operating-system thread). Each lane
// (PHThreadContainer) works off its positions from left to right, one step at a time, skipping
// empty positions; a barrier (ThreadSyncLock, ThreadSteps.h) at one column holds every lane that
// reaches it until all lanes holding it have arrived, and lets them pass in the same frame.
//
//   ThreadNetPipe pipe;                       // or TimeInterface::GetThreadPipe()
//   pipe.Add(0, 1, std::make_shared<ThreadEmpty>());
//   pipe.Add(1, 0, std::make_shared<ThreadTimer>(0.5f, false));   // timer/TimedSteps.h
//   pipe.Add(1, 4, std::make_shared<ThreadSyncLock>());           // spread to lane 0 by Start
//   pipe.Start();
//   each frame: pipe.Update();
//
// Timing: a step started in an update has its first Update in the next one, and its successor
// starts in the update that sees it ended; so an empty step costs one frame. When every lane has
// ended the pipe's phase becomes End; the next update reports the end (Event_NetProgress_End to
// the listeners, then every callback in order with the pipe) and leaves it Dead. Reset returns
// it to UnAwake with empty lanes.
//
// Limits: Add takes lanes and columns 0 .. 16; Push takes lanes 0 .. 16 and appends while the
// lane holds fewer than 16 positions. Errors, each one line: "The ProgressHandler Container Size
// Can,t Up to 16!!" (outside the limits), "The ProgressHandler X:<x>Y:<y> is exist !" (the
// position holds a step; the old one stays), "Areadly Start!" (a second Start), "Error! The
// Thread Index is Repetition" (a lane listed twice by one barrier).
//
// Steps are shared: a barrier stands in several lanes. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/event/EventSingle.h"
#include "framework/core/pipe/PHState.h"

struct PHElementContainer;

class ThreadBase : public PHState {
public:
    // Called right after the step's Start with the position it was started from.
    virtual void StartFill(PHElementContainer& /*element*/) {}
};

using ThreadStep = std::shared_ptr<ThreadBase>;

// One position of a lane; an empty position (no handler) is skipped.
struct PHElementContainer {
    int x = 0;  // column
    int y = 0;  // lane
    ThreadStep mHandler;
};

class PHThreadContainer {
public:
    explicit PHThreadContainer(int y) : mLane(y) {}
    PHThreadContainer(const PHThreadContainer&) = delete;
    PHThreadContainer& operator=(const PHThreadContainer&) = delete;

    // The position at `index`, or null.
    PHElementContainer* operator[](int index) const;
    int Count() const { return static_cast<int>(mList.size()); }
    eGeneralPhase phase() const { return mGeneralPhase; }

    void Start();
    void FindValidElementToStart();
    void EndElement(PHElementContainer& element);
    // Destroys every step still present and removes the positions; back to UnAwake.
    void Clear();
    void Destory();
    void Update();

private:
    friend class ThreadNetPipe;

    int mLane;
    int mProgressIndex = 0;
    eGeneralPhase mGeneralPhase = eGeneralPhase::UnAwake;
    // Positions keep their addresses: the running one is pointed at.
    std::vector<std::unique_ptr<PHElementContainer>> mList;
    PHElementContainer* mCurrentElement = nullptr;
};

class ThreadNetPipe {
public:
    using ThreadPipeCallBack = std::function<void(ThreadNetPipe&)>;

    static constexpr int kMaxIndex = 16;      // the last lane and column Add takes
    static constexpr int kMaxPushCount = 16;  // positions a lane holds before Push refuses

    ThreadNetPipe();
    ThreadNetPipe(const ThreadNetPipe&) = delete;
    ThreadNetPipe& operator=(const ThreadNetPipe&) = delete;

    void Add(int y, int x, ThreadStep step);
    void Push(int y, ThreadStep step);
    void CreateToY(int y);
    void CreateToX(int x, int y, PHThreadContainer& thread);
    void InitIndex();
    void AddCallBack(ThreadPipeCallBack callback) { mCallBacks.push_back(std::move(callback)); }

    void Start();
    void Update();
    void Reset();
    // Destroys the lanes, the listener list and the callbacks; the pipe is Dead afterwards.
    void Destory();
    void EndAllProgress();

    void InitSyncLock();
    void SetPlaceSyncLock(PHElementContainer& lock);
    // One error line per position: "x:<x>y:<y> has:True|False".
    void Test() const;

    // The lane at `index`, or null.
    PHThreadContainer* operator[](int index) const;
    int LaneCount() const { return static_cast<int>(mDepthList.size()); }
    eGeneralPhase state() const { return mGeneralPhase; }
    // Null once destroyed.
    EventSingle* eventSingle() const { return mEventSingle.get(); }

private:
    static bool OutsideLimits(int index) { return index < 0 || index > kMaxIndex; }

    std::unique_ptr<EventSingle> mEventSingle;
    std::vector<std::unique_ptr<PHThreadContainer>> mDepthList;
    eGeneralPhase mGeneralPhase = eGeneralPhase::UnAwake;
    std::vector<ThreadPipeCallBack> mCallBacks;
};
