#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& AudioClip::Kind() {
    static const AssetKind kind{"AudioClip", {".wav", ".ogg"}, &AudioClip::LoadFrom};
    return kind;
}

std::unique_ptr<Object> AudioClip::LoadFrom(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    std::string failure;
    auto info = AudioFileInfo::Read(*bytes, failure);
    if (!info) {
        Debug::LogError("Resources: \"" + file.shownName() + "\" is not a sound: " + failure);
        return nullptr;
    }
    return std::unique_ptr<Object>(new AudioClip(file.name(), *info, std::move(*bytes)));
}

}  // namespace engine

CF_ASSET_KIND(engine::AudioClip);
