#pragma once
// A sound, read from "<path>.wav" or "<path>.ogg" (WAV or Ogg Vorbis; AudioFileInfo.h). Its
// length, channels and rate come from the file's headers, so they are the same with or without
// a sound device; the samples are decoded by the device on the first play while one is open
// (AudioDevice.h) and kept with the clip.
//
//   AudioClip* click = Resources::Load<AudioClip>("Sounds/UI/UI_Click_Normal");
//
// A file that is neither form, or whose headers are broken, gives none and one error line:
// "Resources: \"Sounds/x.wav\" is not a sound: <reason>".

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFileInfo.h"

namespace engine {

class AudioClip final : public Asset {
public:
    // Seconds; samples / frequency.
    float length() const { return static_cast<float>(info_.length()); }
    double lengthAsDouble() const { return info_.length(); }
    int samples() const { return static_cast<int>(info_.samples); }
    int channels() const { return info_.channels; }
    int frequency() const { return info_.frequency; }
    const AudioFileInfo& info() const { return info_; }
    // The file's bytes, as the device decodes them, where the clip holds them: a short sound,
    // or any sound of a bundle (the bundle's own bytes, not a copy). None for a long sound read
    // from a file: the device streams it from the file (file()), a few kilobytes at a time,
    // instead of from a whole copy held for as long as the clip lives.
    const std::string* encoded() const { return encoded_.get(); }
    const std::filesystem::path& file() const { return file_; }

    static const AssetKind& Kind();

private:
    friend class AudioDevice;

    AudioClip(std::string name, AudioFileInfo info, std::shared_ptr<const std::string> encoded,
              std::filesystem::path file)
        : Asset(std::move(name)),
          info_(info),
          encoded_(std::move(encoded)),
          file_(std::move(file)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    AudioFileInfo info_;
    std::shared_ptr<const std::string> encoded_;
    std::filesystem::path file_;
    // The device's decoded samples, made on the first play while a device is open.
    DecodedSound decoded_;
};

}  // namespace engine
