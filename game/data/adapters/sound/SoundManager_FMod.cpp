/*
 * Keeps one music holder and a set of effect holders under two scene roots, and scales their
 * volume by the player's settings. Music and effects both come from CreateAudio, which makes the
 * holder object and its event instance; the caller then sets type, loop, volume and parent. Music
 * is remembered in mBGMAudio, and the music setters act on that reference, while effects are found
 * again only by walking the children of mEftRoot. Init has to build the roots before anything is
 * played under them.
 */
#include "game/data/adapters/sound/SoundManager_FMod.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/utils/audio/SoundHolderTree.h"
#include "framework/utils/audio/SoundSettings.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "framework/utils/tool/ToolCore.h"

using engine::GameObject;
using engine::Transform;

CF_REFLECT(SoundManager_FMod);

namespace {

constexpr float kMusicFadeSeconds = 1.0f;  // scaled time before a stopped music's holder goes

// Gives null for an empty reference, so clearing or searching a root before Init does nothing.
Transform* TransformOf(const engine::Ref<GameObject>& object) {
    return object ? object->transform() : nullptr;
}

}  // namespace

void SoundManager_FMod::Init() {
    if (mSoundRoot) return;
    const SoundHolderTree tree = SoundHolderTree::Build(transform());
    mSoundRoot = tree.mSoundRoot;
    mBGMRoot = tree.mBGMRoot;
    mEftRoot = tree.mEftRoot;
    mBGMSwitch = true;
    mEFTSwitch = true;
    mBGMVolume = 1.0f;
    mEFTVolume = 1.0f;
    InitVolume();
}

void SoundManager_FMod::InitVolume() {
    mEFTVolume = SoundSettings::ReadVolume(SoundSettings::kSoundValue);
    mEFTSwitch = SoundSettings::ReadSwitch(SoundSettings::kEnableSound);
    mBGMVolume = SoundSettings::ReadVolume(SoundSettings::kMusicValue);
    // The volume goes in before the switch, so music that the switch starts again already plays at
    // the stored level. During Init no music exists yet and both calls only store values.
    SetBGMSoundVolume();
    bgmSwitch(SoundSettings::ReadSwitch(SoundSettings::kEnableMusic));
}

void SoundManager_FMod::SaveValue() {
    SoundSettings::Write(mBGMVolume, mBGMSwitch, mEFTSwitch, mEFTVolume);
}

void SoundManager_FMod::bgmVolume(float value) {
    mBGMVolume = SoundSettings::ClampVolume(value);
    SetBGMSoundVolume();
}

void SoundManager_FMod::bgmSwitch(bool value) {
    // Compared before the field is overwritten; without the early return, setting "on" twice would
    // start the running music again.
    const bool changed = value != mBGMSwitch;
    mBGMSwitch = value;
    if (!changed || !mBGMAudio) return;
    if (value) {
        mBGMAudio->Play();
    } else {
        mBGMAudio->Stop(platform::StopMode::Immediate);
    }
}

void SoundManager_FMod::eftVolume(float value) {
    mEFTVolume = SoundSettings::ClampVolume(value);
}

void SoundManager_FMod::SetBGMSoundVolume() {
    // Scales from mOrgvolume and not from the current volume, so repeated calls don't compound:
    // with mOrgvolume 0.8, a setting of 0.5 gives 0.4, and a later setting of 1 gives 0.8 again.
    if (mBGMAudio) mBGMAudio->volume(mBGMAudio->mOrgvolume * mBGMVolume);
}

void SoundManager_FMod::PlayBGM(const std::string& name) {
    StopBGM();
    mBGMAudio = nullptr;
    ClearChildren(TransformOf(mBGMRoot));
    AudioMonoFmod* audio = CreateAudio(name);
    audio->mType = 0;
    audio->isLoop = true;
    ResetTransformParent(audio->transform(), TransformOf(mBGMRoot));
    mBGMAudio = audio;
    SetBGMSoundVolume();
    // With music off the holder is still created and kept, so that bgmSwitch(true) has something
    // to start.
    if (mBGMSwitch) audio->Play();
}

void SoundManager_FMod::StopBGM() {
    if (!mBGMAudio) return;
    mBGMAudio->Stop(platform::StopMode::AllowFadeOut);
    mBGMAudio->DestoryByTime(kMusicFadeSeconds);
    // Dropping the reference at once keeps later pause, volume and switch calls away from the
    // holder that is fading out.
    mBGMAudio = nullptr;
}

void SoundManager_FMod::DeleteBGM() {
    DeleteAudio(mBGMAudio.get());
    mBGMAudio = nullptr;
}

void SoundManager_FMod::DeleteAudio(AudioMonoFmod* _audio) {
    if (!_audio) return;
    _audio->Stop(platform::StopMode::Immediate);
    _audio->Destory();
}

void SoundManager_FMod::PauseBGM(bool isPause) {
    if (!mBGMAudio) return;
    if (isPause) {
        mBGMAudio->Pause();
    } else {
        mBGMAudio->UnPause();
    }
}

AudioMonoFmod* SoundManager_FMod::PlaySoundEffect(const std::string& name, bool isloop) {
    // Callers must expect null here, as it is the normal answer while effects are off.
    if (!mEFTSwitch) return nullptr;
    AudioMonoFmod* audio = CreateAudio(name);
    audio->isLoop = isloop;
    audio->mType = 1;
    audio->volume(mEFTVolume * audio->volume());
    audio->Play();
    ResetTransformParent(audio->transform(), TransformOf(mEftRoot));
    return audio;
}

void SoundManager_FMod::StopAllSoundEffect() {
    ClearChildren(TransformOf(mEftRoot));
}

void SoundManager_FMod::DeleteEftAudio(const std::string& _audioName) {
    Transform* root = TransformOf(mEftRoot);
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        GameObject* child = root->GetChild(i)->gameObject();
        const auto* holder = child->GetComponent<AudioMonoFmod>();
        if (holder && holder->mName == _audioName) {
            engine::Object::Destroy(child);
            // Removes one match per call, the first in child order; returning here also means the
            // loop never goes on over a child list that has just changed.
            return;
        }
    }
}

AudioMonoFmod* SoundManager_FMod::CreateAudio(const std::string& _audio) {
    GameObject* holder = GameObject::Create(_audio);
    auto* audio = holder->AddComponent<AudioMonoFmod>();
    audio->mInstance = platform::AudioEvents::Current().CreateInstance(_audio);
    audio->mName = _audio;
    audio->Init();
    return audio;
}

void SoundManager_FMod::ResetTransformParent(Transform* _now, Transform* _parent) {
    ToolGraph::ResetTransformParent(_now, _parent);
}

void SoundManager_FMod::ClearChildren(Transform* playerInfoNode) {
    if (playerInfoNode) ToolCore::ClearChildren(playerInfoNode);
}
