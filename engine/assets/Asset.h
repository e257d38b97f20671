#pragma once
// The base of the assets that Resources owns: text assets, textures, sprites, curves. An asset
// loaded from a file is shared by everything that loaded it, so Destroy refuses it with an error
// line (Resources::UnloadUnusedAssets frees assets nobody refers to). An asset made at run time
// (Sprite::Create) belongs to no file and can be destroyed.

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Asset : public Object {
public:
    // A Ref to an asset is an asset reference: its JSON form is the asset's path.
    static constexpr bool kIsAsset = true;

    // The resource path it was loaded from; empty for an asset made at run time.
    const std::string& resourcePath() const { return resourcePath_; }

protected:
    explicit Asset(std::string name) : Object(std::move(name)) {}
    bool DestroyNow() override;

private:
    friend class Resources;
    std::string resourcePath_;
};

}  // namespace engine
