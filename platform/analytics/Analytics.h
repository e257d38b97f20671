#pragma once
// An analytics client: custom events, by name, with or without a numeric value.
//
//   platform::Analytics::Current().Init();
//   platform::Analytics::Current().SendEvent("C_LevelEnd:CostTime:L3", 41.5f);
//
// Current() is the installed client: the events file of the data folder (EventFileAnalytics.h),
// made on first use, or what a test installed (RecordingAnalytics.h). Install(nullptr) goes back
// to the file. Delivery failures are the client's own business: a caller never hears of them.
// Main thread only.

#include <memory>
#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, float value) = 0;

    static Analytics& Current();
    static void Install(std::unique_ptr<Analytics> analytics);
};

}  // namespace platform
