#pragma once
// The content check's rule over sound: the sound bank (platform/audio/SoundBank.h, at its
// default path) has an event for every path the game can play: each SoundConst path, and each
// name the templates under Prefab/ keep for sound: "event:/Main/" + a weapon's _sound_fly or
// _sound_hit or a projectile's _sound_out or _sound_hit (played even when empty), and
// "event:/Monster/" + an enemy's _sound_comeout, _sound_behit or _sound_dead (not played when
// empty). A fault reads "<file>: <field>: no sound event \"<path>\" in Sounds/SoundBank.json".
// The templates are read as JSON, so the rule holds for definition types of any layer.

#include "game/data/check/ContentFaults.h"

struct SoundRules {
    static void Check(ContentFaults& faults);
};
