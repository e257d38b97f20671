// The engine-audio sound manager: its holder tree, registration, music with its switch, effects
// that end themselves, fades, and the removal helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/audio/SoundManager.h"
#include "tests/framework_utils/audio/SoundFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Resources;

// Each test starts with a manager under a root that sits away from the origin, so a holder tree
// attached with a wrong offset would show in its local position. Half, Empty and Mute are already
// registered when a test body begins.
class SoundManagerTest : public sound_testing::SoundFixture {
protected:
    // The base SetUp has to run first: it writes the template files, and registration by name
    // loads them at once.
    void SetUp() override {
        SoundFixture::SetUp();
        root_ = GameObject::Create("Root");
        root_->transform()->SetPosition({3.0f, 4.0f, 5.0f});
        sounds_ = std::make_unique<SoundManager>(root_);
        sounds_->RegisterSoundResByName("Half", "Prefab/Sound/Half");
        sounds_->RegisterSoundResByName("Empty", "Prefab/Sound/Empty");
        sounds_->RegisterSoundResByName("Mute", "Prefab/Sound/Mute");
    }

    // Lists the live effect holders in child order. A holder whose destruction is pending may
    // still be a child of the effect root, so it is skipped; a test can therefore check a removal
    // without a Step() first. Each remaining child must carry an AudioMono, since the component is
    // dereferenced unchecked.
    std::vector<std::string> EffectNames() const {
        std::vector<std::string> names;
        engine::Transform* eft = sounds_->eftRoot()->transform();
        for (int i = 0; i < eft->childCount(); ++i) {
            GameObject* child = eft->GetChild(i)->gameObject();
            if (!child->IsDestroyPending())
                names.push_back(child->GetComponent<AudioMono>()->mName);
        }
        return names;
    }

    GameObject* root_ = nullptr;
    std::unique_ptr<SoundManager> sounds_;
};

// The stored 0 is set before construction, and the switch still reads on with volume 1: the
// constructor leaves the store alone, and it takes Init() to apply it. The zero local position
// shows that the manager follows its root at (3, 4, 5) instead of keeping a world position.
TEST_F(SoundManagerTest, BuildsItsTreeUnderTheRootAndReadsNoSettings) {
    engine::PlayerPrefs::SetInt("EnableMusic", 0);
    SoundManager fresh(root_);
    GameObject* manager = fresh.soundRoot();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->name(), "AudioManager");
    EXPECT_EQ(manager->transform()->parent(), root_->transform());
    EXPECT_EQ(manager->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(fresh.bgmRoot()->name(), "BGMRoot");
    EXPECT_EQ(fresh.eftRoot()->name(), "EftRoot");
    EXPECT_EQ(fresh.bgmRoot()->transform()->parent(), manager->transform());
    EXPECT_EQ(fresh.eftRoot()->transform()->parent(), manager->transform());
    EXPECT_TRUE(fresh.bgmSwitch());
    EXPECT_EQ(fresh.bgmVolume(), 1.0f);
}

// Two calls reuse the taken name Half, yet the log holds one "already exists" entry and no load
// error for Nowhere, so one of them returns silently and the first resource stays.
TEST_F(SoundManagerTest, RegistrationKeepsTheFirstAndNamesEachFault) {
    GameObject* empty = Resources::Load<GameObject>("Prefab/Sound/Empty");
    sounds_->RegisterSoundRes("Half", empty);
    sounds_->RegisterSoundResByName("Half", "Prefab/Sound/Nowhere");  // already there: no load
    EXPECT_EQ(sounds_->GetSoundres("Half")->res.get(),
              Resources::Load<GameObject>("Prefab/Sound/Half"));
    // A failed load logs twice, first from Resources and then from the manager with both name and
    // path.
    sounds_->RegisterSoundResByName("Gone", "Prefab/Sound/Gone");
    sounds_->UnregisterSoundRes("Empty");
    // The first removal is silent; the second finds no entry and logs the last of the four errors.
    // The comparison covers their order too.
    sounds_->UnregisterSoundRes("Empty");
    EXPECT_EQ(sounds_->GetSoundres("Empty"), nullptr);
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "声音资源已经存在:Half",
                                 "Resources: nothing at \"Prefab/Sound/Gone\"",
                                 "声音资源读取错误:T:Gone P:Prefab/Sound/Gone",
                                 "声音资源不存在，销毁无效:Empty",
                             }));
}

