#pragma once
// A task pipe: a queue of steps (TaskBase) worked off one at a time, one action per Update:
// the first task is started when it is UnAwake, updated while it is in Start, and destroyed and
// removed once it is End; in any other phase the queue waits for it. So a task takes at least
// two updates (its start and its removal), and the next one starts on the update after the
// removal. Every Update that finds the queue empty after its step tells the listeners with
// Event_TaskPipe_End and leaves IsEnd() true (a later Push does not clear it).
//
//   TaskPipe pipe;
//   pipe.Push(std::make_shared<TaskActionCallBack>([] { ... }));
//   pipe.Push(std::make_shared<TaskTimer>(1.0f));   // timer/TimedSteps.h
//   each frame: pipe.Update();
//
// The owner calls Update once per frame and Destory at the end; a destroyed pipe reports
// nothing more. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/event/EventSingle.h"
#include "framework/core/pipe/PHState.h"

class TaskBase : public PHState {};

using TaskList = std::vector<std::shared_ptr<TaskBase>>;

class TaskPipe {
public:
    TaskPipe() : mEventSingle(std::make_unique<EventSingle>()) {}

    // A null task is ignored; otherwise it is initialised (UnAwake) and appended.
    void Push(std::shared_ptr<TaskBase> task);
    void Update();
    // One step of the queue on `list`.
    static void UpdateProgress(TaskList& list);
    void HandleEnd();
    // Drops the listener list; queued tasks are left as they are.
    void Destory();

    bool IsEnd() const { return mIsEnd; }
    // Null once destroyed.
    EventSingle* eventSingle() const { return mEventSingle.get(); }
    int Count() const { return static_cast<int>(mList.size()); }
    // The task at `index`, or null outside the queue.
    TaskBase* operator[](int index) const;

private:
    TaskList mList;
    std::unique_ptr<EventSingle> mEventSingle;
    bool mIsEnd = false;
};

// Runs its action once when started, then ends at once.
class TaskActionCallBack final : public TaskBase {
public:
    explicit TaskActionCallBack(std::function<void()> action = {}) : mAction(std::move(action)) {}
    void Start() override;

private:
    std::function<void()> mAction;
};

using ActionBool = std::function<bool()>;

// Ends at the first update at which its condition holds (at once without one).
class TaskCustom final : public TaskBase {
public:
    explicit TaskCustom(ActionBool action = {}) : mAction(std::move(action)) {}
    void Update() override;

private:
    ActionBool mAction;
};
