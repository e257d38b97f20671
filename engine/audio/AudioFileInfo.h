#pragma once
// What an audio file holds, read from its headers alone, so that a clip knows its length with or
// without a sound device (the device decodes the samples; AudioDevice.h).
//
//   std::string failure;
//   auto info = AudioFileInfo::Read(bytes, failure);   // nullopt: `failure` says why
//
// Forms read:
//   WAV          "RIFF" .. "WAVE" with a "fmt " chunk (PCM 1, IEEE float 3, or extensible
//                0xFFFE) and a "data" chunk; frames = data bytes / block align
//   Ogg Vorbis   "OggS" pages whose first packet is the Vorbis identification header; frames =
//                the granule position of the last page of that stream
// Failure texts: "not a WAV or Ogg Vorbis file", "no fmt chunk", "no data chunk", "unsupported
// WAV encoding N", "no Vorbis identification header", "no last page", and "no channels or no
// sample rate" for a header that names zero of either.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AudioEncoding { Wav, OggVorbis };

struct AudioFileInfo {
    AudioEncoding encoding = AudioEncoding::Wav;
    int channels = 0;
    int frequency = 0;          // sample frames per second; usually 22050 or 44100
    std::uint64_t samples = 0;  // sample frames of one channel

    // Seconds of sound: samples / frequency.
    double length() const { return static_cast<double>(samples) / frequency; }

    static std::optional<AudioFileInfo> Read(std::string_view bytes, std::string& failure);
};

}  // namespace engine
