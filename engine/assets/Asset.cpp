/*
 * Splits destruction on the resource path: with one set it logs and returns false, with none it
 * hands the object to Resources and returns true.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

bool Asset::DestroyNow() {
    if (!resourcePath_.empty()) {
        Debug::LogError("Cannot destroy the asset \"" + resourcePath_ +
                        "\": loaded assets are shared (Resources::UnloadUnusedAssets frees those "
                        "nobody refers to)");
        return false;
    }
    Resources::FreeRuntimeAsset(this);
    return true;
}

}  // namespace engine
