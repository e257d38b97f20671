#pragma once
// The map page of the game's scene over a copy of the pack with two sections of levels written
// for these tests, and helpers to put the player anywhere on them:
//
//   section 1   25 levels (three pages of ten); level 14 has no map. Every level has one 5×5
//               location with a slime at (2, 2) and experience 300, except: level 5 has two
//               locations, the second a 6×6 board of a ghost at (0, 0) and a healer at (5, 5);
//               level 11 has three locations; level 12 has a 5×5 location of a fixture enemy at
//               (1, 3) (hit-point rate 1.5 on a base of 1000, armour 7, avoidance 3,
//               resistances 10, -20 and 30, no skill) and a unit naming no catalogue entry at
//               (3, 1); level 7 holds 1234.5 experience
//   section 2   20 levels like the plain ones of section 1
//   rewards     1-1 as in the pack; 1-15 unlocks five skills, 1-16 unlocks a weapon only
//
//   Reach(1, 12, 150.0f, 1);       // the farthest level 1-12 with 150 experience, speed step 1
//   StandAt(1, 11);                // the saved current level 1-11
//   OpenMap();                     // the Map tab tapped; the page is reShown
//
// The guide is finished, so its hooks stay quiet.

#include <string>
#include <string_view>
#include <vector>

#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/map/uiPageMap.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {

class MapPageFixture : public ScreensFixture {
protected:
    static constexpr const char* kFixtureEnemy = "emy_mapfixture";
    static constexpr const char* kNobody = "emy_nobody";

    void SetUp() override;

    static uiPageMap& Page();
    // The farthest level reached, with its experience and best speed step.
    static void Reach(int section, int level, float exps = 0.0f, int step = -1);
    // The saved current level.
    static void StandAt(int section, int level);
    void OpenMap();

    // The cards' names top to bottom.
    static std::vector<std::string> Cards();
    static MapChooseChunk& Card(int section, int level);
    // "locked", "reached" or "current": which of the card's looks is shown.
    static std::string LookOf(const MapChooseChunk& card);

    // The shown location buttons of a look as their looks, e.g. "0 1 0".
    static std::string Locations(const std::vector<engine::Ref<UISpriteSwaps>>& buttons);

private:
    void Write(const std::string& relative, std::string_view text) const;
    std::string root_;
};

}  // namespace screens_testing
