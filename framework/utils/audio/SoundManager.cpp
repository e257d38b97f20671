/*
 * Plays music and effects by instantiating registered templates and putting an AudioMono on each
 * instance. CreateAudio looks a name up in mResStore and Hold builds the holder; PlayBGM and
 * StartEffect then configure it and place it under the music or effect root. One music holder is
 * tracked in mBGMAudio, while effect holders are found through the children of mEftRoot. Volumes
 * and switches come from SoundSettings in Init and go back in SaveValue.
 */
#include "framework/utils/audio/SoundManager.h"

#include "engine/assets/Resources.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/audio/SoundHolderTree.h"
#include "framework/utils/audio/SoundSettings.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "framework/utils/tool/ToolCore.h"

using engine::AudioSource;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr float kEffectLifeWithoutLength = 5.0f;  // seconds

}  // namespace

SoundManager::SoundManager(GameObject* root) {
    SoundHolderTree tree = SoundHolderTree::Build(root ? root->transform() : nullptr);
    mSoundRoot = tree.mSoundRoot;
    mBGMRoot = tree.mBGMRoot;
    mEftRoot = tree.mEftRoot;
}

void SoundManager::Init() {
    mEFTVolume = SoundSettings::ReadVolume(SoundSettings::kSoundValue);
    mEFTSwitch = SoundSettings::ReadSwitch(SoundSettings::kEnableSound);
    mBGMVolume = SoundSettings::ReadVolume(SoundSettings::kMusicValue);
    SetBGMSoundVolume();
    bgmSwitch(SoundSettings::ReadSwitch(SoundSettings::kEnableMusic));
}

void SoundManager::SaveValue() {
    SoundSettings::Write(mBGMVolume, mBGMSwitch, mEFTSwitch, mEFTVolume);
}

void SoundManager::bgmVolume(float value) {
    mBGMVolume = SoundSettings::ClampVolume(value);
    SetBGMSoundVolume();
}

// Reaches only effects started afterwards; those already playing keep the volume StartEffect gave
// them.
void SoundManager::eftVolume(float value) {
    mEFTVolume = SoundSettings::ClampVolume(value);
}

void SoundManager::bgmSwitch(bool value) {
    const bool changed = value != mBGMSwitch;
    mBGMSwitch = value;
    // The switch is stored even without music, since PlayBGM reads it later; an unchanged value
    // must not restart music that is playing.
    if (!changed || !mBGMAudio || !mBGMAudio->mSource) return;
    AudioSource* source = mBGMAudio->mSource.get();
    if (value) {
        source->Play();
    } else {
        source->SetPlayOnAwake(false);
        source->Stop();
    }
}

void SoundManager::SetBGMSoundVolume() {
    if (mBGMAudio && mBGMAudio->mSource) {
        // Scales the template's own volume, not the current one, so repeated calls do not
        // compound: 0.5 * 0.8 is 0.4 each time.
        mBGMAudio->mSource->SetVolume(mBGMVolume * mBGMAudio->mOrgvolume);
    }
}

void SoundManager::ResetTransformParent(Transform* _now, Transform* _parent) {
    ToolGraph::ResetTransformParent(_now, _parent);
}

void SoundManager::ClearChildren(Transform* playerInfoNode) {
    ToolCore::ClearChildren(playerInfoNode);
}

void SoundManager::StopAllSoundEffect() {
    if (mEftRoot) ClearChildren(mEftRoot->transform());
}

void SoundManager::DeleteEftAudio(const std::string& _audioName) {
    if (!mEftRoot) return;
    Transform* root = mEftRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        auto* holder = root->GetChild(i)->gameObject()->GetComponent<AudioMono>();
        // Removes the first holder with that name only; other copies of the same effect play on.
        if (holder && holder->mName == _audioName) {
            engine::Object::Destroy(holder->gameObject());
            return;
        }
    }
}

void SoundManager::DeleteBGM() {
    DeleteAudio(mBGMAudio.get());
    mBGMAudio = nullptr;
}

void SoundManager::RegisterSoundRes(const std::vector<Soundres>& _list) {
    for (const Soundres& res : _list) RegisterSoundRes(res);
}

void SoundManager::RegisterSoundRes(const Soundres& _res) {
    // The first registration of a name stays; a duplicate is logged and dropped.
    if (mResStore.contains(_res.name)) {
        Ex::logError("声音资源已经存在:" + _res.name);
        return;
    }
    mResStore.emplace(_res.name, _res);
}

void SoundManager::RegisterSoundRes(const std::string& _name, GameObject* _res) {
    RegisterSoundRes(Soundres{_name, _res});
}

void SoundManager::RegisterSoundResByName(const std::string& _type, const std::string& _path) {
    // An already registered name returns quietly here, before the resource is loaded.
    if (mResStore.contains(_type)) return;
    GameObject* res = engine::Resources::Load<GameObject>(_path);
    if (!res) {
        Ex::logError("声音资源读取错误:T:" + _type + " P:" + _path);
        return;
    }
    RegisterSoundRes(_type, res);
}

