#pragma once
// A file's contents as an asset: tables, texts, raw data. Read from "<path>.json", "<path>.txt"
// or "<path>.bytes", the first that exists (Resources.h).

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"

namespace engine {

class TextAsset final : public Asset {
public:
    // The file's contents as they are (UTF-8 text is expected; nothing is converted or removed).
    const std::string& text() const { return contents_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

    static const AssetKind& Kind();

private:
    TextAsset(std::string name, std::string contents)
        : Asset(std::move(name)), contents_(std::move(contents)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    std::string contents_;
};

}  // namespace engine
