#pragma once
// What a new player starts with: the first-enter stream gives it, and the content check asks
// that each of these names has its content.

#include "game/data/layout/ChargeDeploy.h"

struct NewPlayerGear {
    static constexpr const char* kWeapon = "deploy_weapon_steelgrain";
    static constexpr const char* kSkill = "deploy_enchan_thump2hits";
    static constexpr const char* kMachine = ChargeDeploySaveStruct::kDefaultMachine;
};
