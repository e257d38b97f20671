#pragma once
// Local loads through the engine's resource cache (Resources::LoadAsync). The engine's loads are
// typed and a local file's type is not listed, so every local file loads as an object template,
// the kind the stage caches read components from (LoadResCache::GetScript).

#include "framework/core/resource/LocalLoadSource.h"

class EngineLocalLoads final : public LocalLoadSource {
public:
    std::shared_ptr<LocalLoadHandle> StartLoad(std::string_view path) override;
    void UnloadUnusedAssets() override;
};
