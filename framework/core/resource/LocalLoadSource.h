#pragma once
// Where local resources come from: asynchronous loads by resource path, and the release of
// assets nothing uses. The engine's resource cache serves in the game; tests put a loader of
// their own here to decide when each load finishes.

#include <memory>
#include <string_view>

#include "engine/scene/Object.h"

// One asynchronous load.
class LocalLoadHandle {
public:
    virtual ~LocalLoadHandle() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;  // 0 to 1
    // The loaded asset; null until done, and after a load that found nothing.
    virtual engine::Object* asset() const = 0;
};

class LocalLoadSource {
public:
    virtual ~LocalLoadSource() = default;
    virtual std::shared_ptr<LocalLoadHandle> StartLoad(std::string_view path) = 0;
    virtual void UnloadUnusedAssets() = 0;
};
