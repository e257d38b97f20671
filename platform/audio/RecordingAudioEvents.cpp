/*
 * Makes event instances that play nothing and write each command as a line of text to a journal
 * shared by all instances of one system. CreateInstance looks up the length and volume a path
 * should report, and the instance then carries its own copies. Queries such as LengthMilliseconds
 * leave no line.
 */
#include "platform/audio/RecordingAudioEvents.h"

#include "engine/text/NumberText.h"

namespace platform {
namespace {

class RecordedInstance final : public EventInstance {
public:
    RecordedInstance(std::string path, int length, float volume,
                     std::shared_ptr<RecordingAudioEvents::Journal> journal)
        : path_(std::move(path)), length_(length), volume_(volume), journal_(std::move(journal)) {
        Write("create");
    }
    ~RecordedInstance() override {
        // Marks an instance destroyed without Release; after a Release the journal gets no second
        // closing line.
        if (!released_) Write("drop");
    }

    const std::string& path() const override { return path_; }
    void Start() override { Write("start"); }
    void Stop(StopMode mode) override {
        Write(mode == StopMode::AllowFadeOut ? "stop fade" : "stop now");
    }
    void SetPaused(bool paused) override {
        paused_ = paused;
        Write(paused ? "pause" : "resume");
    }
    bool paused() const override { return paused_; }
    void GetVolume(float& volume, float& finalVolume) const override {
        volume = volume_;
        finalVolume = volume_;
    }
    // The one line with a value after the path: 0.5 on "event:/A" gives "volume event:/A 0.5".
    void SetVolume(float volume) override {
        volume_ = volume;
        journal_->lines.push_back("volume " + path_ + " " + engine::NumberText::Format(volume));
    }
    int LengthMilliseconds() const override { return length_; }
    void Release() override {
        // Only silences the destructor's "drop"; later calls on the instance are still journalled.
        released_ = true;
        Write("release");
    }

private:
    void Write(const std::string& what) { journal_->lines.push_back(what + " " + path_); }

    std::string path_;
    int length_;
    float volume_;
    bool paused_ = false;
    bool released_ = false;
    // Shared ownership, so an instance that outlives the system that made it can still write its
    // last line.
    std::shared_ptr<RecordingAudioEvents::Journal> journal_;
};

}  // namespace

// The two lookups are independent: a path with a known length but no volume gets that length and a
// volume of 1.
std::unique_ptr<EventInstance> RecordingAudioEvents::CreateInstance(const std::string& path) {
    const auto length = lengths_.find(path);
    const auto volume = volumes_.find(path);
    return std::make_unique<RecordedInstance>(
        path, length == lengths_.end() ? kUnknownEventMilliseconds : length->second,
        volume == volumes_.end() ? 1.0f : volume->second, journal_);
}

}  // namespace platform
