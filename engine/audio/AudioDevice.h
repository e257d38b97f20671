#pragma once
// The sound card, through SDL_mixer (loaded at run time: AudioDeviceLibrary.h); with that file
// the only engine files that include SDL's audio headers. Everything above it works the same
// whether a device is open or not: a source keeps its time on the engine clock
// (PlaybackTimeline.h) and asks the device only to make it heard.
//
//   AudioDevice::Open();                 // opens now; false: silent
//   AudioDevice::BeginOpen();            // the executable, when it has a window: the library
//                                        // loads meanwhile; the next Open or Play opens
//   Voice voice = AudioDevice::Play(clip, 0.0, true, 0.5f);
//   AudioDevice::Stop(voice);
//
// Without an open device (tests, --headless, no sound card) Play gives an empty voice and every
// other call does nothing. A voice is one mixer channel (or the streamed voice, below) playing one
// sound; a handle whose sound has ended, or whose channel another sound took, or from before a
// Close, does nothing.
//
// Error lines: "Audio: no sound device (<reason>); sound is silent" (a warning, from Open; the
// reason is SDL's, or why the library could not be loaded);
// "Audio: cannot decode \"<clip>\": <reason>" (once per clip and device); "Audio: all <n>
// channels are busy; \"<clip>\" is silent" (a warning).
//
// A sound longer than kStreamedSeconds (the music) is streamed: decoded a little at a time as it
// is heard instead of whole (a whole decode in the device's format is many times the file's
// size), read from its file where it came from one (a file gone since the clip was loaded is
// the "cannot decode" line), on the device's one streamed voice. While that voice is heard, another
// long sound is decoded whole and played on a channel as short ones are, so two long sounds can
// overlap (music fading out under the next).
//
// Decoded samples and streams belong to their clip and are made again after the device is
// reopened.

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
    // The streamed voice's channel number in a Voice: past the mixer's channels.
    static constexpr int kStreamChannel = kChannels;
    static constexpr double kStreamedSeconds = 4.0;

    // Starts opening the default device: its library loads on a worker thread while the caller
    // goes on, and the device opens on the game's thread at the next Open, or at the first Play
    // before that, so no sound is lost. Nothing when a device is open.
    static void BeginOpen();
    // Opens the default device once (waiting for BeginOpen's load); true when one is open.
    static bool Open();
    // Silences every voice and closes the device (a begun opening is dropped); nothing else when
    // none is open.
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
