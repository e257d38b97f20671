#pragma once
// A stand-in audio-event system for tests: plays nothing and writes every call into a journal,
// one line each, in call order:
//   "create <path>", "start <path>", "stop fade <path>", "stop now <path>", "pause <path>",
//   "resume <path>", "volume <path> <value>", "release <path>", "drop <path>" (an instance
//   destroyed without release)
// Lengths and starting volumes are set per path (unset: kUnknownEventMilliseconds and 1).
// Volume reads are not journalled. The journal outlives the instances.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioEvents.h"

namespace platform {

class RecordingAudioEvents final : public AudioEvents {
public:
    struct Journal {
        std::vector<std::string> lines;
    };

    std::unique_ptr<EventInstance> CreateInstance(const std::string& path) override;

    void SetLength(const std::string& path, int milliseconds) { lengths_[path] = milliseconds; }
    void SetVolume(const std::string& path, float volume) { volumes_[path] = volume; }

    const std::vector<std::string>& journal() const { return journal_->lines; }
    void ClearJournal() { journal_->lines.clear(); }
    // The journal, shared, for reading after this system is replaced.
    std::shared_ptr<const Journal> sharedJournal() const { return journal_; }

private:
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::unordered_map<std::string, int> lengths_;
    std::unordered_map<std::string, float> volumes_;
};

}  // namespace platform
