// Reading a sound file's channels, rate and length from its headers, and loading clips by path.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/SoundBytes.h"

namespace {

using namespace std::string_literals;
using engine::AudioEncoding;
using engine::AudioFileInfo;
using testing_support::OggPage;
using testing_support::VorbisIdentification;
using testing_support::WavBytes;
using testing_support::WavForm;

// One row of the table. A row with a failure text expects no result at all, so its three numbers
// stay zero and go unchecked. A row with an empty failure text expects a result and has its
// numbers compared.
struct InfoCase {
    std::string name;
    std::string bytes;
    // Expected channels, frequency and frames, or the failure text.
    int channels = 0;
    int frequency = 0;
    std::uint64_t samples = 0;
    std::string failure;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of InfoCase. Without it a failing case would be printed as a dump of the struct's raw bytes.
void PrintTo(const InfoCase& c, std::ostream* out) {
    *out << c.name;
}

// Puts a chunk between "fmt " and "data", so a reader that expects "data" at a fixed offset fails.
// The size in the RIFF header is left as it was. The chunk passed in the table declares 3 bytes
// and carries a fourth as padding, because RIFF chunks start on even offsets; a reader that skips
// just 3 would miss the "data" chunk.
std::string WithChunkBeforeData(std::string wav, std::string_view chunk) {
    // The "data" chunk follows the 12-byte RIFF header and the 24-byte "fmt " chunk.
    wav.insert(36, chunk);
    return wav;
}

// Drops bytes from the end, as in a file that was not written out fully. The drop must not exceed
// the size, because the unsigned subtraction would wrap. Cutting 3 bytes from 100 mono 16-bit
// frames leaves 197 of 200 bytes, which is 98 whole frames and one odd byte.
std::string Cut(std::string bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// Overwrites bytes in place, so the later offsets and chunk sizes stay valid. In these WAV bytes
// the body of "fmt " starts at 20, after 12 bytes of RIFF header and 8 of chunk header: the
// encoding is at 20 and the channel count at 22, two bytes each.
std::string Replace(std::string bytes, std::size_t at, std::string_view with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

std::string OggFile(std::initializer_list<std::string> pages) {
    std::string file;
    for (const auto& page : pages) file += page;
    return file;
}

// The arguments are the stream's serial number, the granule position and the page body. Pages with
// serial 7 belong to the same stream as this header, which is why the page with serial 8 and
// granule 99999 must not change the length.
const std::string kIdPage = OggPage(7, 0, VorbisIdentification(2, 44100));

class AudioFileInfoRead : public ::testing::TestWithParam<InfoCase> {};

TEST_P(AudioFileInfoRead, GivesTheFormOrNamesWhatIsWrong) {
    const InfoCase& c = GetParam();
    std::string failure;
    const std::optional<AudioFileInfo> info = AudioFileInfo::Read(c.bytes, failure);
    // The row's failure text picks the branch: a refused file must give both an empty result and
    // this exact text.
    if (!c.failure.empty()) {
        EXPECT_FALSE(info);
        EXPECT_EQ(failure, c.failure);
        return;
    }
    ASSERT_TRUE(info) << failure;
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->frequency, c.frequency);
    EXPECT_EQ(info->samples, c.samples);
}

// For Ogg the frame count comes from the granule position of the stream's last usable page. A
// granule with every bit set means that no packet ends on that page, so the one before it counts,
// and so does a page whose body is cut short. The zero rate row has a second page so that a
// missing last page cannot be the reason for its failure. WAV literals with embedded zeros need
// the s suffix or an explicit length, or they would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioFileInfoRead,
    ::testing::Values(
        InfoCase{"wav_mono_pcm", WavBytes(11025), 1, 22050, 11025, ""},
        InfoCase{"wav_stereo_float", WavBytes(480, {48000, 2, 32, 3}), 2, 48000, 480, ""},
        InfoCase{"wav_extensible_pcm", WavBytes(100, {44100, 2, 16, 0xFFFE}), 2, 44100, 100, ""},
        InfoCase{"wav_other_chunk_first", WithChunkBeforeData(WavBytes(64), "LIST\3\0\0\0abc\0"s),
                 1, 22050, 64, ""},
        InfoCase{"wav_cut_short_keeps_whole_frames", Cut(WavBytes(100), 3), 1, 22050, 98, ""},
        InfoCase{"wav_empty_data", WavBytes(0), 1, 22050, 0, ""},
        InfoCase{"wav_adpcm", Replace(WavBytes(10), 20, std::string("\2\0", 2)), 0, 0, 0,
                 "unsupported WAV encoding 2"},
        InfoCase{"wav_no_data", WavBytes(0).substr(0, 36), 0, 0, 0, "no data chunk"},
        InfoCase{"wav_no_fmt", "RIFF\4\0\0\0WAVEdata\0\0\0\0"s, 0, 0, 0, "no fmt chunk"},
        InfoCase{"wav_no_channels", Replace(WavBytes(10), 22, std::string("\0\0", 2)), 0, 0, 0,
                 "no channels or no sample rate"},
        InfoCase{"not_sound", "ID3\4 some mp3", 0, 0, 0, "not a WAV or Ogg Vorbis file"},
        InfoCase{"empty", "", 0, 0, 0, "not a WAV or Ogg Vorbis file"},
        InfoCase{"ogg_last_granule",
                 OggFile({kIdPage, OggPage(7, 1000, "a"), OggPage(7, 22050, "b")}), 2, 44100, 22050,
                 ""},
        InfoCase{"ogg_page_without_end_skipped",
                 OggFile({kIdPage, OggPage(7, 900, "a"), OggPage(7, ~std::uint64_t{0}, "b")}), 2,
                 44100, 900, ""},
        InfoCase{"ogg_other_stream_ignored",
                 OggFile({kIdPage, OggPage(7, 500, "a"), OggPage(8, 99999, "b")}), 2, 44100, 500,
                 ""},
        InfoCase{"ogg_cut_page_ignored",
                 Cut(OggFile({kIdPage, OggPage(7, 500, "a"), OggPage(7, 800, "bbbb")}), 2), 2,
                 44100, 500, ""},
        InfoCase{"ogg_not_vorbis", OggFile({OggPage(7, 0, "OpusHead........")}), 0, 0, 0,
                 "no Vorbis identification header"},
        InfoCase{"ogg_only_headers", OggFile({kIdPage}), 0, 0, 0, "no last page"},
        InfoCase{"ogg_zero_rate",
                 OggFile({OggPage(7, 0, VorbisIdentification(1, 0)), OggPage(7, 10, "a")}), 0, 0, 0,
                 "no channels or no sample rate"}),
    [](const auto& info) { return info.param.name; });

TEST(AudioFileInfo, LengthIsFramesOverRate) {
    std::string failure;
    // 33075 frames at the default rate of 22050 give exactly 1.5 seconds.
    const auto info = AudioFileInfo::Read(WavBytes(33075), failure);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->encoding, AudioEncoding::Wav);
    EXPECT_DOUBLE_EQ(info->length(), 1.5);
}

class AudioClipLoad : public assets_testing::ResourceFolder {};

TEST_F(AudioClipLoad, LoadsByPathWithItsLengthAndIsAnAssetReferenceKind) {
    Write("Sounds/UI/click.wav", WavBytes(5512));
    engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>("Sounds/UI/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 5512.0f / 22050.0f);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 5512);
    // A second load of the same path must return the same object, not an equal copy.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/UI/click"), clip);
    EXPECT_EQ(engine::Resources::KindFor(typeid(engine::AudioClip)), &engine::AudioClip::Kind());
    EXPECT_TRUE(log_.errors().empty());
}

// Both files share one path without extension, so the encoding of the loaded clip shows which was
// chosen. The second Ogg file has no WAV beside it, and its last granule of 88200 at 44100 Hz
// makes 2 seconds.
TEST_F(AudioClipLoad, WavComesBeforeOggAndOggLoadsAlone) {
    Write("Sounds/both.wav", WavBytes(100));
    Write("Sounds/both.ogg", OggFile({kIdPage, OggPage(7, 44100, "a")}));
    Write("Sounds/music.ogg", OggFile({kIdPage, OggPage(7, 88200, "a")}));
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/both")->info().encoding,
              AudioEncoding::Wav);
    engine::AudioClip* music = engine::Resources::Load<engine::AudioClip>("Sounds/music");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->length(), 2.0f);
}

TEST_F(AudioClipLoad, ABrokenFileIsOneErrorLineAndNone) {
    // The four bytes after the RIFF header are too few for a chunk header. Both chunks are
    // therefore missing, and the message names "fmt ".
    Write("Sounds/bad.wav", "RIFF\4\0\0\0WAVEjunk"s);
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/bad"), nullptr);
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(log_.errors(), std::vector<std::string>{
                                 "Resources: \"Sounds/bad.wav\" is not a sound: no fmt chunk"});
}

}  // namespace
