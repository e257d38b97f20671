#pragma once
// The sound bank: which clip each event path plays, whether it loops, its volume and how long a
// stop with fade-out takes. One JSON text asset under the resource root, by default
// "Sounds/SoundBank" (assets/Sounds/SoundBank.json):
//
//   {"events": {
//     "event:/UI/UI_Click_Normal": {"clip": "Sounds/UI/UI_Click_Normal"},
//     "event:/Music/Music_Background": {"clip": "Sounds/Music/Music_Background",
//                                       "loop": true, "volume": 0.6, "fadeOut": 1.0}}}
//
// "clip" is an AudioClip's resource path (required); "loop" defaults to false, "volume" (0 to 1)
// to 1, "fadeOut" (seconds of real time, at least 0) to 0. An entry that breaks a rule is left
// out with one error line: "SoundBank: \"<event>\" in \"<file>\": <reason>"; a bank that cannot
// be read is one error line and holds nothing. The clips are loaded when an event is first made.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct SoundBankEvent {
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    float fadeOut = 0.0f;  // seconds
};

class SoundBank {
public:
    static constexpr const char* kDefaultPath = "Sounds/SoundBank";

    // The bank at that resource path; an empty bank after the error line.
    static SoundBank Load(const std::string& resourcePath);
    // The same from a JSON text; `shownName` names it in error lines.
    static SoundBank Parse(const std::string& text, const std::string& shownName);

    const SoundBankEvent* Find(const std::string& path) const;
    // Every event path, sorted.
    std::vector<std::string> Paths() const;

private:
    std::unordered_map<std::string, SoundBankEvent> events_;
};

}  // namespace platform
