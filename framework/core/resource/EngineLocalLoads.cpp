/*
 * Starts local loads through the engine's resource cache and wraps each request in the
 * LocalLoadHandle interface. StartLoad first probes the data folder for a file of that path,
 * because the engine needs the asset kind up front.
 */
#include "framework/core/resource/EngineLocalLoads.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"

namespace {

class EngineLoadHandle final : public LocalLoadHandle {
public:
    explicit EngineLoadHandle(std::shared_ptr<engine::ResourceRequest> request)
        : request_(std::move(request)) {}
    bool isDone() const override { return request_->isDone(); }
    float progress() const override { return request_->progress(); }
    engine::Object* asset() const override { return request_->asset(); }

private:
    // Shared ownership keeps the engine's request alive as long as a caller polls the handle.
    std::shared_ptr<engine::ResourceRequest> request_;
};

// The kind of the first file found for `path`, probing quietly; a template when none is found.
const engine::AssetKind& KindOfFile(std::string_view path) {
    const engine::AssetKind& fallback = engine::TemplateFile::Kind();
    // A refused path is never joined to the root or probed.
    if (engine::AssetPath::Refusal(path)) return fallback;
    const auto root = engine::AssetPath::ExistingFolder(engine::Application::dataPath());
    if (!root) return fallback;
    for (const engine::AssetKind* kind :
         {&engine::TemplateFile::Kind(), &engine::Sprite::Kind(), &engine::TextAsset::Kind()}) {
        // Kinds are tried in order and the first hit wins: with both "a.json" and "a.png" present,
        // "a" loads as a template.
        for (const std::string_view extension : kind->extensions) {
            const auto file = engine::AssetPath::Resolve(
                *root, *root / (std::string(path) + std::string(extension)));
            if (file.status == engine::ResolvedFile::Status::Found) return *kind;
        }
    }
    return fallback;
}

}  // namespace

std::shared_ptr<LocalLoadHandle> EngineLocalLoads::StartLoad(std::string_view path) {
    return std::make_shared<EngineLoadHandle>(
        engine::ResourceRequest::Start(path, KindOfFile(path)));
}

void EngineLocalLoads::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}
