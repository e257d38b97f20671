/*
 * Finds a sound's channels, sample rate and length from its container's structure, without
 * decoding any audio. Read picks the parser by the leading bytes; a WAV is walked chunk by chunk
 * up to its data, an Ogg page by page to the end, because its length stands only in the later
 * pages. Both parsers check each size against the bytes left before moving on, and report a
 * refusal through the failure text and an empty result.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstddef>

namespace engine {
namespace {

// Goes from the highest byte down, so 44 AC 00 00 (hex) gives 0xAC44, which is 44100. The caller
// must have checked that the whole field lies within the bytes.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The size test comes first because substr throws when its start is past the end; a file too short
// for the tag simply does not match.
bool HasAt(std::string_view bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

constexpr std::uint64_t kWavPcm = 1;
constexpr std::uint64_t kWavFloat = 3;
constexpr std::uint64_t kWavExtensible = 0xFFFE;

std::optional<AudioFileInfo> ReadWav(std::string_view bytes, std::string& failure) {
    AudioFileInfo info;
    info.encoding = AudioEncoding::Wav;
    std::uint64_t blockAlign = 0;
    bool sawFormat = false;
    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        // A format chunk under 16 bytes is passed over like an unknown one, so the data chunk
        // after it fails with "no fmt chunk".
        if (id == "fmt " && size >= 16 && available >= 16) {
            std::uint64_t encoding = LittleEndian(bytes, body, 2);
            if (encoding == kWavExtensible && size >= 26 && available >= 26) {
                encoding = LittleEndian(bytes, body + 24, 2);  // the sub-format's first field
            }
            if (encoding != kWavPcm && encoding != kWavFloat) {
                failure = "unsupported WAV encoding " + std::to_string(encoding);
                return std::nullopt;
            }
            info.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            info.frequency = static_cast<int>(LittleEndian(bytes, body + 4, 4));
            // Bytes in one frame, all channels together: 4 for 16-bit stereo.
            blockAlign = LittleEndian(bytes, body + 12, 2);
            sawFormat = true;
        } else if (id == "data") {
            if (!sawFormat) {
                failure = "no fmt chunk";
                return std::nullopt;
            }
            // A rate of 2^31 or more has become negative in the cast to int and is refused here
            // too. The zero test on blockAlign guards the division below.
            if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
                failure = "no channels or no sample rate";
                return std::nullopt;
            }
            // A file cut short keeps the frames it still has.
            const std::uint64_t dataBytes = size < available ? size : available;
            // Counts frames, not single values: 176400 bytes at 4 per frame give 44100. A partial
            // frame at the end is dropped.
            info.samples = dataBytes / blockAlign;
            return info;
        }
        // Stops before the position can pass the end, which keeps the subtraction for `available`
        // from wrapping. The last term skips the pad byte: a size of 5 advances by 6.
        if (size > available) break;
        at = body + static_cast<std::size_t>(size) + (size & 1u);
    }
    failure = sawFormat ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

// One Ogg page header: "OggS", version, flags, granule (8), serial (4), sequence (4), checksum
// (4), segment count, then the segment sizes.
constexpr std::size_t kOggHeader = 27;
// All bits set marks a page on which no packet ends, so it carries no position.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

// A Vorbis granule position counts the samples per channel up to the end of its page, so the last
// one found is the length.
std::optional<AudioFileInfo> ReadOggVorbis(std::string_view bytes, std::string& failure) {
    AudioFileInfo info;
    info.encoding = AudioEncoding::OggVorbis;
    std::optional<std::uint64_t> serial;
    std::optional<std::uint64_t> lastGranule;
    std::size_t at = 0;
    while (at + kOggHeader <= bytes.size() && HasAt(bytes, at, "OggS")) {
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (at + kOggHeader + segments > bytes.size()) break;
        std::size_t bodySize = 0;
        // The body's size is the sum of the segment sizes: 255, 255 and 10 make 520.
        for (std::size_t i = 0; i < segments; ++i) {
            bodySize += static_cast<unsigned char>(bytes[at + kOggHeader + i]);
        }
        const std::size_t body = at + kOggHeader + segments;
        if (body + bodySize > bytes.size()) break;  // a cut page counts for nothing
        const std::uint64_t pageSerial = LittleEndian(bytes, at + 14, 4);
        // The first page fixes which stream is measured; pages with another serial are stepped
        // over. Its own granule is not taken, so a file holding nothing more ends in "no last
        // page".
        if (!serial) {
            // The identification header: packet type 1, "vorbis", version (4), channels (1),
            // sample rate (4).
            if (bodySize < 16 || !HasAt(bytes, body, "\x01vorbis")) {
                failure = "no Vorbis identification header";
                return std::nullopt;
            }
            // The type byte and "vorbis" take 7 bytes and the version 4, which puts the channels
            // at 11 and the rate at 12 to 15, hence the minimum of 16.
            info.channels = static_cast<unsigned char>(bytes[body + 11]);
            info.frequency = static_cast<int>(LittleEndian(bytes, body + 12, 4));
            serial = pageSerial;
        } else if (pageSerial == *serial) {
            const std::uint64_t granule = LittleEndian(bytes, at + 6, 8);
            if (granule != kNoGranule) lastGranule = granule;
        }
        at = body + bodySize;
    }
    if (!serial) {
        failure = "no Vorbis identification header";
        return std::nullopt;
    }
    if (info.channels <= 0 || info.frequency <= 0) {
        failure = "no channels or no sample rate";
        return std::nullopt;
    }
    if (!lastGranule) {
        failure = "no last page";
        return std::nullopt;
    }
    info.samples = *lastGranule;
    return info;
}

}  // namespace

// The file's extension plays no part: an Ogg file named .wav is still read as Ogg. "WAVE" stands
// at 8, after "RIFF" and a 4-byte size that is not checked.
std::optional<AudioFileInfo> AudioFileInfo::Read(std::string_view bytes, std::string& failure) {
    if (HasAt(bytes, 0, "RIFF") && HasAt(bytes, 8, "WAVE")) return ReadWav(bytes, failure);
    if (HasAt(bytes, 0, "OggS")) return ReadOggVorbis(bytes, failure);
    failure = "not a WAV or Ogg Vorbis file";
    return std::nullopt;
}

}  // namespace engine