// The template volume 0.8 is kept in mOrgvolume, while the source plays at 0.8 * 0.5 = 0.4. A
// looping holder has life -1 instead of the clip length.
TEST_F(SoundManagerTest, MusicLoopsAtTheMusicVolumeAndTheSwitchStopsAndRestartsIt) {
    sounds_->bgmVolume(0.5f);
    sounds_->PlayBGM("Half");
    AudioMono* music = sounds_->nowPlayBgm();
    ASSERT_NE(music, nullptr);
    engine::AudioSource* source = music->mSource.get();
    EXPECT_EQ(music->transform()->parent(), sounds_->bgmRoot()->transform());
    EXPECT_TRUE(music->isLoop);
    EXPECT_EQ(music->mLifeTime, -1.0f);
    EXPECT_EQ(music->mOrgvolume, 0.8f);
    EXPECT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->isPlaying());
    // 40 frames are 0.625 s, longer than the 0.5 s clip, so a source that did not loop would have
    // ended by now.
    Step(40);
    EXPECT_TRUE(source->isPlaying());  // looping, never ended by its holder
    sounds_->bgmSwitch(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->playOnAwake());
    // Switching off stops the source but keeps the holder, which gives the later switch-on
    // something to restart from time 0.
    EXPECT_EQ(sounds_->nowPlayBgm(), music);
    Step(5);
    sounds_->bgmSwitch(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Step(3);
    sounds_->bgmSwitch(true);  // no change: the music goes on where it is
    EXPECT_FLOAT_EQ(source->time(), 3 * kFrame);
}

// Init() must come before PlayBGM here, because it is what brings the stored 0 into the switch.
// PlayBGM still creates the holder, only without starting it; otherwise switching on would have
// nothing to play.
TEST_F(SoundManagerTest, MusicStoredOffIsCreatedSilentAndStartsWhenSwitchedOn) {
    engine::PlayerPrefs::SetInt("EnableMusic", 0);
    sounds_->Init();
    sounds_->PlayBGM("Half");
    AudioMono* music = sounds_->nowPlayBgm();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->mSource->isPlaying());
    sounds_->bgmSwitch(true);
    EXPECT_TRUE(music->mSource->isPlaying());
}

TEST_F(SoundManagerTest, NewMusicReplacesTheOldAndAnUnknownNameLeavesNone) {
    sounds_->PlayBGM("Half");
    // A Ref turns false once its object is destroyed, so it can be tested after the Step() where a
    // raw pointer would dangle.
    Ref<AudioMono> first = sounds_->nowPlayBgm();
    sounds_->PlayBGM("Empty");
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(sounds_->bgmRoot()->transform()->childCount(), 1);
    // An unknown name does not keep the old music: the current holder goes as well, and the error
    // is logged once.
    sounds_->PlayBGM("Nothing");
    Step();
    EXPECT_EQ(sounds_->nowPlayBgm(), nullptr);
    EXPECT_EQ(sounds_->bgmRoot()->transform()->childCount(), 0);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"没有找到音源：Nothing"});
}

// At half scale each frame adds 1/128 s. After 63 frames the count is 0.4921875 s, and the 64th
// brings it to exactly 0.5 s, the clip length.
TEST_F(SoundManagerTest, AOneShotEndsInTheFrameItsScaledTimeReachesTheClipLength) {
    engine::Time::SetTimeScale(0.5f);
    Ref<AudioMono> effect = sounds_->PlaySoundEffect("Half", false);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->parent(), sounds_->eftRoot()->transform());
    EXPECT_EQ(effect->mLifeTime, 0.5f);
    EXPECT_EQ(effect->mType, 1);
    Step(63);  // the count starts in the first frame, with that frame's time
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
}

// The zero-length clip falls back to 5 s, which is 320 frames of 1/64 s: the holder is alive after
// 319 and gone after one more.
TEST_F(SoundManagerTest, AClipWithoutLengthLivesFiveSeconds) {
    Ref<AudioMono> effect = sounds_->PlaySoundEffect("Empty", false);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->mLifeTime, 5.0f);
    Step(319);
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
}

