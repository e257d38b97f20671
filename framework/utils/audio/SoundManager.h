#pragma once
// The framework's sound manager on engine audio: sounds registered by name as object templates
// that carry an AudioSource, one looping music holder and any number of effect holders
// (AudioMono), kept in the holder tree of SoundHolderTree.h under the root given at
// construction, with the settings of SoundSettings.h. The game plays its sound through audio
// events instead; this manager keeps the same tree, keys and switch rules.
//
//   SoundManager sounds(root);
//   sounds.Init();                                        // the stored settings
//   sounds.RegisterSoundResByName("Click", "Prefab/Sound/Click");
//   sounds.PlaySoundEffect("Click", false);               // a holder that ends itself
//
// The settings are properties: `bgmVolume()` reads, `bgmVolume(v)` sets (and so for bgmSwitch,
// eftVolume, eftSwitch). Music: PlayBGM replaces the music, which loops and plays only while the
// music switch is on; switching music on plays the source, off clears its play-on-awake setting
// and stops it (the holder stays). Effects: a one-shot lives the clip's length (5 s when that is
// 0 or there is no clip); with effects off a one-shot request gives none and a looping one a
// holder whose source is stopped. The effect volume applies to effects started later.
//
// Templates should leave "playOnAwake" off, so that a source plays only when the manager says.
// A template without an AudioSource gives no holder: "声音资源没有音源:" + name.
// Error lines (Ex::logError): "声音资源已经存在:" + name, "声音资源读取错误:T:" + type + " P:" +
// path, "声音资源不存在，销毁无效:" + name, "没有找到音源：" + name.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/utils/audio/AudioMono.h"
#include "framework/utils/audio/Soundres.h"

class SoundManager {
public:
    explicit SoundManager(engine::GameObject* root);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void Init();
    void SaveValue();
    void Destory() {}

    AudioMono* nowPlayBgm() const { return mBGMAudio.get(); }
    float bgmVolume() const { return mBGMVolume; }
    void bgmVolume(float value);
    bool bgmSwitch() const { return mBGMSwitch; }
    void bgmSwitch(bool value);
    float eftVolume() const { return mEFTVolume; }
    void eftVolume(float value);
    bool eftSwitch() const { return mEFTSwitch; }
    void eftSwitch(bool value) { mEFTSwitch = value; }

    void SetBGMSoundVolume();
    static void ResetTransformParent(engine::Transform* _now, engine::Transform* _parent);
    static void ClearChildren(engine::Transform* playerInfoNode);
    void StopAllSoundEffect();
    void DeleteEftAudio(const std::string& _audioName);
    void DeleteBGM();

    void RegisterSoundRes(const std::vector<Soundres>& _list);
    void RegisterSoundRes(const Soundres& _res);
    void RegisterSoundRes(const std::string& _name, engine::GameObject* _res);
    void RegisterSoundResByName(const std::string& _type, const std::string& _path);
    const Soundres* GetSoundres(const std::string& _type) const;
    void UnregisterSoundRes(const std::string& _name);

    AudioMono* CreateAudio(const std::string& _audio);
    void PlayBGM(const std::string& name);
    void PauseBGM(bool isPause);
    AudioMono* PlaySoundEffect(const std::string& name, bool isloop);
    AudioMono* PlayAudioExternal(engine::GameObject* _sound, bool isloop);
    void DeleteAudio(AudioMono* _audio);
    void AudioOnDestory(AudioMono*) {}

    engine::GameObject* soundRoot() const { return mSoundRoot.get(); }
    engine::GameObject* bgmRoot() const { return mBGMRoot.get(); }
    engine::GameObject* eftRoot() const { return mEftRoot.get(); }

private:
    // A holder on an instance of `_template`, or none (with an error line) when it has no
    // source.
    static AudioMono* Hold(engine::GameObject* _template, const std::string& _name);
    // Steps 3, 4 and 6 of an effect; `silence` is step 5 (effects off).
    AudioMono* StartEffect(AudioMono* audio, bool isloop, bool silence);

    std::unordered_map<std::string, Soundres> mResStore;
    engine::Ref<engine::GameObject> mSoundRoot;
    engine::Ref<engine::GameObject> mBGMRoot;
    engine::Ref<engine::GameObject> mEftRoot;
    engine::Ref<AudioMono> mBGMAudio;
    float mBGMVolume = 1.0f;
    bool mBGMSwitch = true;
    float mEFTVolume = 1.0f;
    bool mEFTSwitch = true;
};
