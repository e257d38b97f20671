#include "engine/audio/AudioDeviceLibrary.h"

#include <dlfcn.h>

namespace engine {

const char* const AudioDeviceLibrary::kFile = CF_MIXER_LIBRARY_FILE;

std::unique_ptr<const AudioDeviceLibrary> AudioDeviceLibrary::Load(const char* file,
                                                                   std::string& error) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : std::string(file) + ": cannot be loaded";
        return nullptr;
    }
    auto library = std::make_unique<AudioDeviceLibrary>();
    bool complete = true;
    const auto resolve = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && complete) {
            error = std::string(file) + " has no " + name;
            complete = false;
        }
    };
    resolve(library->Init, "Mix_Init");
    resolve(library->Quit, "Mix_Quit");
    resolve(library->OpenAudio, "Mix_OpenAudio");
    resolve(library->CloseAudio, "Mix_CloseAudio");
    resolve(library->AllocateChannels, "Mix_AllocateChannels");
    resolve(library->QuerySpec, "Mix_QuerySpec");
    resolve(library->LoadWAV_RW, "Mix_LoadWAV_RW");
    resolve(library->QuickLoad_RAW, "Mix_QuickLoad_RAW");
    resolve(library->FreeChunk, "Mix_FreeChunk");
    resolve(library->PlayChannel, "Mix_PlayChannel");
    resolve(library->HaltChannel, "Mix_HaltChannel");
    resolve(library->Playing, "Mix_Playing");
    resolve(library->Volume, "Mix_Volume");
    resolve(library->Pause, "Mix_Pause");
    resolve(library->Resume, "Mix_Resume");
    resolve(library->LoadMUS_RW, "Mix_LoadMUS_RW");
    resolve(library->FreeMusic, "Mix_FreeMusic");
    resolve(library->FadeInMusicPos, "Mix_FadeInMusicPos");
    resolve(library->HaltMusic, "Mix_HaltMusic");
    resolve(library->PlayingMusic, "Mix_PlayingMusic");
    resolve(library->VolumeMusic, "Mix_VolumeMusic");
    resolve(library->PauseMusic, "Mix_PauseMusic");
    resolve(library->ResumeMusic, "Mix_ResumeMusic");
    if (!complete) {
        dlclose(handle);  // none of its functions has been called
        return nullptr;
    }
    return library;
}

}  // namespace engine
