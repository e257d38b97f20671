#pragma once
// The content check's rule over scenes: a scene in which an object handles pointer events (a
// button, a clickable cell: a component of any of the UI event system's handler interfaces,
// engine/ui/events/EventInterfaces.h) holds an EventSystem, without which no pointer event
// reaches anything in it. Each scene is built as the loader builds it (template instances copied
// in), never shown; one that does not build is the engine check's fault. A fault names the first
// such object in walk order:
//   Scenes/Game.json: TopFightMode/FightDownUICanvas/Panel/Reset: handles pointer events, but
//   the scene has no EventSystem

#include "game/data/check/ContentFaults.h"

struct SceneRules {
    static void Check(ContentFaults& faults);
};
