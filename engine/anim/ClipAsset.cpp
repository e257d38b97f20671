/*
 * Builds a clip asset from a JSON file in two steps, reading and then parsing, and gives up with
 * null at the first that fails.
 */
#include "engine/anim/ClipAsset.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& ClipAsset::Kind() {
    static const AssetKind kind{"ClipAsset", {".json"}, &ClipAsset::LoadFrom};
    return kind;
}

std::unique_ptr<Object> ClipAsset::LoadFrom(const AssetFile& file) {
    auto json = file.ReadJson();
    if (!json) return nullptr;
    auto clip = AnimationClip::FromJson(*json);
    if (!clip) {
        // FromJson said what is wrong; this line says where.
        Debug::LogError("Resources: \"" + file.shownName() + "\" is not a clip");
        return nullptr;
    }
    // Plain new because the constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Object>(
        new ClipAsset(file.name(), std::make_shared<AnimationClip>(std::move(*clip))));
}

}  // namespace engine

CF_ASSET_KIND(engine::ClipAsset);
