/*
 * Turns a JSON file into a controller asset: read, parse, wrap, with null returned as soon as the
 * read or the parse fails.
 */
#include "engine/anim/ControllerAsset.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& ControllerAsset::Kind() {
    static const AssetKind kind{"AnimatorController", {".json"}, &ControllerAsset::LoadFrom};
    return kind;
}

std::unique_ptr<Object> ControllerAsset::LoadFrom(const AssetFile& file) {
    auto json = file.ReadJson();
    if (!json) return nullptr;
    auto controller = AnimatorController::FromJson(*json);
    if (!controller) {
        // FromJson said what is wrong; this line says where.
        Debug::LogError("Resources: \"" + file.shownName() + "\" is not an animator controller");
        return nullptr;
    }
    // The parsed pointer is moved into the asset; the private constructor rules out
    // std::make_unique.
    return std::unique_ptr<Object>(new ControllerAsset(file.name(), std::move(controller)));
}

}  // namespace engine

CF_ASSET_KIND(engine::ControllerAsset);
