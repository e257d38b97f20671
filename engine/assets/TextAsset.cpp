/*
 * Loads a file as a text asset by moving its whole contents, unconverted, into a new TextAsset; a
 * failed read gives null.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Resources.h"

namespace engine {

const AssetKind& TextAsset::Kind() {
    static const AssetKind kind{"TextAsset", {".json", ".txt", ".bytes"}, &TextAsset::LoadFrom};
    return kind;
}

std::unique_ptr<Object> TextAsset::LoadFrom(const AssetFile& file) {
    auto contents = file.ReadBytes();
    if (!contents) return nullptr;
    return std::unique_ptr<Object>(new TextAsset(file.name(), std::move(*contents)));
}

}  // namespace engine

CF_ASSET_KIND(engine::TextAsset);
