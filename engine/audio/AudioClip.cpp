/*
 * Turns an asset file into a clip by taking the bundle's bytes or reading the file, parsing the
 * headers for length and format, and keeping the bytes only where playback will need them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& AudioClip::Kind() {
    static const AssetKind kind{"AudioClip", {".wav", ".ogg"}, &AudioClip::LoadFrom};
    return kind;
}

std::unique_ptr<Object> AudioClip::LoadFrom(const AssetFile& file) {
    std::shared_ptr<const std::string> bytes = file.contents;
    if (!bytes) {
        auto read = file.ReadBytes();
        if (!read) return nullptr;
        bytes = std::make_shared<const std::string>(std::move(*read));
    }
    std::string failure;
    auto info = AudioFileInfo::Read(*bytes, failure);
    if (!info) {
        Debug::LogError("Resources: \"" + file.shownName() + "\" is not a sound: " + failure);
        return nullptr;
    }
    // The test matches the one in AudioDevice::Play: a file of exactly 4.0 seconds keeps its
    // bytes, one of 4.1 drops them.
    if (!file.contents && info->length() > AudioDevice::kStreamedSeconds) bytes.reset();
    return std::unique_ptr<Object>(new AudioClip(file.name(), *info, std::move(bytes), file.file));
}

}  // namespace engine

CF_ASSET_KIND(engine::AudioClip);
