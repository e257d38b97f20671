#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

namespace engine {

// A clip's samples in the device's format, or the memory of a failed decode (chunk null).
struct DecodedSamples {
    Mix_Chunk* chunk = nullptr;
    std::uint64_t deviceGeneration = 0;
};

namespace {

// What a voice plays when it does not start at the clip's beginning: a view into the clip's
// samples, or for a loop a copy turned round so that it wraps to the clip's start.
struct Channel {
    std::uint64_t serial = 0;
    Mix_Chunk* own = nullptr;
    std::vector<Uint8> turned;
};

struct Device {
    bool open = false;
    std::uint64_t generation = 0;
    std::uint64_t nextSerial = 1;
    int frameBytes = 4;
    int frequency = 44100;
    std::array<Channel, AudioDevice::kChannels> channels;
};

Device& TheDevice() {
    static Device device;
    return device;
}

void FreeOwn(Channel& channel) {
    if (channel.own) Mix_FreeChunk(channel.own);
    channel.own = nullptr;
    channel.turned.clear();
}

Channel* Find(const Voice& voice) {
    Device& device = TheDevice();
    if (!device.open || voice.channel < 0 || voice.channel >= AudioDevice::kChannels) {
        return nullptr;
    }
    Channel& channel = device.channels[static_cast<std::size_t>(voice.channel)];
    return channel.serial == voice.serial ? &channel : nullptr;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* Samples(AudioClip& clip, DecodedSound& decoded) {
    Device& device = TheDevice();
    if (decoded && decoded->deviceGeneration == device.generation) return decoded->chunk;
    decoded.reset(new DecodedSamples{nullptr, device.generation});
    const std::string& bytes = clip.encoded();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    decoded->chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!decoded->chunk) {
        Debug::LogError("Audio: cannot decode \"" + clip.resourcePath() + "\": " + Mix_GetError());
    }
    return decoded->chunk;
}

// The chunk that plays `whole` from `offset` bytes on, owned by the channel; `whole` itself at 0.
Mix_Chunk* FromOffset(Mix_Chunk* whole, Uint32 offset, bool loop, Channel& channel) {
    if (offset == 0) return whole;
    if (!loop) {
        channel.own = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        return channel.own;
    }
    channel.turned.assign(whole->abuf + offset, whole->abuf + whole->alen);
    channel.turned.insert(channel.turned.end(), whole->abuf, whole->abuf + offset);
    channel.own = Mix_QuickLoad_RAW(channel.turned.data(), whole->alen);
    return channel.own;
}

}  // namespace

void DecodedSamplesFree::operator()(DecodedSamples* samples) const {
    if (Mix_Chunk* chunk = samples->chunk) {
        // A voice that plays a view into these samples goes silent first (freeing the chunk
        // halts only the voices that play it whole).
        Device& device = TheDevice();
        for (int index = 0; device.open && index < AudioDevice::kChannels; ++index) {
            Channel& channel = device.channels[static_cast<std::size_t>(index)];
            const bool view = channel.own && channel.turned.empty() &&
                              channel.own->abuf >= chunk->abuf &&
                              channel.own->abuf < chunk->abuf + chunk->alen;
            if (!view) continue;
            Mix_HaltChannel(index);
            FreeOwn(channel);
            channel.serial = 0;
        }
        Mix_FreeChunk(chunk);
    }
    delete samples;
}

bool AudioDevice::Open() {
    Device& device = TheDevice();
    if (device.open) return true;
    Mix_Init(MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() +
                          "); sound is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    device.frequency = frequency;
    device.frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    device.open = true;
    ++device.generation;
    return true;
}

void AudioDevice::Close() {
    Device& device = TheDevice();
    if (!device.open) return;
    Mix_HaltChannel(-1);
    for (Channel& channel : device.channels) {
        FreeOwn(channel);
        channel.serial = 0;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
}

bool AudioDevice::isOpen() {
    return TheDevice().open;
}

Voice AudioDevice::Play(AudioClip& clip, double from, bool loop, float volume) {
    Device& device = TheDevice();
    if (!device.open) return {};
    Mix_Chunk* whole = Samples(clip, clip.decoded_);
    if (!whole) return {};
    int free = -1;
    for (int index = 0; index < kChannels && free < 0; ++index) {
        if (!Mix_Playing(index)) free = index;
    }
    if (free < 0) {
        Debug::LogWarning("Audio: all " + std::to_string(kChannels) + " channels are busy; \"" +
                          clip.resourcePath() + "\" is silent");
        return {};
    }
    Channel& channel = device.channels[static_cast<std::size_t>(free)];
    FreeOwn(channel);
    const double frames = std::floor(std::max(from, 0.0) * device.frequency);
    const Uint32 offset =
        std::min(static_cast<Uint32>(frames) * static_cast<Uint32>(device.frameBytes), whole->alen);
    if (offset >= whole->alen && !loop) return {};
    Mix_Chunk* chunk = FromOffset(whole, offset % whole->alen, loop, channel);
    if (!chunk) return {};
    Mix_Volume(free, MixerVolume(volume));
    if (Mix_PlayChannel(free, chunk, loop ? -1 : 0) < 0) {
        FreeOwn(channel);
        return {};
    }
    channel.serial = device.nextSerial++;
    return {free, channel.serial};
}

void AudioDevice::Stop(Voice& voice) {
    if (Channel* channel = Find(voice)) {
        Mix_HaltChannel(voice.channel);
        FreeOwn(*channel);
        channel->serial = 0;
    }
    voice = {};
}

void AudioDevice::Pause(const Voice& voice) {
    if (Find(voice)) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(const Voice& voice) {
    if (Find(voice)) Mix_Resume(voice.channel);
}

void AudioDevice::SetVolume(const Voice& voice, float volume) {
    if (Find(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

bool AudioDevice::IsBusy(const Voice& voice) {
    return Find(voice) && Mix_Playing(voice.channel);
}

}  // namespace engine
