/*
 * Fills the table of function pointers through which the audio device calls SDL_mixer, by giving
 * LoadTable a callback that pairs each pointer with the library's exported name.
 */
#include "engine/audio/AudioDeviceLibrary.h"

#include "engine/core/LoadedLibrary.h"

namespace engine {

const char* const AudioDeviceLibrary::kFile = CF_MIXER_LIBRARY_FILE;

// Runs on BeginOpen's worker thread or on the thread that calls Open, so nothing here may depend
// on being on the game's thread.
std::unique_ptr<const AudioDeviceLibrary> AudioDeviceLibrary::Load(const char* file,
                                                                   std::string& error) {
    return LoadedLibrary::LoadTable<AudioDeviceLibrary>(
        file, error, [](auto& library, auto& table) {
            // A pointer added to the table needs its own line here: without one it stays null, and
            // the device calls through the table with no null test. Its type comes from the
            // SDL_mixer header, but the name is plain text that the compiler cannot check against
            // it.
            library.Take(table.Init, "Mix_Init");
            library.Take(table.Quit, "Mix_Quit");
            library.Take(table.OpenAudio, "Mix_OpenAudio");
            library.Take(table.CloseAudio, "Mix_CloseAudio");
            library.Take(table.AllocateChannels, "Mix_AllocateChannels");
            library.Take(table.QuerySpec, "Mix_QuerySpec");
            library.Take(table.LoadWAV_RW, "Mix_LoadWAV_RW");
            library.Take(table.QuickLoad_RAW, "Mix_QuickLoad_RAW");
            library.Take(table.FreeChunk, "Mix_FreeChunk");
            library.Take(table.PlayChannel, "Mix_PlayChannel");
            library.Take(table.HaltChannel, "Mix_HaltChannel");
            library.Take(table.Playing, "Mix_Playing");
            library.Take(table.Volume, "Mix_Volume");
            library.Take(table.Pause, "Mix_Pause");
            library.Take(table.Resume, "Mix_Resume");
            library.Take(table.LoadMUS_RW, "Mix_LoadMUS_RW");
            library.Take(table.FreeMusic, "Mix_FreeMusic");
            library.Take(table.FadeInMusicPos, "Mix_FadeInMusicPos");
            library.Take(table.HaltMusic, "Mix_HaltMusic");
            library.Take(table.PlayingMusic, "Mix_PlayingMusic");
            library.Take(table.VolumeMusic, "Mix_VolumeMusic");
            library.Take(table.PauseMusic, "Mix_PauseMusic");
            library.Take(table.ResumeMusic, "Mix_ResumeMusic");
        });
}

}  // namespace engine
