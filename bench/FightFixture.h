#pragma once
// The fight benchmarks' fixture: a copy of the content pack with the tests' pack machine scene
// (tests/game_fight/support/FightScenes.h) on level 1-1: one 6x6 page of 36 slimes (100 hit
// points each) and a save that fully places the pack's largest machine (BaseEnchantMachine,
// level 1: the sword and the frost spear, the thump skill on its four skill cells) and stands on
// that level, as a returning player would have it.

#include <filesystem>

namespace bench {

// Writes the pack into `folder`/pack and the save into the preference store
// `folder`/prefs.sqlite, which it leaves open; the engine's paths are then the pack and
// `folder`. Returns the pack's folder.
std::filesystem::path WriteFightFixture(const std::filesystem::path& folder);

}  // namespace bench
