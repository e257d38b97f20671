#include "framework/core/stream/LogicStreamBase.h"

void LogicStreamBase::Destory() {
    // The callback may queue new streams; the description is gone before it runs again.
    std::optional<LsCache> cache = std::move(mCache);
    mCache.reset();
    if (cache && cache->mCallBack) cache->mCallBack();
}
