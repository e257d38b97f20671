#pragma once
// The room a level shows behind its board: "Room" + mMapIndex + "_" + mSubIndex below
// Prefab/Room/. Here, beside the asset lookup, so that the content check can name every room
// the fight will load.

#include <string>

struct StageRoomIndex {
    int mMapIndex = 1;  // 1 to 5
    int mSubIndex = 1;  // 1 to 3

    static StageRoomIndex OfLevel(int _level);
    // The template name of a room, each index capped at its largest (5 and 3).
    static std::string RoomName(int mapIndex, int subIndex);
    friend bool operator==(StageRoomIndex, StageRoomIndex) = default;
};
