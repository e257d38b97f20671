/*
 * Turns a JSON text into a lookup table from event path to playback settings. Load fetches the
 * text through Resources and hands it to Parse, which checks the outer shape first and then gives
 * each entry to ReadEvent. A bad entry costs one error line while its neighbours are kept; a bad
 * outer shape yields an empty bank. Find and Paths read the finished table.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The entry, or nullopt with the reason in `failure`.
std::optional<SoundBankEvent> ReadEvent(const Json& entry, std::string& failure) {
    if (!entry.is_object()) {
        failure = "an event is an object";
        return std::nullopt;
    }
    SoundBankEvent event;
    const auto clip = entry.find("clip");
    // The type test comes before get, which throws on a value that is not a string.
    if (clip == entry.end() || !clip->is_string() || clip->get<std::string>().empty()) {
        failure = "\"clip\" must name a clip";
        return std::nullopt;
    }
    event.clip = clip->get<std::string>();
    if (const auto loop = entry.find("loop"); loop != entry.end()) {
        if (!loop->is_boolean()) {
            failure = "\"loop\" must be true or false";
            return std::nullopt;
        }
        event.loop = loop->get<bool>();
    }
    if (const auto volume = entry.find("volume"); volume != entry.end()) {
        // A value that is not a number becomes -1, so the range check below rejects it with the
        // same message: 0.6 passes, "0.6" in quotes does not.
        const double value = volume->is_number() ? volume->get<double>() : -1.0;
        if (!(value >= 0.0 && value <= 1.0)) {
            failure = "\"volume\" must be a number from 0 to 1";
            return std::nullopt;
        }
        event.volume = static_cast<float>(value);
    }
    if (const auto fade = entry.find("fadeOut"); fade != entry.end()) {
        const double value = fade->is_number() ? fade->get<double>() : -1.0;
        if (!(value >= 0.0 && value <= 60.0)) {
            failure = "\"fadeOut\" must be seconds from 0 to 60";
            return std::nullopt;
        }
        event.fadeOut = static_cast<float>(value);
    }
    return event;
}

}  // namespace

SoundBank SoundBank::Load(const std::string& resourcePath) {
    const auto* text = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!text) {
        engine::Debug::LogError("SoundBank: no sound bank at \"" + resourcePath + "\"");
        return {};
    }
    return Parse(text->text(), resourcePath);
}

SoundBank SoundBank::Parse(const std::string& text, const std::string& shownName) {
    SoundBank bank;
    // With exceptions off, malformed text comes back as a discarded value, which the check below
    // reports.
    const Json root = Json::parse(text, nullptr, false);
    const auto events = root.is_object() ? root.find("events") : root.end();
    // The order matters: events is dereferenced last, once it is known not to be the end iterator.
    if (root.is_discarded() || !root.is_object() || events == root.end() || !events->is_object()) {
        engine::Debug::LogError("SoundBank: \"" + shownName +
                                "\" is not a sound bank (an object with an \"events\" object)");
        return bank;
    }
    for (const auto& [path, entry] : events->items()) {
        std::string failure;
        if (auto event = ReadEvent(entry, failure)) {
            bank.events_.emplace(path, std::move(*event));
        } else {
            engine::Debug::LogError("SoundBank: \"" + path + "\" in \"" + shownName +
                                    "\": " + failure);
        }
    }
    return bank;
}

// The pointer leads into the bank's own map, so it must not outlive the bank; null means no such
// event.
const SoundBankEvent* SoundBank::Find(const std::string& path) const {
    const auto found = events_.find(path);
    return found == events_.end() ? nullptr : &found->second;
}

std::vector<std::string> SoundBank::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, event] : events_) paths.push_back(path);
    // The map has no fixed order; sorting makes the list repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace platform
