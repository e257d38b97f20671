#pragma once
// Hands logic-stream steps to the global logic-stream manager of MHGlobalData:
//
//   ToolGlbInt::AddTaskQueue<LS_FirstEnterGame>(nullptr);
//
// AddTaskQueue queues a step of class T, run after the steps queued before it; AddTaskParallel
// starts one at once beside the queue, unless one of exactly that class already runs
// (LogicStreamMgr.h). Without a global data module nothing is queued and one error line says so.

#include "engine/log/Debug.h"
#include "game/data/global/MHGlobalData.h"

struct ToolGlbInt {
    template <typename T>
    static void AddTaskQueue(EndDelegate callback) {
        if (LogicStreamMgr* streams = Streams()) streams->AddTaskQueue<T>(std::move(callback));
    }
    template <typename T>
    static void AddTaskParallel(EndDelegate callback) {
        if (LogicStreamMgr* streams = Streams()) streams->AddTaskParallel<T>(std::move(callback));
    }

private:
    static LogicStreamMgr* Streams() {
        MHGlobalData* data = MHGlobalData::instance();
        if (data && data->mLogicStreamMgr) return data->mLogicStreamMgr.get();
        engine::Debug::LogError("ToolGlbInt: no global data module to run a logic stream");
        return nullptr;
    }
};
