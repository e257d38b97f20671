#pragma once
// The game's sound manager on audio events (platform/audio/AudioEvents.h): a component on the
// scene object "SoundManager_FMod" that plays one looping music event and any number of one-shot
// effects, each in a holder (AudioMonoFmod.h) of the tree
//
//   SoundManager_FMod
//     AudioManager        mSoundRoot
//       BGMRoot           mBGMRoot: the music holder
//       EftRoot           mEftRoot: the effect holders
//
// with the player's four settings of SoundSettings.h (a NaN volume in the store reads as 1).
// The game plays through GameTool_Sound; the settings page toggles the two switches and calls
// SaveValue, which sets the store without flushing it.
//
// Init runs from Awake and again from MHGlobalData's start-up; the second call finds the tree and
// does nothing. The first builds the tree, sets both switches on and both volumes to 1, then
// reads the store (InitVolume).
//
// The settings are properties: `bgmSwitch()` reads, `bgmSwitch(v)` sets (and so for bgmVolume,
// eftSwitch, eftVolume).
// - Music: PlayBGM replaces the music; it is created and put under BGMRoot at the instance's
//   volume x the music volume, and started only while music is on. Switching music on starts
//   it again from its beginning; off stops it at once and keeps the holder; the same value again
//   changes nothing.
// - Effects: with effects off a request creates nothing and gives none; otherwise the holder
//   plays at the effect volume x the instance's volume and ends itself after the event's length.
//   Switching effects off lets running effects finish; the effect volume applies to later ones.
// - StopBGM fades the music out and destroys its holder 1 s of scaled time later. Clearing a
//   root (PlayBGM, StopAllSoundEffect, DeleteEftAudio) destroys holders, and a destroyed holder
//   releases its instance.
// The manager reports nothing: an unknown path is the audio events' own error line and a silent
// instance.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/adapters/sound/AudioMonoFmod.h"

class SoundManager_FMod : public engine::MonoBehaviour {
public:
    void Init();
    void InitVolume();
    void SaveValue();
    void Destory() {}

    AudioMonoFmod* nowPlayBgm() const { return mBGMAudio.get(); }
    float bgmVolume() const { return mBGMVolume; }
    void bgmVolume(float value);
    bool bgmSwitch() const { return mBGMSwitch; }
    void bgmSwitch(bool value);
    float eftVolume() const { return mEFTVolume; }
    void eftVolume(float value);
    bool eftSwitch() const { return mEFTSwitch; }
    void eftSwitch(bool value) { mEFTSwitch = value; }

    void SetBGMSoundVolume();
    void PlayBGM(const std::string& name);
    void StopBGM();
    void DeleteBGM();
    void DeleteAudio(AudioMonoFmod* _audio);
    void PauseBGM(bool isPause);
    AudioMonoFmod* PlaySoundEffect(const std::string& name, bool isloop);
    void StopAllSoundEffect();
    void DeleteEftAudio(const std::string& _audioName);
    AudioMonoFmod* CreateAudio(const std::string& _audio);
    static void ResetTransformParent(engine::Transform* _now, engine::Transform* _parent);
    static void ClearChildren(engine::Transform* playerInfoNode);

    engine::GameObject* soundRoot() const { return mSoundRoot.get(); }
    engine::GameObject* bgmRoot() const { return mBGMRoot.get(); }
    engine::GameObject* eftRoot() const { return mEftRoot.get(); }

protected:
    void Awake() override { Init(); }

private:
    engine::Ref<engine::GameObject> mSoundRoot;
    engine::Ref<engine::GameObject> mBGMRoot;
    engine::Ref<engine::GameObject> mEftRoot;
    engine::Ref<AudioMonoFmod> mBGMAudio;
    float mBGMVolume = 1.0f;
    bool mBGMSwitch = true;
    float mEFTVolume = 1.0f;
    bool mEFTSwitch = true;

    BOOST_DESCRIBE_CLASS(SoundManager_FMod, (engine::MonoBehaviour), (), (), ())
};
