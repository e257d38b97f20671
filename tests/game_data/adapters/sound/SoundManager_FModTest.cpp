// The game's sound manager on recorded audio events: the settings it reads and writes, the
// music and its switch, effects that end themselves, and holders that release their instances.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Lines = std::vector<std::string>;

// Held as std::string so that the tests can build journal lines with +.
const std::string kMusic = SoundConst::BG_Music_1;
const std::string kClick = SoundConst::UI_Click_Normal;

// The manager runs against a recorder that writes each audio call to a journal as text. Comparing
// whole journals shows the calls that came, their order and that no other came between.
class SoundManager_FModTest : public game_data_testing::PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // PlayerPrefs is static state, so it is closed at both ends of a test and no open store
        // passes from one test to the next.
        PlayerPrefs::Close();
        auto events = std::make_unique<platform::RecordingAudioEvents>();
        // Taken before the move below, which gives the recorder away and empties events.
        events_ = events.get();
        // Lengths are in milliseconds, so this is 2.5 s. The volume set next is the event's own,
        // which the manager multiplies by the player's setting.
        events_->SetLength(kClick, 2500);
        events_->SetVolume(kClick, 0.8f);
        platform::AudioEvents::Install(std::move(events));
    }
    void TearDown() override {
        // From here on events_ must not be used.
        platform::AudioEvents::Install(nullptr);
        PlayerPrefs::Close();
        PackFixture::TearDown();
    }

    // Adding the component already reads the stored settings and builds the sound tree, so a test
    // has to write its PlayerPrefs before this call.
    SoundManager_FMod* MakeManager() {
        return GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    }
    const Lines& journal() const { return events_->journal(); }

    platform::RecordingAudioEvents* events_ = nullptr;
};

// A key left out of floats and ints is absent from the store, so those cases check the default as
// well.
struct StoredSettings {
    const char* what;
    std::vector<std::pair<const char*, float>> floats;
    std::vector<std::pair<const char*, int>> ints;
    float musicVolume;
    bool musicOn;
    float effectVolume;
    bool effectsOn;
};

TEST_F(SoundManager_FModTest, ReadsTheStoredSettingsByTheirRules) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Volumes are held to 0 to 1: 1.5 reads as 1 and -0.25 as 0. NaN needs a rule of its own,
    // since it compares false with both bounds and could slip through a clamp. A missing switch is
    // on, but a stored 2 is off just like 0.
    const std::vector<StoredSettings> cases{
        {"an empty store", {}, {}, 1.0f, true, 1.0f, true},
        {"volumes clamp",
         {{"MusicValue", 1.5f}, {"SoundValue", -0.25f}},
         {},
         1.0f,
         true,
         0.0f,
         true},
        {"volumes inside stay",
         {{"MusicValue", 0.25f}, {"SoundValue", 0.5f}},
         {},
         0.25f,
         true,
         0.5f,
         true},
        {"a NaN volume reads as 1",
         {{"MusicValue", nan}, {"SoundValue", nan}},
         {},
         1.0f,
         true,
         1.0f,
         true},
        {"switches of 0 are off",
         {},
         {{"EnableMusic", 0}, {"EnableSound", 0}},
         1.0f,
         false,
         1.0f,
         false},
        {"a switch of 2 is off",
         {},
         {{"EnableMusic", 2}, {"EnableSound", 2}},
         1.0f,
         false,
         1.0f,
         false},
    };
    for (const StoredSettings& c : cases) {
        SCOPED_TRACE(c.what);
        // The store outlives each manager, so keys of the case before would otherwise be read
        // again.
        PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : c.floats) PlayerPrefs::SetFloat(key, value);
        for (const auto& [key, value] : c.ints) PlayerPrefs::SetInt(key, value);
        SoundManager_FMod* sounds = MakeManager();
        EXPECT_EQ(sounds->bgmVolume(), c.musicVolume);
        EXPECT_EQ(sounds->bgmSwitch(), c.musicOn);
        EXPECT_EQ(sounds->eftVolume(), c.effectVolume);
        EXPECT_EQ(sounds->eftSwitch(), c.effectsOn);
        // Destroyed at once, not at the end of a frame, as no frame runs between the cases.
        GameObject::DestroyImmediate(sounds->gameObject());
    }
}

