#pragma once
// SDL_mixer, the audio device's library, loaded when sound is first wanted instead of with the
// executable. Debian's build maps about a dozen codec libraries that WAV and Ogg content never
// uses (fluidsynth with jack and glib, modplug, FLAC, mpg123, opus, ...); mapping, relocating
// and running their constructors cost as much CPU as a bare SDL program's whole start. Loaded
// with RTLD_LOCAL, their symbols stay out of the scope every other library's lookups walk, and
// a worker thread can load them while the first frame is built (AudioDevice::BeginOpen).
//
//   std::string error;
//   auto mixer = AudioDeviceLibrary::Load(AudioDeviceLibrary::kFile, error);  // null: see error
//   mixer->PlayChannel(channel, chunk, 0);
//
// Error lines (in `error`, for the device's warning): the loader's own message for a library
// that cannot be loaded; "<file> has no <function>" for one without a function the device calls.
// A loaded library stays mapped until the process ends (SDL_mixer starts threads of its own).

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine {

struct AudioDeviceLibrary {
    // The installed library's file name (its soname), from the build.
    static const char* const kFile;

    static std::unique_ptr<const AudioDeviceLibrary> Load(const char* file, std::string& error);

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    // The one streamed voice (AudioDevice.h: long sounds).
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FadeInMusicPos) FadeInMusicPos = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
};

}  // namespace engine
