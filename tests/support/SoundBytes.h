#pragma once
// Sound files built in memory for the audio tests: a WAV of a quiet tone, and Ogg pages with a
// Vorbis identification header (the pages carry no real audio and no checksum; the engine reads
// only their headers).

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

struct WavForm {
    int frequency = 22050;
    int channels = 1;
    int bits = 16;
    int encoding = 1;  // 1 PCM, 3 IEEE float, 0xFFFE extensible (then the sub-format is PCM)
};

// `frames` sample frames of a 440 Hz tone at a low level.
std::string WavBytes(std::uint64_t frames, const WavForm& form = {});

// One Ogg page of stream `serial` holding `body` as a single packet.
std::string OggPage(std::uint32_t serial, std::uint64_t granule, std::string_view body);
// The Vorbis identification packet for that many channels at that rate.
std::string VorbisIdentification(int channels, int frequency);

}  // namespace testing_support
