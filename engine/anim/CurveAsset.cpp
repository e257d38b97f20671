/*
 * Loads a curve from a JSON file; a failed read or parse yields null instead of an asset.
 */
#include "engine/anim/CurveAsset.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& CurveAsset::Kind() {
    static const AssetKind kind{"CurveAsset", {".json"}, &CurveAsset::LoadFrom};
    return kind;
}

std::unique_ptr<Object> CurveAsset::LoadFrom(const AssetFile& file) {
    auto json = file.ReadJson();
    if (!json) return nullptr;
    auto curve = AnimationCurve::FromJson(*json);
    if (!curve) {
        // FromJson said what is wrong; this line says where.
        Debug::LogError("Resources: \"" + file.shownName() + "\" is not a curve");
        return nullptr;
    }
    // The curve is moved out of the parse result into the asset, which holds it by value, not
    // through a shared pointer.
    return std::unique_ptr<Object>(new CurveAsset(file.name(), std::move(*curve)));
}

}  // namespace engine

CF_ASSET_KIND(engine::CurveAsset);
