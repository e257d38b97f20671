// Sources heard through SDL_mixer's dummy device: voices start, pause, follow the source's changes
// and stop, and the source's time is the same as without a device. Also a clip the device cannot
// decode, and closing under playing sources.

#include <gtest/gtest.h>

#include <cstdlib>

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

class AudioDeviceTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        // The dummy driver mixes into nothing, in real time, on any machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(AudioDevice::Open());
        Write("Sounds/half.wav", testing_support::WavBytes(11025));
        Step();
        source_ = NewSource("Sounds/half");
    }
    void TearDown() override {
        ResourceFolder::TearDown();  // frees the sources and clips first
        AudioDevice::Close();
    }

    AudioSource* NewSource(const char* clip) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(Resources::Load<AudioClip>(clip));
        return source;
    }

    AudioSource* source_ = nullptr;
};

// Looping voices, so that none ends by itself while the test looks at it.
TEST_F(AudioDeviceTest, AVoiceFollowsPlayPauseAndStop) {
    source_->SetLoop(true);
    source_->Play();
    const engine::Voice first = source_->voice();
    ASSERT_TRUE(first);
    EXPECT_TRUE(AudioDevice::IsBusy(first));
    source_->Pause();
    EXPECT_TRUE(AudioDevice::IsBusy(first));  // paused on its channel
    source_->UnPause();
    EXPECT_TRUE(AudioDevice::IsBusy(source_->voice()));
    source_->SetTime(0.25f);  // a new voice from the middle
    EXPECT_FALSE(AudioDevice::IsBusy(first));
    EXPECT_TRUE(AudioDevice::IsBusy(source_->voice()));
    source_->Stop();
    EXPECT_FALSE(source_->voice());
    EXPECT_FALSE(AudioDevice::IsBusy(first));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AudioDeviceTest, TimeIsKeptOnTheEngineClockAsWithoutADevice) {
    source_->Play();
    Step(31);
    EXPECT_TRUE(source_->isPlaying());
    Step();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioDeviceTest, AStaleVoiceDoesNotTouchTheSoundThatTookItsChannel) {
    source_->SetLoop(true);
    source_->Play();
    engine::Voice stale = source_->voice();
    source_->Stop();
    AudioSource* other = NewSource("Sounds/half");
    other->SetLoop(true);
    other->Play();
    ASSERT_EQ(other->voice().channel, stale.channel);
    AudioDevice::Stop(stale);
    EXPECT_TRUE(AudioDevice::IsBusy(other->voice()));
}

TEST_F(AudioDeviceTest, AClipTheDeviceCannotDecodeIsOneErrorLineAndSilent) {
    // The headers read well (so the clip has its length), but 12-bit float is no encoding.
    Write("Sounds/odd.wav", testing_support::WavBytes(2205, {22050, 1, 12, 3}));
    AudioSource* odd = NewSource("Sounds/odd");
    ASSERT_NE(odd->clip(), nullptr);
    odd->Play();
    odd->Play();
    EXPECT_FALSE(odd->voice());
    EXPECT_TRUE(odd->isPlaying());
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.errors()[0].rfind("Audio: cannot decode \"Sounds/odd\": ", 0), 0u)
        << log_.errors()[0];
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
