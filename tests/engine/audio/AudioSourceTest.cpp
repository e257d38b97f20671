// A source's time, ends, loops, pauses and volume on the engine clock, without a sound device;
// what stops it; and sources set up by templates.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/SoundBytes.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Resources;

// The clock time that one Step adds in these tests. A power of two is exact in binary, so sums of
// frames carry no rounding error and a clip of 0.5 s ends on frame 32 exactly.
constexpr float kFrame = 1.0f / 64.0f;

class AudioSourceTest : public assets_testing::ResourceFolder {
protected:
    // The base SetUp runs first because Write and Step come from that fixture. Play on awake is
    // switched off so that each test decides when the sound starts.
    void SetUp() override {
        ResourceFolder::SetUp();
        Write("Sounds/half.wav", testing_support::WavBytes(11025));  // 0.5 s
        // 5512 frames at 22050 Hz last just under 0.25 s, so this clip still plays after 15 steps
        // and is over after 16.
        Write("Sounds/quarter.wav", testing_support::WavBytes(5512, {22050, 1, 16, 1}));
        Step();
        object_ = GameObject::Create("Speaker");
        source_ = object_->AddComponent<AudioSource>();
        source_->SetPlayOnAwake(false);
        source_->SetClip(Resources::Load<AudioClip>("Sounds/half"));
    }

    GameObject* object_ = nullptr;
    AudioSource* source_ = nullptr;
};

// After 31 steps the position is 0.484375 s, and step 32 reaches 0.5 s. Reaching the length
// already counts as the end, and the time then reads 0 instead of staying at the end.
TEST_F(AudioSourceTest, OneShotEndsInTheFrameItsRealTimeReachesItsLength) {
    engine::Time::SetTimeScale(0.0f);  // sound keeps real time
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    Step(31);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 31 * kFrame);
    Step();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    EXPECT_FALSE(source_->voice());  // no device: nothing is heard
}

// 40 steps are 0.625 s, which wraps once in a 0.5 s clip and leaves 8 frames. The 10 paused steps
// add nothing, so 8 more steps after UnPause give 16.
TEST_F(AudioSourceTest, LoopWrapsAndPauseHoldsTheTime) {
    source_->SetLoop(true);
    source_->Play();
    Step(40);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 8 * kFrame);
    source_->Pause();
    Step(10);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 8 * kFrame);
    source_->UnPause();
    Step(8);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 16 * kFrame);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayheadWithinTheClip) {
    // A time set while stopped is kept for the next Play. From 0.25 s there are 16 frames left, so
    // the sound is over after 16 steps, where a start from zero would need 32.
    source_->SetTime(0.25f);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    Step(16);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    // The end is seen at once, without a Step in between.
    source_->SetTime(5.0f);  // past the end: a one-shot is over
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsAndTheLengthFollowsIt) {
    source_->Play();
    // Changing the clip during playback stops the source, so it has to be played again. With the
    // old length it would still be playing after 16 steps.
    source_->SetClip(Resources::Load<AudioClip>("Sounds/quarter"));
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    Step(15);
    EXPECT_TRUE(source_->isPlaying());
    Step();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
    source_->SetClip(nullptr);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    // A missing clip is accepted silently: playing without one logs no error.
    EXPECT_TRUE(log_.errors().empty());
}

struct VolumeCase {
    float set;
    float read;
};

// The fixture already derives from the GoogleTest base through AudioSourceTest, so the parameter
// comes from WithParamInterface; TestWithParam would bring in that base a second time.
class AudioSourceVolume : public AudioSourceTest,
                          public ::testing::WithParamInterface<VolumeCase> {};

// NaN has to be read back as 0. A plain clamp would let it through, because comparisons with NaN
// are false. The other values are exact in binary, so equality is a fair check.
TEST_P(AudioSourceVolume, IsClampedToZeroToOne) {
    source_->SetVolume(GetParam().set);
    EXPECT_EQ(source_->volume(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioSourceVolume,
    ::testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{0.0f, 0.0f}, VolumeCase{1.0f, 1.0f},
                      VolumeCase{-0.25f, 0.0f}, VolumeCase{3.0f, 1.0f},
                      VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

// The action gets both the object and the source, because a source can be stopped directly or
// through the object that holds it.
struct StopCase {
    std::string name;
    std::function<void(GameObject*, AudioSource*)> act;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class AudioSourceStops : public AudioSourceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AudioSourceStops, AndStaysStopped) {
    // A looping source does not run out by itself, so the action must be what ended it.
    source_->SetLoop(true);
    source_->Play();
    Step(3);
    GetParam().act(object_, source_);
    EXPECT_FALSE(source_->isPlaying());
    // A time of 0 tells a stop from a pause, which would keep 3 frames.
    EXPECT_EQ(source_->time(), 0.0f);
    // More frames must not start it again, though its loop flag is still set.
    Step(3);
    EXPECT_FALSE(source_->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioSourceStops,
    ::testing::Values(
        StopCase{"stop", [](GameObject*, AudioSource* s) { s->Stop(); }},
        StopCase{"switched_off", [](GameObject*, AudioSource* s) { s->SetEnabled(false); }},
        StopCase{"object_inactive", [](GameObject* o, AudioSource*) { o->SetActive(false); }}),
    [](const auto& info) { return info.param.name; });

// The templates name the component once without and once with the "engine." prefix, and both forms
// must resolve. Loop.json leaves out playOnAwake and must play, so the flag is on by default;
// Quiet.json turns it off.
TEST_F(AudioSourceTest, ATemplateSetsItsFieldsAndPlaysOnAwake) {
    Write("Prefab/Sound/Loop.json", R"({"components": [{"type": "AudioSource", "fields": {
        "clip": "Sounds/half", "volume": 0.25, "loop": true}}]})");
    Write("Prefab/Sound/Quiet.json", R"({"components": [{"type": "engine.AudioSource",
        "fields": {"clip": "Sounds/half", "playOnAwake": false}}]})");
    auto* loop = GameObject::Instantiate(Resources::Load<GameObject>("Prefab/Sound/Loop"));
    auto* quiet = GameObject::Instantiate(Resources::Load<GameObject>("Prefab/Sound/Quiet"));
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(quiet, nullptr);
    AudioSource* playing = loop->GetComponent<AudioSource>();
    AudioSource* waiting = quiet->GetComponent<AudioSource>();
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(playing->clip(), Resources::Load<AudioClip>("Sounds/half"));
    EXPECT_EQ(playing->volume(), 0.25f);
    EXPECT_TRUE(playing->loop());
    // The sound has started by the time Instantiate returns, before a Step has run.
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(waiting->isPlaying());
    Step(40);
    EXPECT_TRUE(playing->isPlaying());  // the template's loop flag holds
    // 40 frames in a clip of 32 leave 8 after one wrap.
    EXPECT_FLOAT_EQ(playing->time(), 8 * kFrame);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
