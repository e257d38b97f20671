#pragma once
// The sound card, through SDL_mixer; the only engine file that includes SDL's audio headers.
// Everything above it works the same whether a device is open or not: a source keeps its time on
// the engine clock (PlaybackTimeline.h) and asks the device only to make it heard.
//
//   AudioDevice::Open();                 // the executable, when it has a window; false: silent
//   Voice voice = AudioDevice::Play(clip, 0.0, true, 0.5f);
//   AudioDevice::Stop(voice);
//
// Without an open device (tests, --headless, no sound card) Play gives an empty voice and every
// other call does nothing. A voice is one mixer channel playing one sound; a handle whose sound
// has ended, or whose channel another sound took, or from before a Close, does nothing.
//
// Error lines: "Audio: no sound device (<reason>); sound is silent" (a warning, from Open);
// "Audio: cannot decode \"<clip>\": <reason>" (once per clip and device); "Audio: all <n>
// channels are busy; \"<clip>\" is silent" (a warning).
//
// Decoded samples belong to their clip and are made again after the device is reopened.

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

struct DecodedSamples;
struct DecodedSamplesFree {
    void operator()(DecodedSamples* samples) const;
};
using DecodedSound = std::unique_ptr<DecodedSamples, DecodedSamplesFree>;

struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
};

class AudioDevice {
public:
    // Channels mixed at once; usually far more than the sounds of one moment.
    static constexpr int kChannels = 32;

    // Opens the default device once; true when one is open.
    static bool Open();
    // Silences every voice and closes the device; nothing when none is open.
    static void Close();
    static bool isOpen();

    // `from`: seconds into the clip (0 .. length); a looping voice wraps back to 0 at the end.
    // `volume`: 0 .. 1.
    static Voice Play(AudioClip& clip, double from, bool loop, float volume);
    static void Stop(Voice& voice);
    static void Pause(const Voice& voice);
    static void Resume(const Voice& voice);
    static void SetVolume(const Voice& voice, float volume);
    // Whether the voice's sound is still on its channel (paused counts).
    static bool IsBusy(const Voice& voice);
};

}  // namespace engine
