#pragma once
// Runs logic streams: queued streams one after another, parallel streams side by side, each
// advanced once per Update. The game's global data module owns the one manager and calls Update
// from its per-frame tick.
//
// Update, in this order:
// 1. The queue: the running queued stream is updated; when it is then done it is destroyed (its
//    callback runs) and the next queued stream is created and started (Initialize, Start); when
//    none was running, the next one is created and started. A stream started here is first
//    updated by the next Update.
// 2. The parallel streams, by position: each is updated, and destroyed and removed when it is
//    then done; the stream that moves into its place is visited next.
// The done flag is looked at only right after the stream's own Update, so a stream that is done
// in Start is still updated once.
//
// A parallel stream of a class that already runs in parallel is refused silently (its callback
// never runs). A stream class that cannot be created logs one error line and is skipped. Main
// thread only.

#include <deque>
#include <memory>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/stream/LogicStreamBase.h"

class LogicStreamMgr {
public:
    LogicStreamMgr() = default;
    LogicStreamMgr(const LogicStreamMgr&) = delete;
    LogicStreamMgr& operator=(const LogicStreamMgr&) = delete;
    ~LogicStreamMgr();

    // Starts empty: no queue, no running stream, no parallel streams.
    void Init();

    template <typename T>
    void AddTaskQueue(EndDelegate callback = nullptr) {
        mLSQueue.push_back({&engine::TypeOf<T>(), std::move(callback)});
    }

    template <typename T>
    void AddTaskParallel(EndDelegate callback = nullptr) {
        AddTaskParallel(LsCache{&engine::TypeOf<T>(), std::move(callback)});
    }

    // The first running parallel stream of exactly class T, or null.
    template <typename T>
    T* GetParallelTask() {
        const Running* found = FindParallel(engine::TypeOf<T>());
        return found ? static_cast<T*>(found->object) : nullptr;
    }

    // A new stream of the cache's class holding the cache; null (logged) when it cannot be made.
    std::unique_ptr<LogicStreamBase> CreateLs(LsCache cache);
    // The same, after its Initialize and Start.
    std::unique_ptr<LogicStreamBase> CreateAndStartLs(LsCache cache);

    void Update();
    // Destroys the running queued stream and every parallel stream (their callbacks run) and
    // drops the queue without callbacks. The manager is not used afterwards.
    void Destory();

private:
    struct Running {
        const engine::TypeInfo* type = nullptr;
        std::unique_ptr<LogicStreamBase> stream;
        void* object = nullptr;  // the stream as its exact class
    };

    void AddTaskParallel(LsCache cache);
    const Running* FindParallel(const engine::TypeInfo& type) const;
    void StartNextQueued();
    void UpdateQueue();
    void UpdateParallel();

    std::deque<LsCache> mLSQueue;
    std::unique_ptr<LogicStreamBase> mRunLogicStream;
    std::vector<Running> mLSList;
};
