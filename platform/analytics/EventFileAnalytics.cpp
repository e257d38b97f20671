/*
 * Both SendEvent forms meet in Append, which builds one JSON line as text and then opens, appends
 * to and flushes the file for that single event. No stream stays open between events, so a failed
 * write does not affect the next one.
 */
#include "platform/analytics/EventFileAnalytics.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberText.h"

namespace platform {
namespace {

// The format gives 19 characters for a four-digit year, so the 32-byte buffer has room to spare.
std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

EventFileAnalytics::EventFileAnalytics(std::filesystem::path folder, WallClock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
    // Calling an empty std::function throws, so a missing clock is replaced here and Append can
    // call it unchecked.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

void EventFileAnalytics::SendEvent(const std::string& name) {
    Append(name, nullptr);
}

void EventFileAnalytics::SendEvent(const std::string& name, float value) {
    // JSON has no notation for NaN or infinity, hence null.
    const std::string text = std::isfinite(value) ? engine::NumberText::Format(value) : "null";
    Append(name, &text);
}

// valueText is ready-made JSON, inserted without quotes or escaping; a null pointer leaves the
// "value" member out. For example, the text 41.5 adds ,"value":41.5 between name and time.
void EventFileAnalytics::Append(const std::string& name, const std::string* valueText) {
    // nlohmann escapes the name; a name that is not UTF-8 has its bad bytes replaced.
    std::string line = "{\"name\":" + nlohmann::json(name).dump(
                                          -1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (valueText) line += ",\"value\":" + *valueText;
    line += ",\"time\":\"" + LocalTimeText(clock_()) + "\"}\n";

    const std::filesystem::path folder =
        folder_.empty() ? std::filesystem::path(engine::Application::persistentDataPath())
                        : folder_;
    const std::filesystem::path file = folder / kFileName;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) {
        out << line;
        out.flush();
    }
    // Covers a failed open as well as a failed write or flush, since each leaves the stream in a
    // failed state.
    if (!out) {
        engine::Debug::LogError("Analytics: cannot write \"" + file.string() +
                                "\": " + std::strerror(errno));
    }
}

}  // namespace platform
