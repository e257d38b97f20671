// Audio events from the sound bank on the engine's audio, without a sound device: the bank's
// rules, instances' lengths, volumes, stops with and without fade, pauses and releases, and the
// silent instance of an unknown path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundBankEvents.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/SoundBytes.h"

namespace {

using platform::AudioEvents;
using platform::SoundBank;
using platform::SoundBankEvents;
using platform::StopMode;

// Two good entries stand among five broken ones, each broken in a different way. A broken entry is
// dropped with its own error line and does not stop the others from being read.
TEST(SoundBank, ReadsEntriesWithDefaultsAndLeavesOutEachBrokenOne) {
    testing_support::LogCapture log;
    const SoundBank bank = SoundBank::Parse(R"({"events": {
        "event:/UI/Click": {"clip": "Sounds/click"},
        "event:/Music/Bg": {"clip": "Sounds/bg", "loop": true, "volume": 0.5, "fadeOut": 1},
        "event:/Bad/NoClip": {"loop": true},
        "event:/Bad/Loud": {"clip": "Sounds/x", "volume": 1.5},
        "event:/Bad/Loop": {"clip": "Sounds/x", "loop": "yes"},
        "event:/Bad/Fade": {"clip": "Sounds/x", "fadeOut": -1},
        "event:/Bad/List": []}})",
                                            "bank");
    // The paths come back sorted, not in the order of the text, where the click stands first.
    EXPECT_EQ(bank.Paths(), (std::vector<std::string>{"event:/Music/Bg", "event:/UI/Click"}));
    const auto* click = bank.Find("event:/UI/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->clip, "Sounds/click");
    EXPECT_FALSE(click->loop);
    EXPECT_EQ(click->volume, 1.0f);
    EXPECT_EQ(click->fadeOut, 0.0f);
    const auto* music = bank.Find("event:/Music/Bg");
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 0.5f);
    EXPECT_EQ(music->fadeOut, 1.0f);
    EXPECT_EQ(bank.Find("event:/ui/click"), nullptr);  // paths match exactly
    // Unlike the paths, the errors follow the order of the entries in the text.
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "SoundBank: \"event:/Bad/NoClip\" in \"bank\": \"clip\" must name a clip",
                  "SoundBank: \"event:/Bad/Loud\" in \"bank\": \"volume\" must be a number from "
                  "0 to 1",
                  "SoundBank: \"event:/Bad/Loop\" in \"bank\": \"loop\" must be true or false",
                  "SoundBank: \"event:/Bad/Fade\" in \"bank\": \"fadeOut\" must be seconds from 0 "
                  "to 60",
                  "SoundBank: \"event:/Bad/List\" in \"bank\": an event is an object"}));
}

TEST(SoundBank, ATextThatIsNoBankIsOneErrorLineAndEmpty) {
    // The four ways to fail: no JSON at all, a top level that is not an object, "events" of the
    // wrong type, and "events" absent.
    for (const char* text : {"", "[]", "{\"events\": 3}", "{\"sounds\": {}}"}) {
        // A new capture for each text, so that exactly one error line can be expected per pass.
        testing_support::LogCapture log;
        EXPECT_TRUE(SoundBank::Parse(text, "b").Paths().empty());
        EXPECT_EQ(log.errors(), std::vector<std::string>{
                                    "SoundBank: \"b\" is not a sound bank (an object with an "
                                    "\"events\" object)"});
    }
}

