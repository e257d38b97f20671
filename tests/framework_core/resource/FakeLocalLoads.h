/*
 * StartLoad notes the path and hands out a pending handle; Finish later marks that same handle as
 * done, so polls in between see a load in progress.
 */
#pragma once
// Local loads under the test's control: each load finishes when the test says so.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/resource/LocalLoadSource.h"

namespace resource_testing {

class FakeHandle : public LocalLoadHandle {
public:
    bool isDone() const override { return done; }
    float progress() const override { return done ? 1.0f : 0.5f; }
    // Null until done, as a caller must not get an asset early.
    engine::Object* asset() const override { return done ? loaded : nullptr; }

    bool done = false;
    engine::Object* loaded = nullptr;
};

class FakeLocalLoads : public LocalLoadSource {
public:
    std::shared_ptr<LocalLoadHandle> StartLoad(std::string_view path) override {
        auto handle = std::make_shared<FakeHandle>();
        started.emplace_back(path);
        // Starting a path again replaces its handle here, so Finish reaches the newest only, while
        // `started` keeps both entries.
        handles[std::string(path)] = handle;
        return handle;
    }
    void UnloadUnusedAssets() override { ++unloads; }

    void Finish(const std::string& path, engine::Object* asset = nullptr) {
        // at() throws for a path that was never started, so a misspelt path fails the test.
        handles.at(path)->done = true;
        handles.at(path)->loaded = asset;
    }

    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<FakeHandle>> handles;
    int unloads = 0;
};

}  // namespace resource_testing
