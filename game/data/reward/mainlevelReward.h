#pragma once
// A row of the level reward table ("Config_Json/mainlevelReward"): what reaching level `id` of
// `section` unlocks and gives.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

struct mainlevelReward {
    int id = 0;                              // level within the section
    int section = 0;                         // from 1
    std::vector<std::string> unlockenchant;  // skill definition names
    std::vector<std::string> weaponunlock;   // weapon definition names
    std::string formationunlock;             // "" or "<machine>,<machine level>"
    std::string weaponget;                   // "" or "<weapon>,<quality>,<level>,<intensify>"
    int money = 0;
};
BOOST_DESCRIBE_STRUCT(mainlevelReward, (),
                      (id, section, unlockenchant, weaponunlock, formationunlock, weaponget, money))
