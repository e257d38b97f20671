#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDeviceLibrary.h"
#include "engine/log/Debug.h"

namespace engine {

// A clip's samples in the device's format (decoded whole), its stream (a long clip, decoded as
// it is heard), each made when first needed; `failed` remembers a decode that failed, so that it
// is said once.
struct DecodedSamples {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    bool failed = false;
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

// The device's library, loaded once per process: by BeginOpen's worker thread or by the first
// Open, which waits for the worker. Only the game's thread calls Start and Wait.
class LibraryLoad {
public:
    ~LibraryLoad() {
        if (worker_.joinable()) worker_.join();
    }
    void Start() {
        if (started_) return;
        started_ = true;
        worker_ = std::thread([this] { LoadOnce(); });
    }
    const AudioDeviceLibrary* Wait() {
        if (worker_.joinable()) worker_.join();
        started_ = true;
        LoadOnce();
        return library_.get();
    }
    // Null until a load has succeeded; never unloaded after.
    const AudioDeviceLibrary* loaded() const { return library_.get(); }
    const std::string& error() const { return error_; }

private:
    void LoadOnce() {
        std::call_once(once_, [this] {
            library_ = AudioDeviceLibrary::Load(AudioDeviceLibrary::kFile, error_);
        });
    }

    std::once_flag once_;
    bool started_ = false;
    std::unique_ptr<const AudioDeviceLibrary> library_;
    std::string error_;
    std::thread worker_;
};

LibraryLoad& Library() {
    static LibraryLoad load;
    return load;
}

// Only called while a device is open, or for chunks made while one was: the library is loaded.
const AudioDeviceLibrary& Mix() {
    return *Library().loaded();
}

struct Device {
    bool open = false;
    bool pending = false;  // BeginOpen was called; the next Open or Play opens
    std::uint64_t generation = 0;
    std::uint64_t nextSerial = 1;
    int frameBytes = 4;
    int frequency = 44100;
    std::array<Channel, AudioDevice::kChannels> channels;
    // The streamed voice: the serial of its sound (0: none) and what it plays.
    std::uint64_t streamSerial = 0;
    Mix_Music* stream = nullptr;
};

Device& TheDevice() {
    static Device device;
    return device;
}

void FreeOwn(Channel& channel) {
    if (channel.own) Mix().FreeChunk(channel.own);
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

bool IsStream(const Voice& voice) {
    const Device& device = TheDevice();
    return device.open && voice.channel == AudioDevice::kStreamChannel &&
           voice.serial == device.streamSerial && voice.serial != 0;
}

bool StreamIsFree() {
    return TheDevice().streamSerial == 0 || !Mix().PlayingMusic();
}

// The clip's decoded samples of this device, made afresh after a reopening.
DecodedSamples& Decoded(DecodedSound& decoded) {
    Device& device = TheDevice();
    if (!decoded || decoded->deviceGeneration != device.generation) {
        decoded.reset(new DecodedSamples{.deviceGeneration = device.generation});
    }
    return *decoded;
}

// Made once by `make` from a reader of the clip's bytes, or of its file where it holds none
// (the reader is made's to close: `make` takes it over); null after the error line.
template <typename Made, typename Make>
Made* DecodeOnce(AudioClip& clip, DecodedSamples& decoded, Made*& made, Make make) {
    if (made || decoded.failed) return made;
    const std::string* bytes = clip.encoded();
    // "e": the programs the game starts do not inherit the stream's file.
    SDL_RWops* reader = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                              : SDL_RWFromFile(clip.file().c_str(), "rbe");
    made = reader ? make(reader) : nullptr;
    if (!made) {
        decoded.failed = true;
        Debug::LogError("Audio: cannot decode \"" + clip.resourcePath() + "\": " + Mix_GetError());
    }
    return made;
}

Mix_Chunk* Samples(AudioClip& clip, DecodedSound& decoded) {
    DecodedSamples& samples = Decoded(decoded);
    return DecodeOnce(clip, samples, samples.chunk,
                      [](SDL_RWops* reader) { return Mix().LoadWAV_RW(reader, 1); });
}

// The clip's stream reads its bytes, which live as long as the clip and its decoded samples, or
// its file.
Mix_Music* Stream(AudioClip& clip, DecodedSound& decoded) {
    DecodedSamples& samples = Decoded(decoded);
    return DecodeOnce(clip, samples, samples.stream,
                      [](SDL_RWops* reader) { return Mix().LoadMUS_RW(reader, 1); });
}

Voice PlayStreamed(AudioClip& clip, DecodedSound& decoded, double from, bool loop, float volume) {
    Mix_Music* stream = Stream(clip, decoded);
    const double length = clip.lengthAsDouble();
    from = std::max(from, 0.0);
    if (!stream || (from >= length && !loop)) return {};
    Mix().VolumeMusic(MixerVolume(volume));
    if (Mix().FadeInMusicPos(stream, loop ? -1 : 0, 0, loop ? std::fmod(from, length) : from) != 0)
        return {};
    Device& device = TheDevice();
    device.stream = stream;
    device.streamSerial = device.nextSerial++;
    return {AudioDevice::kStreamChannel, device.streamSerial};
}

// The chunk that plays `whole` from `offset` bytes on, owned by the channel; `whole` itself at 0.
Mix_Chunk* FromOffset(Mix_Chunk* whole, Uint32 offset, bool loop, Channel& channel) {
    if (offset == 0) return whole;
    if (!loop) {
        channel.own = Mix().QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        return channel.own;
    }
    channel.turned.assign(whole->abuf + offset, whole->abuf + whole->alen);
    channel.turned.insert(channel.turned.end(), whole->abuf, whole->abuf + offset);
    channel.own = Mix().QuickLoad_RAW(channel.turned.data(), whole->alen);
    return channel.own;
}

}  // namespace

void DecodedSamplesFree::operator()(DecodedSamples* samples) const {
    if (Mix_Music* stream = samples->stream) {
        Device& device = TheDevice();
        if (device.stream == stream) {
            device.stream = nullptr;
            device.streamSerial = 0;
        }
        Mix().FreeMusic(stream);  // halts it, if it is heard
    }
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
            Mix().HaltChannel(index);
            FreeOwn(channel);
            channel.serial = 0;
        }
        Mix().FreeChunk(chunk);
    }
    delete samples;
}

