#pragma once
// An asset made at run time (a material, a mesh, a texture, a sprite) with exactly one owner:
// the code that created it (through the unique_ptr it was handed), a renderer that made its own
// copy, or the resource cache. Destroy asks the owner to free it through the release function
// the owner set; an asset without one belongs to whoever created it, and Destroy is refused
// with an error line.

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class OwnedAsset : public Object {
public:
    // Called once, by Destroy or DestroyImmediate; it must free the asset.
    void SetRelease(std::function<void()> release) { release_ = std::move(release); }

protected:
    explicit OwnedAsset(std::string name) : Object(std::move(name)) {}
    bool DestroyNow() override;

private:
    std::function<void()> release_;
};

}  // namespace engine
