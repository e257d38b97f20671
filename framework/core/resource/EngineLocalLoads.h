#pragma once
// Local loads through the engine's resource cache (Resources::LoadAsync). The engine's loads are
// typed and a listed file names only its path, so each loads by the kind of the file found for
// it, in the engine's lookup order: "<path>.json" as an object template (the kind the stage
// caches read components from, LoadResCache::GetScript), "<path>.png" as a sprite, "<path>.txt"
// or "<path>.bytes" as a text asset. A path with no such file loads as a template, whose load
// writes the engine's line and completes with no asset.

#include "framework/core/resource/LocalLoadSource.h"

class EngineLocalLoads final : public LocalLoadSource {
public:
    std::shared_ptr<LocalLoadHandle> StartLoad(std::string_view path) override;
    void UnloadUnusedAssets() override;
};