// Points at the stored entry itself, so the result must not be kept beyond UnregisterSoundRes for
// that name.
const Soundres* SoundManager::GetSoundres(const std::string& _type) const {
    const auto found = mResStore.find(_type);
    return found == mResStore.end() ? nullptr : &found->second;
}

void SoundManager::UnregisterSoundRes(const std::string& _name) {
    if (mResStore.erase(_name) == 0) Ex::logError("声音资源不存在，销毁无效:" + _name);
}

// Returns a holder that has a source, or null; StartEffect and PlayBGM use mSource unchecked on
// the strength of this.
AudioMono* SoundManager::Hold(GameObject* _template, const std::string& _name) {
    GameObject* instance = engine::Object::Instantiate(_template);
    if (!instance) return nullptr;
    auto* source = instance->GetComponent<AudioSource>();
    if (!source) {
        Ex::logError("声音资源没有音源:" + _name);
        // Otherwise the unusable instance would stay in the scene with no holder to remove it.
        engine::Object::Destroy(instance);
        return nullptr;
    }
    auto* audio = instance->AddComponent<AudioMono>();
    audio->mName = _name;
    audio->mSource = source;
    // Read before any volume setting is applied, so it keeps the template's level.
    audio->mOrgvolume = source->volume();
    return audio;
}

AudioMono* SoundManager::CreateAudio(const std::string& _audio) {
    const Soundres* res = GetSoundres(_audio);
    if (!res || !res->res) {
        Ex::logError("没有找到音源：" + _audio);
        return nullptr;
    }
    return Hold(res->res.get(), _audio);
}

void SoundManager::PlayBGM(const std::string& name) {
    // The old music goes before the new name is looked up, so an unknown name leaves no music at
    // all.
    DeleteAudio(mBGMAudio.get());
    mBGMAudio = nullptr;
    if (mBGMRoot) ClearChildren(mBGMRoot->transform());
    AudioMono* audio = CreateAudio(name);
    if (!audio) return;
    audio->mSource->SetLoop(true);
    audio->mType = 0;
    audio->mLifeTime = -1.0f;
    // Keeps AudioMono's countdown from running; with isLoop false the life of -1 would end the
    // holder on its first update.
    audio->isLoop = true;
    ResetTransformParent(audio->transform(), mBGMRoot ? mBGMRoot->transform() : nullptr);
    // Must come before SetBGMSoundVolume, which works on mBGMAudio.
    mBGMAudio = audio;
    SetBGMSoundVolume();
    // With music switched off the holder still exists, silent, and bgmSwitch(true) starts it
    // later.
    if (mBGMSwitch) audio->mSource->Play();
}

void SoundManager::PauseBGM(bool isPause) {
    if (!mBGMAudio || !mBGMAudio->mSource) return;
    if (isPause) {
        mBGMAudio->mSource->Pause();
    } else {
        mBGMAudio->mSource->UnPause();
    }
}

AudioMono* SoundManager::StartEffect(AudioMono* audio, bool isloop, bool silence) {
    AudioSource* source = audio->mSource.get();
    source->SetLoop(isloop);
    audio->isLoop = isloop;
    audio->mType = 1;
    const float length = source->clip() ? source->clip()->length() : 0.0f;
    // A 2.5 second clip gives a life of 2.5; a missing or zero-length clip gets 5, so the holder
    // is still cleaned up if it does not loop.
    audio->mLifeTime = length > 0.0f ? length : kEffectLifeWithoutLength;
    // The source still has its template volume here: a setting of 0.5 on a template at 0.8 plays
    // at 0.4.
    source->SetVolume(mEFTVolume * source->volume());
    source->Play();
    if (silence) source->Stop();
    ResetTransformParent(audio->transform(), mEftRoot ? mEftRoot->transform() : nullptr);
    return audio;
}

AudioMono* SoundManager::PlaySoundEffect(const std::string& name, bool isloop) {
    // With effects off, a one-shot is skipped, but a looping sound still gets a stopped holder for
    // the caller to keep.
    if (!mEFTSwitch && !isloop) return nullptr;
    AudioMono* audio = CreateAudio(name);
    if (!audio) return nullptr;
    return StartEffect(audio, isloop, !mEFTSwitch);
}

AudioMono* SoundManager::PlayAudioExternal(GameObject* _sound, bool isloop) {
    // Unlike PlaySoundEffect, a looping sound is refused too when effects are off.
    if (!mEFTSwitch) return nullptr;
    if (!_sound) {
        Ex::logError("没有找到音源：");
        return nullptr;
    }
    // Takes the template's object name, which is then the name DeleteEftAudio matches.
    AudioMono* audio = Hold(_sound, _sound->name());
    if (!audio) return nullptr;
    return StartEffect(audio, isloop, false);
}

void SoundManager::DeleteAudio(AudioMono* _audio) {
    // Lets PlayBGM and DeleteBGM pass mBGMAudio without testing whether any music exists.
    if (!_audio) return;
    if (_audio->mSource) _audio->mSource->Stop();
    engine::Object::Destroy(_audio->gameObject());
}