TEST_F(SoundManager_FModTest, SaveValueWritesWhatWasReadAndASwitchOf2AsOff) {
    PlayerPrefs::SetInt("EnableMusic", 2);
    PlayerPrefs::SetFloat("SoundValue", 0.5f);
    PlayerPrefs::SetFloat("MusicValue", std::numeric_limits<float>::quiet_NaN());
    SoundManager_FMod* sounds = MakeManager();
    EXPECT_EQ(PlayerPrefs::GetInt("EnableMusic", -1), 2);  // nothing written before SaveValue
    // The one setting changed here; the other three must be saved as they were read.
    sounds->eftSwitch(false);
    sounds->SaveValue();
    // The rules are applied on reading, so saving also mends the store: the 2 comes back as 0 and
    // the NaN as 1. The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("EnableMusic", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EnableSound", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue", -1.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundValue", -1.0f), 0.5f);
}

TEST_F(SoundManager_FModTest, InitBuildsTheTreeOnceUnderTheManager) {
    SoundManager_FMod* sounds = MakeManager();
    GameObject* tree = sounds->soundRoot();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name(), "AudioManager");
    EXPECT_EQ(tree->transform()->parent(), sounds->transform());
    EXPECT_EQ(sounds->bgmRoot()->transform()->parent(), tree->transform());
    EXPECT_EQ(sounds->eftRoot()->transform()->parent(), tree->transform());
    // A second Init must keep the same tree; building again would leave the manager with two
    // children and lose track of the first.
    sounds->Init();
    EXPECT_EQ(sounds->soundRoot(), tree);
    EXPECT_EQ(sounds->transform()->childCount(), 1);
}

TEST_F(SoundManager_FModTest, MusicWaitsWhileOffAndStartsFromItsBeginningWhenSwitchedOn) {
    PlayerPrefs::SetInt("EnableMusic", 0);
    PlayerPrefs::SetFloat("MusicValue", 0.5f);
    events_->SetVolume(kMusic, 0.8f);
    SoundManager_FMod* sounds = MakeManager();
    sounds->PlayBGM(kMusic);
    AudioMonoFmod* music = sounds->nowPlayBgm();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->transform()->parent(), sounds->bgmRoot()->transform());
    // Music asked for while the switch is off gets its holder and its volume, 0.8 of the event
    // times 0.5 of the setting, but no start.
    EXPECT_EQ(journal(), (Lines{"create " + kMusic, "volume " + kMusic + " 0.4"}));
    events_->ClearJournal();

    sounds->bgmSwitch(true);
    sounds->bgmSwitch(true);  // the same value again changes nothing
    Step(200);                // music loops: it never ends by itself
    sounds->bgmSwitch(false);
    sounds->bgmSwitch(true);
    // Switching off stops the instance without releasing it, and switching on starts the same one
    // again. So there is no second create, and the holder stays the same.
    EXPECT_EQ(journal(), (Lines{"start " + kMusic, "stop now " + kMusic, "start " + kMusic}));
    EXPECT_EQ(sounds->nowPlayBgm(), music);
}

TEST_F(SoundManager_FModTest, EffectsOffCreateNoHolderAndLetRunningOnesFinish) {
    SoundManager_FMod* sounds = MakeManager();
    AudioMonoFmod* running = sounds->PlaySoundEffect(kClick, false);
    ASSERT_NE(running, nullptr);
    sounds->eftSwitch(false);
    // With effects off the result is null, so callers must check it before use.
    EXPECT_EQ(sounds->PlaySoundEffect(kClick, false), nullptr);
    // The one child is the effect that was already running; the journal below has no stop for it.
    EXPECT_EQ(sounds->eftRoot()->transform()->childCount(), 1);
    EXPECT_EQ(journal(),
              (Lines{"create " + kClick, "volume " + kClick + " 0.8", "start " + kClick}));
}

