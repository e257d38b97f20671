#pragma once
// Event-based audio: sounds addressed by event path ("event:/UI/UI_Click_Normal"), each play an
// instance the caller starts, stops, pauses, turns up or down and finally releases.
//
//   auto instance = platform::AudioEvents::Current().CreateInstance("event:/UI/UI_Click_Normal");
//   instance->Start();
//   instance->LengthMilliseconds();          // the length of the event's clip
//   instance->Stop(platform::StopMode::Immediate);
//   instance->Release();
//
// Current() is the installed system: the sound bank on the engine's audio (SoundBankEvents.h),
// made on first use, or what a test installed (RecordingAudioEvents.h). Install(nullptr) goes
// back to the sound bank. Paths are matched exactly, case and "event:/" included. An unknown path
// is one error line and a silent instance of kUnknownEventMilliseconds that otherwise behaves
// like any other. An instance used after Release does nothing, with one error line
// ("AudioEvents: \"<path>\" is used after its release").
//
// Volumes are factors, usually 0 to 1; a new instance's volume is its event's volume. Main
// thread only.

#include <memory>
#include <string>

namespace platform {

enum class StopMode { AllowFadeOut, Immediate };

class EventInstance {
public:
    virtual ~EventInstance() = default;

    virtual const std::string& path() const = 0;
    // Starts the event from its beginning (again, if it was playing).
    virtual void Start() = 0;
    // AllowFadeOut lets the event fade out as its bank says; Immediate silences it at once.
    virtual void Stop(StopMode mode) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    // `volume` is the instance's own volume, `finalVolume` what is heard (the same here: there
    // are no buses). Both are left as they are after a release.
    virtual void GetVolume(float& volume, float& finalVolume) const = 0;
    virtual void SetVolume(float volume) = 0;
    // The event's length in milliseconds.
    virtual int LengthMilliseconds() const = 0;
    // Frees the instance once it is stopped (at once when it is not playing).
    virtual void Release() = 0;
};

class AudioEvents {
public:
    static constexpr int kUnknownEventMilliseconds = 1000;

    virtual ~AudioEvents() = default;
    // Never null.
    virtual std::unique_ptr<EventInstance> CreateInstance(const std::string& path) = 0;

    static AudioEvents& Current();
    static void Install(std::unique_ptr<AudioEvents> events);
};

}  // namespace platform
