#pragma once
// An asynchronous load started by Resources::LoadAsync<T>(path). It is done at the start of a
// later frame (AsyncOperation.h), holding the asset, or none when the load failed (after the
// error line a Load would write). While the request is kept, its Ref keeps the asset loaded
// through Resources::UnloadUnusedAssets.
//
//   auto request = Resources::LoadAsync<TextAsset>("Config/levels");
//   auto loaded = [request] { return request->isDone(); };
//   co_await WaitUntil{loaded};
//   if (auto* text = request->assetAs<TextAsset>()) ...

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Ref.h"

namespace engine {

struct AssetKind;

class ResourceRequest final : public AsyncOperation {
public:
    // Null until done, and after a failed load.
    Object* asset() const { return asset_.get(); }
    template <typename T>
    T* assetAs() const {
        return dynamic_cast<T*>(asset());
    }

    static std::shared_ptr<ResourceRequest> Start(std::string_view path, const AssetKind& kind);

private:
    ResourceRequest(std::string_view path, const AssetKind& kind) : path_(path), kind_(&kind) {}
    void Advance() override;

    std::string path_;
    const AssetKind* kind_;
    Ref<Object> asset_;
};

}  // namespace engine
