#pragma once
// A level's reward as the map page shows it, filled by the level rewards: what reaching the
// level unlocks (skills, weapons, machines with their levels), the weapon it gives and its
// money. Plain data; the map page of the screens reads it, the level rewards of this layer write
// it, so it sits here (game/README.md). Every list starts empty.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

struct LevelRewardPage {
    int fsection = 0;
    int flevel = 0;
    std::vector<std::string> unlockenchant;  // skill definition names
    std::vector<std::string> weaponunlock;   // weapon definition names
    std::vector<std::string> formation;      // machine names
    std::vector<int> formationlevel;         // the level of each machine, same index
    std::string weaponGet;
    int moneys = 0;
};
BOOST_DESCRIBE_STRUCT(LevelRewardPage, (),
                      (fsection, flevel, unlockenchant, weaponunlock, formation, formationlevel,
                       weaponGet, moneys))
