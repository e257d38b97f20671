/*
 * Counts Init calls and copies events into a list that a test can compare with the events it
 * expects. The two are kept apart, so the order of an Init relative to the events is not recorded.
 */
#pragma once
// A stand-in analytics client for tests: keeps every call, in order.

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace platform {

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        // Empty when the event was sent without a value, which keeps it distinct from a value of
        // 0.
        std::optional<float> value;
        // Floats are compared exactly, and an event holding NaN does not equal even itself.
        bool operator==(const Event&) const = default;
    };

    void Init() override { ++inits_; }
    void SendEvent(const std::string& name) override { events_.push_back({name, std::nullopt}); }
    void SendEvent(const std::string& name, float value) override {
        events_.push_back({name, value});
    }

    int inits() const { return inits_; }
    const std::vector<Event>& events() const { return events_; }

private:
    int inits_ = 0;
    std::vector<Event> events_;
};

}  // namespace platform
