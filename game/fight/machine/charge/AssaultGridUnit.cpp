/*
 * Keeps the list of trays charging through one skill cell, each listed at most once; taking out a
 * tray that is not listed changes nothing.
 */
#include "game/fight/machine/charge/AssaultGridUnit.h"

#include <algorithm>

bool AssaultGridUnit::Enter(AssaultChargeTray* tray) {
    if (std::find(mAssaultList.begin(), mAssaultList.end(), tray) != mAssaultList.end()) {
        return false;
    }
    mAssaultList.push_back(tray);
    return true;
}

void AssaultGridUnit::Exit(AssaultChargeTray* tray) {
    mAssaultList.erase(std::remove(mAssaultList.begin(), mAssaultList.end(), tray),
                       mAssaultList.end());
}
