/*
 * Maps level numbers onto fifteen rooms, repeating after level 15.
 */
#include "game/data/resource/StageRoomIndex.h"

#include <algorithm>

StageRoomIndex StageRoomIndex::OfLevel(int _level) {
    const int a = std::max(_level - 1, 0);
    // Level 17 gives a = 16, so map 1, sub 2.
    return {(a / 3) % 5 + 1, a % 3 + 1};
}

std::string StageRoomIndex::RoomName(int mapIndex, int subIndex) {
    return "Room" + std::to_string(std::min(mapIndex, 5)) + "_" +
           std::to_string(std::min(subIndex, 3));
}
