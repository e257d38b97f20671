#include "framework/core/resource/EngineLocalLoads.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

namespace {

class EngineLoadHandle final : public LocalLoadHandle {
public:
    explicit EngineLoadHandle(std::shared_ptr<engine::ResourceRequest> request)
        : request_(std::move(request)) {}
    bool isDone() const override { return request_->isDone(); }
    float progress() const override { return request_->progress(); }
    engine::Object* asset() const override { return request_->asset(); }

private:
    std::shared_ptr<engine::ResourceRequest> request_;
};

}  // namespace

std::shared_ptr<LocalLoadHandle> EngineLocalLoads::StartLoad(std::string_view path) {
    return std::make_shared<EngineLoadHandle>(
        engine::Resources::LoadAsync<engine::GameObject>(path));
}

void EngineLocalLoads::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}
