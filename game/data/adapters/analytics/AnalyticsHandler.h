#pragma once
// The game's contact with the analytics client (platform/analytics/Analytics.h): static
// operations that start the client and send custom events named by a key and up to four parts
// joined with ":".
//
//   AnalyticsHandler::Report_LevelEnd("C_LevelEnd", 3, 41.5f, 3600.0f);
//   // "C_LevelEnd:CostTime:L3" with 41.5, then "C_LevelEnd:AllTime:L3" with 3600
//
// Naming: the key, then ":" and each of the first four parts in order (an empty part adds its
// ":" and nothing after it; further parts are dropped); no parts give the key alone. Nothing is
// checked or reported: delivery is the client's.

#include <string>
#include <vector>

struct AnalyticsHandler {
    static constexpr std::size_t kMaxParts = 4;

    static void Init();
    static void sendEvent(const std::string& key);
    static void sendEvent(const std::string& key, const std::vector<std::string>& data);
    static void sendEvent(const std::string& key, float value,
                          const std::vector<std::string>& data);
    // `_level`: the completed level's number within its section, unchecked ("L-1" for -1);
    // `_Costtime` the run's seconds on it, `_AllTimeTime` the player's total seconds of play.
    static void Report_LevelEnd(const std::string& _event, int _level, float _Costtime,
                                float _AllTimeTime);

    // The event name of a key and its parts.
    static std::string JoinName(const std::string& key, const std::vector<std::string>& data);
};
