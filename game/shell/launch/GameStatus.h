#pragma once
// What a run without a window tells the player now and then (app/GameRun.cpp prints it after
// the frame and the seconds): the level being fought, the money, the boards won since the fight
// started and the number of items in the bag:
//   level 1-2, money 1350, 14 boards won, bag 9
// Empty while the game's fight is not running (another scene, the first frame, a stopped game),
// so that asking never loads the save itself.

#include <string>

struct GameStatus {
    static std::string Line();
};
