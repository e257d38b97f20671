// Sources heard through SDL_mixer's dummy device: voices start, pause, follow the source's changes
// and stop, and the source's time is the same as without a device; a long sound (the music) is
// streamed on a voice of its own, which busy channels cannot take from it. Also a clip the device
// cannot decode, and closing under playing sources.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/SoundBytes.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::Resources;

constexpr std::uint64_t kLongFrames = 22050 * 5;  // 5 s: longer than AudioDevice::kStreamedSeconds

class AudioDeviceTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        // The dummy driver mixes into nothing, in real time, on any machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(AudioDevice::Open());
        Write("Sounds/half.wav", testing_support::WavBytes(11025));
        Write("Sounds/long.wav", testing_support::WavBytes(kLongFrames));
        Write("Sounds/other-long.wav", testing_support::WavBytes(kLongFrames));
        Step();
        source_ = NewSource("Sounds/half");
    }
    void TearDown() override {
        ResourceFolder::TearDown();  // frees the sources and clips first
        AudioDevice::Close();
    }

    AudioSource* NewSource(const char* clip, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(Resources::Load<AudioClip>(clip));
        source->SetLoop(loop);
        return source;
    }

    static bool Streamed(const engine::Voice& voice) {
        return voice.channel == AudioDevice::kStreamChannel;
    }

    AudioSource* source_ = nullptr;
};

// A short sound, decoded whole on a channel, and a long one, streamed: the same behaviour.
class AudioVoiceTest : public AudioDeviceTest, public ::testing::WithParamInterface<const char*> {};

// Looping voices, so that none ends by itself while the test looks at it.
TEST_P(AudioVoiceTest, AVoiceFollowsPlayPauseVolumeTimeAndStop) {
    AudioSource* source = NewSource(GetParam(), true);
    source->Play();
    const engine::Voice first = source->voice();
    ASSERT_TRUE(first);
    EXPECT_EQ(Streamed(first), source->clip()->length() > AudioDevice::kStreamedSeconds);
    EXPECT_TRUE(AudioDevice::IsBusy(first));
    source->Pause();
    EXPECT_TRUE(AudioDevice::IsBusy(first));  // paused on its channel
    source->UnPause();
    EXPECT_TRUE(AudioDevice::IsBusy(source->voice()));
    source->SetVolume(0.25f);
    EXPECT_TRUE(AudioDevice::IsBusy(source->voice()));
    source->SetTime(0.25f);  // a new voice from the middle
    EXPECT_FALSE(AudioDevice::IsBusy(first));
    EXPECT_TRUE(AudioDevice::IsBusy(source->voice()));
    source->SetLoop(false);  // the same position, played once
    EXPECT_TRUE(AudioDevice::IsBusy(source->voice()));
    source->Stop();
    EXPECT_FALSE(source->voice());
    EXPECT_FALSE(AudioDevice::IsBusy(first));
    source->Play();
    EXPECT_TRUE(AudioDevice::IsBusy(source->voice()));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_P(AudioVoiceTest, AStaleVoiceDoesNotTouchTheSoundThatTookItsPlace) {
    AudioSource* source = NewSource(GetParam(), true);
    source->Play();
    engine::Voice stale = source->voice();
    source->Stop();
    AudioSource* other = NewSource(GetParam(), true);
    other->Play();
    ASSERT_EQ(other->voice().channel, stale.channel);
    AudioDevice::Pause(stale);
    AudioDevice::SetVolume(stale, 0.0f);
    AudioDevice::Stop(stale);
    EXPECT_FALSE(AudioDevice::IsBusy(stale));
    EXPECT_TRUE(AudioDevice::IsBusy(other->voice()));
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, AudioVoiceTest,
                         ::testing::Values("Sounds/half", "Sounds/long"),
                         [](const auto& info) { return info.index == 0 ? "Short" : "Long"; });

TEST_F(AudioDeviceTest, ALongSoundIsHeardWhenEveryChannelIsBusy) {
    std::vector<AudioSource*> effects;
    for (int index = 0; index < AudioDevice::kChannels; ++index) {
        effects.push_back(NewSource("Sounds/half", true));
        effects.back()->Play();
        ASSERT_TRUE(effects.back()->voice());
    }
    AudioSource* music = NewSource("Sounds/long", true);
    music->Play();
    EXPECT_TRUE(Streamed(music->voice()));
    EXPECT_TRUE(AudioDevice::IsBusy(music->voice()));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AudioDeviceTest, ASecondLongSoundPlaysOnAChannelWhileTheStreamIsHeard) {
    AudioSource* fading = NewSource("Sounds/long", true);
    fading->Play();
    AudioSource* next = NewSource("Sounds/other-long", true);
    next->Play();
    EXPECT_TRUE(Streamed(fading->voice()));
    ASSERT_TRUE(next->voice());
    EXPECT_FALSE(Streamed(next->voice()));
    EXPECT_TRUE(AudioDevice::IsBusy(fading->voice()));
    EXPECT_TRUE(AudioDevice::IsBusy(next->voice()));
    fading->Stop();
    EXPECT_TRUE(AudioDevice::IsBusy(next->voice()));
    next->SetTime(1.0f);  // the stream is free again
    EXPECT_TRUE(Streamed(next->voice()));
    EXPECT_TRUE(AudioDevice::IsBusy(next->voice()));
}

// A long sound read from a file holds none of its bytes: the device reads the file, streamed
// and whole (while another holds the stream). A short one holds its bytes, so its file may go;
// a long one whose file is gone by its first play is the one "cannot decode" line, silent.
TEST_F(AudioDeviceTest, ALongSoundReadFromAFileIsHeardFromTheFile) {
    AudioSource* music = NewSource("Sounds/long", true);
    AudioSource* next = NewSource("Sounds/other-long", true);
    EXPECT_EQ(music->clip()->encoded(), nullptr);
    EXPECT_NE(source_->clip()->encoded(), nullptr);
    music->Play();
    next->Play();
    EXPECT_TRUE(Streamed(music->voice()));
    ASSERT_TRUE(next->voice());
    EXPECT_FALSE(Streamed(next->voice()));
    EXPECT_TRUE(log_.errors().empty());

    Write("Sounds/gone-long.wav", testing_support::WavBytes(kLongFrames));
    Write("Sounds/gone-short.wav", testing_support::WavBytes(2205));
    AudioSource* gone = NewSource("Sounds/gone-long");
    AudioSource* shortGone = NewSource("Sounds/gone-short");
    ASSERT_NE(gone->clip(), nullptr);
    ASSERT_NE(shortGone->clip(), nullptr);
    log_.clear();
    std::filesystem::remove(root_ / "Sounds/gone-long.wav");
    std::filesystem::remove(root_ / "Sounds/gone-short.wav");
    music->Stop();
    gone->Play();
    shortGone->Play();
    EXPECT_FALSE(gone->voice());
    EXPECT_TRUE(shortGone->voice());
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.errors()[0].rfind("Audio: cannot decode \"Sounds/gone-long\": ", 0), 0u)
        << log_.errors()[0];
}

