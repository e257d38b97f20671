/*
 * Builds small WAV and Ogg byte strings field by field, with no file involved. Multi-byte numbers
 * go through one little-endian writer, as both containers need. The WAV is assembled from the
 * inside out, samples and format block first, because the headers before them state their sizes.
 */
#include "tests/support/SoundBytes.h"

#include <cmath>
#include <numbers>

namespace testing_support {
namespace {

// Lowest byte first, whatever the host's byte order: 22050 (0x5622) in 4 bytes becomes 22 56 00
// 00.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string WavBytes(std::uint64_t frames, const WavForm& form) {
    const int sampleBytes = form.bits / 8;
    const int blockAlign = form.channels * sampleBytes;
    std::string data;
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(frame) /
                             static_cast<double>(form.frequency);
        const auto level = static_cast<std::int16_t>(std::lround(2000.0 * std::sin(phase)));
        for (int channel = 0; channel < form.channels; ++channel) {
            // Only 16-bit samples carry the tone; other forms are silence of the right size.
            if (form.bits == 16) {
                Put(data, static_cast<std::uint16_t>(level), 2);
            } else {
                data.append(static_cast<std::size_t>(sampleBytes), '\0');
            }
        }
    }
    std::string format;
    Put(format, static_cast<std::uint64_t>(form.encoding), 2);
    Put(format, static_cast<std::uint64_t>(form.channels), 2);
    Put(format, static_cast<std::uint64_t>(form.frequency), 4);
    // Bytes per second: the default form gives 22050 * 2 = 44100.
    Put(format, static_cast<std::uint64_t>(form.frequency * blockAlign), 4);
    Put(format, static_cast<std::uint64_t>(blockAlign), 2);
    Put(format, static_cast<std::uint64_t>(form.bits), 2);
    // The extensible form adds a 22-byte extension (2 + 4 + 2 + 14) after its own size field, so
    // the format block grows from 16 to 40 bytes.
    if (form.encoding == 0xFFFE) {
        Put(format, 22, 2);
        Put(format, static_cast<std::uint64_t>(form.bits), 2);
        Put(format, 0, 4);
        Put(format, 1, 2);  // the sub-format GUID begins with the format code
        format.append(14, '\0');
    }
    std::string out = "RIFF";
    // Counts what follows this field: "WAVE", then both chunks with their 8-byte headers. Ten
    // default frames give 4 + 8 + 16 + 8 + 20 = 56.
    Put(out, 4 + 8 + format.size() + 8 + data.size(), 4);
    out += "WAVEfmt ";
    Put(out, format.size(), 4);
    out += format;
    out += "data";
    Put(out, data.size(), 4);
    out += data;
    return out;
}

std::string OggPage(std::uint32_t serial, std::uint64_t granule, std::string_view body) {
    std::string page = "OggS";
    page.push_back('\0');  // version
    page.push_back('\0');  // flags
    Put(page, granule, 8);
    Put(page, serial, 4);
    Put(page, 0, 4);  // sequence
    Put(page, 0, 4);  // checksum, not checked
    // Lacing: 255 for each full segment, then the rest (0 after a packet of whole segments).
    std::string segments;
    std::size_t left = body.size();
    while (left >= 255) {
        segments.push_back('\xff');
        left -= 255;
    }
    // A body of 600 bytes gives 255, 255, 90; one of 510 gives 255, 255, 0. The entry count must
    // fit one byte, so a body can have at most 65,024 bytes.
    segments.push_back(static_cast<char>(left));
    page.push_back(static_cast<char>(segments.size()));
    page += segments;
    page += body;
    return page;
}

std::string VorbisIdentification(int channels, int frequency) {
    std::string packet = "\x01vorbis";
    Put(packet, 0, 4);
    packet.push_back(static_cast<char>(channels));
    Put(packet, static_cast<std::uint64_t>(frequency), 4);
    packet.append(12, '\0');  // bit rates
    packet.push_back('\x88');
    packet.push_back('\x01');
    return packet;
}

}  // namespace testing_support
