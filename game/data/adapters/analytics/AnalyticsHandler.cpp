/*
 * Forwards game events to the analytics client, building the names of events with parts through
 * JoinName. The level report goes through the overload with a value, so it follows the same
 * naming.
 */
#include "game/data/adapters/analytics/AnalyticsHandler.h"

#include <algorithm>

#include "platform/analytics/Analytics.h"

using platform::Analytics;

void AnalyticsHandler::Init() {
    Analytics::Current().Init();
}

void AnalyticsHandler::sendEvent(const std::string& key) {
    Analytics::Current().SendEvent(key);
}

void AnalyticsHandler::sendEvent(const std::string& key, const std::vector<std::string>& data) {
    Analytics::Current().SendEvent(JoinName(key, data));
}

void AnalyticsHandler::sendEvent(const std::string& key, float value,
                                 const std::vector<std::string>& data) {
    Analytics::Current().SendEvent(JoinName(key, data), value);
}

void AnalyticsHandler::Report_LevelEnd(const std::string& _event, int _level, float _Costtime,
                                       float _AllTimeTime) {
    const std::string level = "L" + std::to_string(_level);
    // An event carries one float, so the two durations go out as two events told apart by their
    // first part.
    sendEvent(_event, _Costtime, {"CostTime", level});
    sendEvent(_event, _AllTimeTime, {"AllTime", level});
}

std::string AnalyticsHandler::JoinName(const std::string& key,
                                       const std::vector<std::string>& data) {
    std::string name = key;
    // The smaller count bounds the loop for short and long lists alike: key "A" with parts "b", ""
    // and "c" gives "A:b::c".
    const std::size_t count = std::min(data.size(), kMaxParts);
    for (std::size_t i = 0; i < count; ++i) name += ":" + data[i];
    return name;
}
