#pragma once
// The holder of one sound played by the engine-audio SoundManager: a component on the holder
// object (an instance of the sound's template), next to the AudioSource it plays.
//
// A non-looping holder counts its life down with the engine's scaled frame time, from the
// moment it starts, and destroys its object when the count reaches 0 (music holders loop and
// live until replaced). StopByStep fades the source's volume linearly to 0 on the tween clock
// (TimeMgr::deltaTime) and then stops: the source goes, then the holder object.
//
// Per frame: the countdown first, then the fade. mOndestory, when set, hears the holder's
// destruction; nothing in the framework sets it. mType (0 music, 1 effect) is kept, never read.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/utils/tween/ValueTween.h"

class AudioMono;
using AudioOnDestroy = std::function<void(AudioMono* _audio)>;

class AudioMono : public engine::MonoBehaviour {
public:
    // Stops the source and removes it, then destroys the holder object.
    void Stop();
    // Seconds of tween time; usually 1.
    void StopByStep(float _time);
    void TweenUpdate(float _value, bool isDone);

    std::string mName;
    engine::Ref<engine::AudioSource> mSource;
    int mType = 0;
    bool isLoop = false;
    float mLifeTime = 0.0f;  // seconds; -1 for music
    float mOrgvolume = 1.0f;
    float mLeftTime = 0.0f;  // seconds
    AudioOnDestroy mOndestory;
    std::unique_ptr<ValueTween> mTimeTween;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    BOOST_DESCRIBE_CLASS(AudioMono, (engine::MonoBehaviour),
                         (mName, mSource, mType, isLoop, mLifeTime, mOrgvolume, mLeftTime), (), ())
};
