/*
 * Moves the front task through its phases, one action per call. Push sets the phase the switch
 * begins with, and Update reports the end once the list is empty.
 */
#include "framework/core/pipe/TaskPipe.h"

#include "framework/core/event/FrameworkEvents.h"

void TaskPipe::Push(std::shared_ptr<TaskBase> task) {
    if (!task) return;
    task->Initialize();
    mList.push_back(std::move(task));
}

void TaskPipe::Update() {
    UpdateProgress(mList);
    if (!mList.empty()) return;
    // The flag is set after the broadcast, so a listener called during the first one still reads
    // IsEnd() as false.
    HandleEnd();
    mIsEnd = true;
}

void TaskPipe::UpdateProgress(TaskList& list) {
    if (list.empty()) return;
    // Held here: a task's own operation may empty the list it stands in.
    const std::shared_ptr<TaskBase> task = list.front();
    switch (task->phase()) {
        case eGeneralPhase::UnAwake:
            task->Start();
            break;
        case eGeneralPhase::Start:
            task->Update();
            break;
        case eGeneralPhase::End:
            task->Destory();
            // Destory may have changed the list, so the front is compared again before anything is
            // erased.
            if (!list.empty() && list.front() == task) list.erase(list.begin());
            break;
        default:
            break;
    }
}

void TaskPipe::HandleEnd() {
    if (!mEventSingle) return;
    Event_TaskPipe_End end;
    mEventSingle->BroadCastEvent(end);
}

void TaskPipe::Destory() {
    if (mEventSingle) mEventSingle->Destory();
    mEventSingle.reset();
}

TaskBase* TaskPipe::operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return mList[static_cast<std::size_t>(index)].get();
}

void TaskActionCallBack::Start() {
    mGeneralPhase = eGeneralPhase::Start;
    if (mAction) mAction();
    // Ending here means the next UpdateProgress removes the task without calling its Update.
    End();
}

void TaskCustom::Update() {
    if (!mAction || mAction()) End();
}