// The effect volume is applied when a holder is made. The running effect stays at 0.8, and the
// next one starts at 0.8 * 0.5 = 0.4.
TEST_F(SoundManagerTest, EffectVolumeScalesTheSourceOfLaterEffects) {
    AudioMono* before = sounds_->PlaySoundEffect("Half", false);
    sounds_->eftVolume(0.5f);
    AudioMono* after = sounds_->PlaySoundEffect("Half", false);
    EXPECT_EQ(before->mSource->volume(), 0.8f);
    EXPECT_EQ(after->mSource->volume(), 0.4f);
    EXPECT_TRUE(after->mSource->isPlaying());
}

// With effects off, a one-shot returns null and leaves no holder. A loop still gets a holder,
// silent, while the external call returns null even with true as its second argument.
TEST_F(SoundManagerTest, EffectsOffGiveNoOneShotAndASilentLoop) {
    sounds_->eftSwitch(false);
    EXPECT_EQ(sounds_->PlaySoundEffect("Half", false), nullptr);
    EXPECT_TRUE(EffectNames().empty());
    AudioMono* loop = sounds_->PlaySoundEffect("Half", true);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isLoop);
    EXPECT_FALSE(loop->mSource->isPlaying());
    EXPECT_EQ(EffectNames(), std::vector<std::string>{"Half"});
    EXPECT_EQ(sounds_->PlayAudioExternal(Resources::Load<GameObject>("Prefab/Sound/Half"), true),
              nullptr);
}

// Over a 2 s fade, 64 frames are half the way, so 0.8 has dropped to 0.4. The holder survives
// frame 127 and is removed in frame 128.
TEST_F(SoundManagerTest, StopByStepFadesLinearlyOnTweenTimeThenRemovesTheHolder) {
    Ref<AudioMono> loop = sounds_->PlaySoundEffect("Half", true);
    ASSERT_TRUE(loop);
    Step();
    loop->StopByStep(2.0f);
    Step(64);
    EXPECT_FLOAT_EQ(loop->mSource->volume(), 0.4f);
    Step(63);
    EXPECT_TRUE(loop);
    Step();
    EXPECT_FALSE(loop);
}

// The template is passed directly, without a registered name, and the holder still takes its
// volume 0.8 and its clip length 0.5 s from it.
TEST_F(SoundManagerTest, ExternalSoundsAreNamedAfterTheirTemplate) {
    AudioMono* external =
        sounds_->PlayAudioExternal(Resources::Load<GameObject>("Prefab/Sound/Half"), false);
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->mName, "Half");
    EXPECT_EQ(external->mOrgvolume, 0.8f);
    EXPECT_EQ(external->mLifeTime, 0.5f);
    EXPECT_TRUE(external->mSource->isPlaying());
}

// Half is registered as two holders around Empty, which tells the order apart: removing the first
// leaves Empty, Half, whereas removing the last would leave Half, Empty.
TEST_F(SoundManagerTest, DeleteEftAudioTakesTheFirstOfANameAndStopAllTakesEvery) {
    sounds_->PlaySoundEffect("Half", true);
    sounds_->PlaySoundEffect("Empty", true);
    sounds_->PlaySoundEffect("Half", true);
    sounds_->DeleteEftAudio("Half");
    EXPECT_EQ(EffectNames(), (std::vector<std::string>{"Empty", "Half"}));
    sounds_->StopAllSoundEffect();
    EXPECT_TRUE(EffectNames().empty());
}

// SetUp registered Mute without any error, so the missing source is noticed when the sound is
// played, not when it is registered.
TEST_F(SoundManagerTest, ATemplateWithoutASourceGivesNoHolder) {
    EXPECT_EQ(sounds_->PlaySoundEffect("Mute", false), nullptr);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"声音资源没有音源:Mute"});
}

// The source is checked before the Step(), so DeleteAudio has to silence it at once instead of
// leaving that to the later destruction.
TEST_F(SoundManagerTest, DestroyingAHolderStopsItsSoundAndTellsItsListener) {
    AudioMono* loop = sounds_->PlaySoundEffect("Half", true);
    Ref<engine::AudioSource> source = loop->mSource;
    std::vector<std::string> heard;
    // The lambda holds a reference to the local list, so the holder must be destroyed before the
    // test returns; the Step() below sees to that. The name is still readable inside the callback,
    // and it runs exactly once.
    loop->mOndestory = [&heard](AudioMono* audio) { heard.push_back(audio->mName); };
    sounds_->DeleteAudio(loop);
    EXPECT_FALSE(source->isPlaying());
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"Half"});
}

}  // namespace