// Puts a small bank with two real clips on disk for the tests below. "event:/UI/Missing" is a
// valid entry whose clip does not exist, which separates a failed clip from an unknown path.
class SoundBankEventsTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        Write("Sounds/click.wav", testing_support::WavBytes(2205));  // 100 ms
        Write("Sounds/bg.wav", testing_support::WavBytes(22050));    // 1 s
        Write("Sounds/SoundBank.json", R"({"events": {
            "event:/UI/Click": {"clip": "Sounds/click", "volume": 0.5},
            "event:/Music/Bg": {"clip": "Sounds/bg", "loop": true, "fadeOut": 0.5},
            "event:/UI/Missing": {"clip": "Sounds/nothing"}}})");
        // The engine's first frame, whose length is fixed, passes here, so the frames a test
        // counts are ordinary ones of 1/64 s.
        Step();
    }

    // Event objects are kept across scene loads, in the persistent scene.
    static engine::AudioSource* SourceOf(const std::string& path) {
        for (const auto& root : engine::SceneManager::PersistentScene().roots()) {
            // Finds the object by the name its event gives it. One already marked for destruction
            // counts as gone, and with several instances of one path the first match is returned.
            if (root->name() == "AudioEvent " + path && !root->IsDestroyPending()) {
                return root->GetComponent<engine::AudioSource>();
            }
        }
        return nullptr;
    }

    SoundBankEvents events_;
};

TEST_F(SoundBankEventsTest, AnInstanceHasItsClipsLengthAndItsEventsVolume) {
    auto click = events_.CreateInstance("event:/UI/Click");
    EXPECT_EQ(click->path(), "event:/UI/Click");
    EXPECT_EQ(click->LengthMilliseconds(), 100);
    // Both start at a value other than the expected 0.5, so the check fails if GetVolume leaves
    // either one unwritten.
    float volume = 1.0f;
    float heard = 1.0f;
    click->GetVolume(volume, heard);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(heard, 0.5f);
    click->Start();
    engine::AudioSource* source = SourceOf("event:/UI/Click");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.5f);
    // SetVolume replaces the bank's volume instead of scaling it: 0.25 is expected, not 0.5 * 0.25
    // = 0.125.
    click->SetVolume(0.25f);
    EXPECT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(SoundBankEventsTest, AnUnknownPathOrClipIsOneErrorLineAndASilentInstance) {
    auto unknown = events_.CreateInstance("event:/UI/Nope");
    auto missing = events_.CreateInstance("event:/UI/Missing");
    // A path the bank does not know and a known path whose clip does not load share the same
    // fallback length.
    EXPECT_EQ(unknown->LengthMilliseconds(), AudioEvents::kUnknownEventMilliseconds);
    EXPECT_EQ(missing->LengthMilliseconds(), AudioEvents::kUnknownEventMilliseconds);
    // Every call must be accepted without a sound behind it. The pause state is still remembered,
    // and the error list at the end shows that these calls add no lines of their own.
    unknown->Start();
    unknown->SetPaused(true);
    EXPECT_TRUE(unknown->paused());
    unknown->Stop(StopMode::Immediate);
    unknown->Release();
    // This event is in the bank, so its source object exists even though it has no clip to play.
    EXPECT_FALSE(SourceOf("event:/UI/Missing")->isPlaying());
    // One line per failed creation, in the order the instances were created.
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "AudioEvents: no event \"event:/UI/Nope\" in the sound bank",
                                 "Resources: nothing at \"Sounds/nothing\""}));
}

