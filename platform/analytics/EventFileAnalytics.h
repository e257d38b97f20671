#pragma once
// Analytics kept on the player's machine: each event is one JSON line appended to
// "analytics.jsonl" in the data folder (Application::persistentDataPath), flushed before
// SendEvent returns:
//
//   {"name":"C_LevelEnd:CostTime:L3","value":41.5,"time":"2024-05-01 12:00:00"}
//   {"name":"Started","time":"2024-05-01 12:00:01"}
//
// "value" appears only for events sent with one, as the float's shortest general text (7
// significant digits; NaN and infinities as null); "time" is the local wall-clock time of the
// send. A line that cannot be written is one error line ("Analytics: cannot write
// \"<file>\": <reason>") and the event is dropped; the game goes on. Init notes nothing: the
// file is opened for each event.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/analytics/Analytics.h"

namespace platform {

class EventFileAnalytics final : public Analytics {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // An empty folder means the data folder at each send; tests give a folder and a clock.
    explicit EventFileAnalytics(std::filesystem::path folder = {}, WallClock clock = {});

    void Init() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, float value) override;

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    void Append(const std::string& name, const std::string* valueText);

    std::filesystem::path folder_;
    WallClock clock_;
};

}  // namespace platform
