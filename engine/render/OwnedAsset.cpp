#include "engine/render/OwnedAsset.h"

#include "engine/log/Debug.h"

namespace engine {

bool OwnedAsset::DestroyNow() {
    if (!release_) {
        Debug::LogError("Cannot destroy " + name() + ": it belongs to the code that created it.");
        return false;
    }
    // Moved out first: the call frees this object.
    std::function<void()> release = std::move(release_);
    release();
    return true;
}

}  // namespace engine
