/*
 * Gives an asset loader its file's name and contents. Bytes held in memory take precedence over
 * the disk, and JSON may come from an earlier read-ahead; either way JsonFile gets the shown name
 * along with the data.
 */
#include "engine/assets/AssetKind.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/JsonReadAhead.h"
#include "engine/log/Debug.h"

namespace engine {

std::string AssetFile::name() const {
    const auto slash = resourcePath.rfind('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

std::string AssetFile::shownName() const {
    return resourcePath + file.extension().string();
}

void AssetFile::LogCannotRead(const std::string& failure) const {
    Debug::LogError("Resources: cannot read \"" + shownName() + "\": " + failure);
}

std::optional<std::string> AssetFile::ReadBytes() const {
    if (contents) return *contents;
    std::string failure;
    auto bytes = FileBytes::Read(file, failure);
    if (!bytes) LogCannotRead(failure);
    return bytes;
}

std::optional<nlohmann::ordered_json> AssetFile::ReadJson() const {
    // In-memory contents skip the read-ahead, since `file` is then only a label.
    if (!contents) {
        if (auto ahead = JsonReadAhead::Take(file)) {
            // A failure met by the read-ahead is final: it is logged here and the file is not read
            // again.
            if (ahead->failure) {
                LogCannotRead(*ahead->failure);
                return std::nullopt;
            }
            return JsonFile::Take(std::move(ahead->parsed), shownName());
        }
    }
    auto bytes = ReadBytes();
    if (!bytes) return std::nullopt;
    return JsonFile::Parse(*bytes, shownName());
}

}  // namespace engine
