#include "engine/audio/AudioDeviceLibrary.h"

#include "engine/core/LoadedLibrary.h"

namespace engine {

const char* const AudioDeviceLibrary::kFile = CF_MIXER_LIBRARY_FILE;

std::unique_ptr<const AudioDeviceLibrary> AudioDeviceLibrary::Load(const char* file,
                                                                   std::string& error) {
    LoadedLibrary loaded(file, error);
    if (!loaded) return nullptr;
    auto library = std::make_unique<AudioDeviceLibrary>();
    loaded.Take(library->Init, "Mix_Init");
    loaded.Take(library->Quit, "Mix_Quit");
    loaded.Take(library->OpenAudio, "Mix_OpenAudio");
    loaded.Take(library->CloseAudio, "Mix_CloseAudio");
    loaded.Take(library->AllocateChannels, "Mix_AllocateChannels");
    loaded.Take(library->QuerySpec, "Mix_QuerySpec");
    loaded.Take(library->LoadWAV_RW, "Mix_LoadWAV_RW");
    loaded.Take(library->QuickLoad_RAW, "Mix_QuickLoad_RAW");
    loaded.Take(library->FreeChunk, "Mix_FreeChunk");
    loaded.Take(library->PlayChannel, "Mix_PlayChannel");
    loaded.Take(library->HaltChannel, "Mix_HaltChannel");
    loaded.Take(library->Playing, "Mix_Playing");
    loaded.Take(library->Volume, "Mix_Volume");
    loaded.Take(library->Pause, "Mix_Pause");
    loaded.Take(library->Resume, "Mix_Resume");
    loaded.Take(library->LoadMUS_RW, "Mix_LoadMUS_RW");
    loaded.Take(library->FreeMusic, "Mix_FreeMusic");
    loaded.Take(library->FadeInMusicPos, "Mix_FadeInMusicPos");
    loaded.Take(library->HaltMusic, "Mix_HaltMusic");
    loaded.Take(library->PlayingMusic, "Mix_PlayingMusic");
    loaded.Take(library->VolumeMusic, "Mix_VolumeMusic");
    loaded.Take(library->PauseMusic, "Mix_PauseMusic");
    loaded.Take(library->ResumeMusic, "Mix_ResumeMusic");
    if (!loaded.Keep()) return nullptr;
    return library;
}

}  // namespace engine
