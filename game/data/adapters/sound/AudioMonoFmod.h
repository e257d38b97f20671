#pragma once
// The holder of one audio-event instance of SoundManager_FMod: a component on a scene object of
// its own, named by the event path, that counts a one-shot's life down and then ends it.
//
//   Init      mLifeTime = the event's length (ms) / 1000; mOrgvolume = the instance's volume
//   Play      a one-shot's countdown starts at mLifeTime; the instance starts from its beginning
//   Destory   stops the instance at once, releases it, forgets it, destroys the holder object
//
// Per frame, in this order: a delayed destruction (DestoryByTime, a one-firing TimeTick on scaled
// time) advances and may Destory; a looping holder stops there; a one-shot subtracts the scaled
// frame time and Destorys itself when its countdown reaches 0 or below, whether or not the event
// has finished sounding. The start callback does nothing.
//
// A holder destroyed by other means (its parent cleared, the scene unloaded) still stops and
// releases an instance it holds, so no instance outlives its holder. `volume()` reads the
// instance's own volume (1 without an instance); mType (0 music, 1 effect) is kept, never read.

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/MonoBehaviour.h"
#include "framework/core/timer/TimeTick.h"
#include "platform/audio/AudioEvents.h"

class AudioMonoFmod : public engine::MonoBehaviour {
public:
    void Init();
    void Play();
    void Pause();
    void UnPause();
    void Stop(platform::StopMode _stopMode);
    // Seconds of scaled time; the music's fade uses 1.
    void DestoryByTime(float _time);
    void TweenUpdate(TimeTick& _tick);
    void Destory();

    float volume() const;
    void volume(float value);

    std::string mName;
    std::unique_ptr<platform::EventInstance> mInstance;
    int mType = 0;
    bool isLoop = false;
    float mLifeTime = 0.0f;  // seconds
    float mOrgvolume = 1.0f;
    float mLeftTime = 0.0f;  // seconds
    std::optional<TimeTick> mTimeTick;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void EndInstance();

    BOOST_DESCRIBE_CLASS(AudioMonoFmod, (engine::MonoBehaviour),
                         (mName, mType, isLoop, mLifeTime, mOrgvolume, mLeftTime), (), ())
};