// The frames here are 1/64 s long, which is exact in binary, so the sum meets 2.5 s exactly and
// the test can name the very frame in which the effect ends.
TEST_F(SoundManager_FModTest, AOneShotEndsInTheFrameItsScaledTimeReachesItsLength) {
    PlayerPrefs::SetFloat("SoundValue", 0.5f);
    SoundManager_FMod* sounds = MakeManager();
    // The Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<AudioMonoFmod> effect = sounds->PlaySoundEffect(kClick, false);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->mLifeTime, 2.5f);
    EXPECT_EQ(effect->transform()->parent(), sounds->eftRoot()->transform());
    Step(159);  // 159/64 s < 2.5 s
    ASSERT_TRUE(effect);
    EXPECT_EQ(journal().back(), "start " + kClick);
    Step();  // 160/64 s = 2.5 s
    EXPECT_FALSE(effect);
    // The volume is 0.8 times the setting of 0.5. Ending destroys the holder, which stops its
    // instance first and then releases it.
    EXPECT_EQ(journal(), (Lines{"create " + kClick, "volume " + kClick + " 0.4", "start " + kClick,
                                "stop now " + kClick, "release " + kClick}));
}

TEST_F(SoundManager_FModTest, AOneShotOfLength0EndsInItsFirstFrame) {
    // A length of 0 is reached by the first step, so such an effect must not stay for ever.
    events_->SetLength(kClick, 0);
    SoundManager_FMod* sounds = MakeManager();
    engine::Ref<AudioMonoFmod> effect = sounds->PlaySoundEffect(kClick, false);
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(SoundManager_FModTest, ADestroyedHolderReleasesItsInstance) {
    SoundManager_FMod* sounds = MakeManager();
    sounds->PlaySoundEffect(kClick, true);
    sounds->PlaySoundEffect(SoundConst::UI_Return, true);
    // Deletes by event name, so the other effect is left for StopAllSoundEffect.
    sounds->DeleteEftAudio(kClick);
    // A frame has to run after each removal, as destroyed holders go at its end; the children are
    // counted after that.
    Step();
    sounds->StopAllSoundEffect();
    Step();
    EXPECT_EQ(sounds->eftRoot()->transform()->childCount(), 0);
    // Just the last four entries are compared, leaving out those of creating and starting. The
    // click's pair comes first because it was removed a frame earlier.
    const Lines ends(journal().end() - 4, journal().end());
    EXPECT_EQ(ends, (Lines{"stop now " + kClick, "release " + kClick,
                           "stop now " + std::string(SoundConst::UI_Return),
                           "release " + std::string(SoundConst::UI_Return)}));
}

TEST_F(SoundManager_FModTest, StopBGMFadesAndDropsTheHolderASecondLater) {
    SoundManager_FMod* sounds = MakeManager();
    sounds->PlayBGM(kMusic);
    engine::Ref<AudioMonoFmod> music = sounds->nowPlayBgm();
    events_->ClearJournal();
    sounds->StopBGM();
    // The manager lets go of the music at once, though the holder lives on for the fade.
    EXPECT_EQ(sounds->nowPlayBgm(), nullptr);
    // 63/64 s is just short of the second, so the holder must still be there.
    Step(63);
    ASSERT_TRUE(music);
    Step();  // 64/64 s
    EXPECT_FALSE(music);
    // StopBGM asks for the fade; the immediate stop and the release come from the holder's end a
    // second later. Releasing earlier would cut the fade short.
    EXPECT_EQ(journal(), (Lines{"stop fade " + kMusic, "stop now " + kMusic, "release " + kMusic}));
}

}  // namespace