TEST_F(SoundBankEventsTest, StopWithFadeOutLowersOverTheBanksTimeAndImmediateSilencesAtOnce) {
    auto music = events_.CreateInstance("event:/Music/Bg");
    music->Start();
    engine::AudioSource* source = SourceOf("event:/Music/Bg");
    Step(40);
    EXPECT_TRUE(source->isPlaying());  // a loop
    music->Stop(StopMode::AllowFadeOut);
    Step(16);  // a quarter second of the half-second fade
    EXPECT_TRUE(source->isPlaying());
    // The fade is linear from the instance's volume of 1: after 16 frames, 0.25 s of 0.5 s have
    // passed, so 1 * (1 - 0.25 / 0.5) = 0.5 is left.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // 32 frames make the full 0.5 s, at which point the source stops by itself.
    Step(16);
    EXPECT_FALSE(source->isPlaying());
    // The same source is used again after the fade, so the faded volume has to be undone or the
    // restart would be silent.
    music->Start();  // a new start has the instance's volume again
    EXPECT_EQ(source->volume(), 1.0f);
    // No frame runs before the check, so an immediate stop must take effect within the call.
    music->Stop(StopMode::Immediate);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundBankEventsTest, PauseKeepsThePlaceAndResumeGoesOn) {
    auto music = events_.CreateInstance("event:/Music/Bg");
    music->Start();
    engine::AudioSource* source = SourceOf("event:/Music/Bg");
    Step(8);
    music->SetPaused(true);
    Step(8);
    // The first 8 frames give 8/64 = 0.125 s. The 8 frames spent paused add nothing, and the 8
    // after resuming bring the position to 0.25 s.
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    music->SetPaused(false);
    EXPECT_FALSE(music->paused());
    Step(8);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(SoundBankEventsTest, ReleaseFreesTheObjectOnceSilentAndLaterUseIsAnError) {
    auto click = events_.CreateInstance("event:/UI/Click");
    click->Start();
    // Release does not cut the sound: the click plays to its end and its object is removed after
    // that.
    click->Release();
    Step();
    EXPECT_NE(SourceOf("event:/UI/Click"), nullptr);  // still sounding
    // With the step above this makes 7 frames, about 109 ms. Six frames would be about 94 ms,
    // still inside the 100 ms clip.
    Step(6);                                          // 100 ms have passed
    EXPECT_EQ(SourceOf("event:/UI/Click"), nullptr);
    // The instance itself is still held here though its source object is gone, so a late call has
    // to end in an error line and not reach for that object.
    click->Start();
    EXPECT_EQ(log_.errors(), std::vector<std::string>{
                                 "AudioEvents: \"event:/UI/Click\" is used after its release"});
}

TEST_F(SoundBankEventsTest, DroppingAnInstanceWithoutReleaseSilencesAndFreesIt) {
    auto music = events_.CreateInstance("event:/Music/Bg");
    music->Start();
    // A looping event never falls silent on its own, so dropping its instance has to stop it.
    // Waiting for the end, as a release does for the click, would keep it forever.
    music.reset();
    Step();
    EXPECT_EQ(SourceOf("event:/Music/Bg"), nullptr);
}

TEST(RecordingAudioEvents, JournalsEveryCallWithItsLengthAndVolume) {
    platform::RecordingAudioEvents events;
    // Length and volume are set before the instance is created; the event without settings gets
    // the fallback length.
    events.SetLength("event:/UI/Click", 250);
    events.SetVolume("event:/UI/Click", 0.5f);
    auto click = events.CreateInstance("event:/UI/Click");
    auto other = events.CreateInstance("event:/UI/Other");
    EXPECT_EQ(click->LengthMilliseconds(), 250);
    EXPECT_EQ(other->LengthMilliseconds(), AudioEvents::kUnknownEventMilliseconds);
    float volume = 0.0f;
    float heard = 0.0f;
    click->GetVolume(volume, heard);
    EXPECT_EQ(volume, 0.5f);
    click->Start();
    click->SetVolume(0.25f);
    click->SetPaused(true);
    click->SetPaused(false);
    click->Stop(StopMode::AllowFadeOut);
    click->Stop(StopMode::Immediate);
    click->Release();
    // The click was released, so dropping it adds no line; the other instance was not, and its
    // drop is recorded.
    click.reset();
    other.reset();
    // Calls that change something are recorded in order, across all instances. Reading the length
    // or the volume leaves no line.
    EXPECT_EQ(events.journal(),
              (std::vector<std::string>{"create event:/UI/Click", "create event:/UI/Other",
                                        "start event:/UI/Click", "volume event:/UI/Click 0.25",
                                        "pause event:/UI/Click", "resume event:/UI/Click",
                                        "stop fade event:/UI/Click", "stop now event:/UI/Click",
                                        "release event:/UI/Click", "drop event:/UI/Other"}));
}

}  // namespace