void AudioDevice::BeginOpen() {
    Device& device = TheDevice();
    if (device.open) return;
    device.pending = true;
    Library().Start();
}

bool AudioDevice::Open() {
    Device& device = TheDevice();
    device.pending = false;
    if (device.open) return true;
    const AudioDeviceLibrary* mixer = Library().Wait();
    if (!mixer) {
        Debug::LogWarning("Audio: no sound device (" + Library().error() + "); sound is silent");
        return false;
    }
    mixer->Init(MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() +
                          "); sound is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Mix().Quit();
        return false;
    }
    Mix().AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix().QuerySpec(&frequency, &format, &channels);
    device.frequency = frequency;
    device.frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    device.open = true;
    ++device.generation;
    return true;
}

void AudioDevice::Close() {
    Device& device = TheDevice();
    device.pending = false;
    if (!device.open) return;
    Mix().HaltChannel(-1);
    for (Channel& channel : device.channels) {
        FreeOwn(channel);
        channel.serial = 0;
    }
    Mix().HaltMusic();
    device.stream = nullptr;
    device.streamSerial = 0;
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
}

bool AudioDevice::isOpen() {
    return TheDevice().open;
}

Voice AudioDevice::Play(AudioClip& clip, double from, bool loop, float volume) {
    Device& device = TheDevice();
    if (device.pending) Open();
    if (!device.open) return {};
    if (clip.lengthAsDouble() > kStreamedSeconds && StreamIsFree()) {
        return PlayStreamed(clip, clip.decoded_, from, loop, volume);
    }
    Mix_Chunk* whole = Samples(clip, clip.decoded_);
    if (!whole) return {};
    int free = -1;
    for (int index = 0; index < kChannels && free < 0; ++index) {
        if (!Mix().Playing(index)) free = index;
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
    Mix().Volume(free, MixerVolume(volume));
    if (Mix().PlayChannel(free, chunk, loop ? -1 : 0) < 0) {
        FreeOwn(channel);
        return {};
    }
    channel.serial = device.nextSerial++;
    return {free, channel.serial};
}

void AudioDevice::Stop(Voice& voice) {
    if (IsStream(voice)) {
        Mix().HaltMusic();
        TheDevice().stream = nullptr;
        TheDevice().streamSerial = 0;
    } else if (Channel* channel = Find(voice)) {
        Mix().HaltChannel(voice.channel);
        FreeOwn(*channel);
        channel->serial = 0;
    }
    voice = {};
}

void AudioDevice::Pause(const Voice& voice) {
    if (IsStream(voice)) {
        Mix().PauseMusic();
    } else if (Find(voice)) {
        Mix().Pause(voice.channel);
    }
}

void AudioDevice::Resume(const Voice& voice) {
    if (IsStream(voice)) {
        Mix().ResumeMusic();
    } else if (Find(voice)) {
        Mix().Resume(voice.channel);
    }
}

void AudioDevice::SetVolume(const Voice& voice, float volume) {
    if (IsStream(voice)) {
        Mix().VolumeMusic(MixerVolume(volume));
    } else if (Find(voice)) {
        Mix().Volume(voice.channel, MixerVolume(volume));
    }
}

bool AudioDevice::IsBusy(const Voice& voice) {
    if (IsStream(voice)) return Mix().PlayingMusic() != 0;
    return Find(voice) && Mix().Playing(voice.channel);
}

}  // namespace engine
