/*
 * Creates logic streams from their descriptions by reflection and moves each through Initialize,
 * Start, Update and Destory. Queued streams share one running slot, while parallel streams live in
 * a list that is walked by index. In both cases a finished stream leaves its container before its
 * callback runs, so the callback may add new streams.
 */
#include "framework/core/stream/LogicStreamMgr.h"

#include "framework/core/reflect/ToolCoreReflect.h"

LogicStreamMgr::~LogicStreamMgr() = default;

void LogicStreamMgr::Init() {
    mLSQueue.clear();
    mRunLogicStream.reset();
    mLSList.clear();
}

std::unique_ptr<LogicStreamBase> LogicStreamMgr::CreateLs(LsCache cache) {
    if (!cache.mType) return nullptr;
    std::unique_ptr<LogicStreamBase> stream =
        ToolCoreReflect::CreateObjectByTypeNoParams<LogicStreamBase>(*cache.mType);
    // Moved only after the creation, which still reads the type from it. When creation fails, the
    // description dies here and its callback is not run.
    if (stream) stream->mCache = std::move(cache);
    return stream;
}

std::unique_ptr<LogicStreamBase> LogicStreamMgr::CreateAndStartLs(LsCache cache) {
    std::unique_ptr<LogicStreamBase> stream = CreateLs(std::move(cache));
    if (stream) {
        stream->Initialize();
        stream->Start();
    }
    return stream;
}

void LogicStreamMgr::AddTaskParallel(LsCache cache) {
    if (!cache.mType || FindParallel(*cache.mType)) return;
    const engine::TypeInfo& type = *cache.mType;
    // Created before it is listed: its Start cannot find itself among the parallel streams.
    std::unique_ptr<LogicStreamBase> stream = CreateAndStartLs(std::move(cache));
    if (!stream) return;
    // The cast to void gives the address of the complete object, which GetParallelTask turns
    // straight back into a T pointer. The base pointer would not do, since a base may sit at
    // another address inside the object.
    void* object = dynamic_cast<void*>(stream.get());
    mLSList.push_back({&type, std::move(stream), object});
}

const LogicStreamMgr::Running* LogicStreamMgr::FindParallel(const engine::TypeInfo& type) const {
    for (const Running& running : mLSList) {
        if (running.type == &type) return &running;
    }
    return nullptr;
}

void LogicStreamMgr::StartNextQueued() {
    // Goes round again only when a stream could not be created: with A failing and B valid, the
    // first pass leaves the slot empty and the second fills it with B.
    while (!mRunLogicStream && !mLSQueue.empty()) {
        LsCache next = std::move(mLSQueue.front());
        mLSQueue.pop_front();
        mRunLogicStream = CreateAndStartLs(std::move(next));
    }
}

void LogicStreamMgr::Update() {
    UpdateQueue();
    UpdateParallel();
}

void LogicStreamMgr::UpdateQueue() {
    if (!mRunLogicStream) {
        StartNextQueued();
        return;
    }
    mRunLogicStream->Update();
    if (!mRunLogicStream->mIsDone) return;
    // Out of the slot before its callback runs, so the callback sees no running stream.
    const std::unique_ptr<LogicStreamBase> finished = std::move(mRunLogicStream);
    finished->Destory();
    StartNextQueued();
}

void LogicStreamMgr::UpdateParallel() {
    for (std::size_t i = 0; i < mLSList.size();) {
        // The pointer stays good if Update adds parallel streams: the list may reallocate its
        // entries, but the stream objects stay where they are.
        LogicStreamBase* stream = mLSList[i].stream.get();
        stream->Update();
        if (!stream->mIsDone) {
            ++i;
            continue;
        }
        // Out of the list before its callback runs, which may add parallel streams.
        const std::unique_ptr<LogicStreamBase> finished = std::move(mLSList[i].stream);
        mLSList.erase(mLSList.begin() + static_cast<std::ptrdiff_t>(i));
        finished->Destory();
    }
}

void LogicStreamMgr::Destory() {
    if (const std::unique_ptr<LogicStreamBase> running = std::move(mRunLogicStream)) {
        running->Destory();
    }
    std::vector<Running> parallel = std::move(mLSList);
    mLSList.clear();
    for (Running& running : parallel) running.stream->Destory();
    // Cleared last, so streams queued by the callbacks above are dropped too.
    mLSQueue.clear();
}
