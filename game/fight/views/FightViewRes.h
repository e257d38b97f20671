#pragma once
// The fight's typed lookups of its view templates: the data layer loads the templates by path
// (GameTool_Resource), the fight takes its own component from the template's root.
//
//   FlyHurtText* number = Object::Instantiate(FightViewRes::GetFlyHurtText());
//
//   lookup                 template (GameTool_Resource)          component of the root
//   GetFlyHurtText()       GetFlyHurtText()                      FlyHurtText
//   GetEmyHeartHpBar()     GetEmyHeartHpBar()                    EmyHeartHp
//   GetEmyHpBar()          GetEmyHpBar()                         EmyHpBar
//   GetGrundLoot(state)    GetGrundLoot(state)                   GroundLoot
//   GetStageRoom(name)     GetStageRoom(name)                    StageRoom
// A missing template gives the data layer's line (or none, as its table says) and null; a
// template without the component gives "FightViewRes: \"<template>\" has no <type>" and null.
// The components are the loaded templates' own: copy them with Instantiate, never change them.

#include <string>

#include "game/fight/views/EmyHeartHp.h"
#include "game/fight/views/EmyHpBar.h"
#include "game/fight/views/FlyHurtText.h"
#include "game/fight/views/loot/GroundLoot.h"
#include "game/fight/views/room/StageRoom.h"

struct FightViewRes {
    static FlyHurtText* GetFlyHurtText();
    static EmyHeartHp* GetEmyHeartHpBar();
    static EmyHpBar* GetEmyHpBar();
    static GroundLoot* GetGrundLoot(int state);
    static StageRoom* GetStageRoom(const std::string& name);
};