TEST_F(AudioDeviceTest, TimeIsKeptOnTheEngineClockAsWithoutADevice) {
    source_->Play();
    Step(31);
    EXPECT_TRUE(source_->isPlaying());
    Step();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioDeviceTest, AClipTheDeviceCannotDecodeIsOneErrorLineAndSilent) {
    // The headers read well (so the clip has its length), but 12-bit float is no encoding. A long
    // one is tried as a stream, and again whole while another long sound holds the stream.
    Write("Sounds/odd.wav", testing_support::WavBytes(2205, {22050, 1, 12, 3}));
    Write("Sounds/odd-long.wav", testing_support::WavBytes(kLongFrames, {22050, 1, 12, 3}));
    for (const char* clip : {"Sounds/odd", "Sounds/odd-long"}) {
        SCOPED_TRACE(clip);
        log_.clear();
        AudioSource* odd = NewSource(clip);
        ASSERT_NE(odd->clip(), nullptr);
        odd->Play();
        AudioSource* music = NewSource("Sounds/long", true);
        music->Play();
        odd->Play();
        music->Stop();
        odd->Play();
        EXPECT_FALSE(odd->voice());
        EXPECT_TRUE(odd->isPlaying());
        ASSERT_EQ(log_.errors().size(), 1u);
        EXPECT_EQ(log_.errors()[0].rfind("Audio: cannot decode \"" + std::string(clip) + "\": ", 0),
                  0u)
            << log_.errors()[0];
    }
}

TEST_F(AudioDeviceTest, ClosingSilencesVoicesAndSourcesKeepTheirTime) {
    source_->SetLoop(true);
    source_->Play();
    const engine::Voice voice = source_->voice();
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsBusy(voice));
    Step(8);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 8.0f / 64.0f);
    source_->Stop();
}

}  // namespace
