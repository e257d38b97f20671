#pragma once
// The enemy board's test content, written below an empty content root by the stage fixture's
// board set-up (FightStageFixture::SetUpBoard), and the maps its tests write.
//
// The test enemies (catalogue name → template):
//   emy_test   Enemy_Test   hit-point rate 1.5, armour 3, avoidance 4, resistances 10/-20/30;
//                           a picture with an animator whose come-out clip "dh_rc" lasts 1 s,
//                           "hppos" 12 units up, "hitpos" 6 units up, two sprites
//   emy_slow   Enemy_Slow   the same with a come-out clip of 3 s
//   emy_still  Enemy_Still  hit-point rate 1, no animator, no "hppos" or "hitpos"
// Clips: "dh_huxi" loops (1 s); "dh_shouji" 0.25 s, "dh_si" 0.5 s, "dh_jineng" 0.75 s run once.
// The remains ("Prefab/Utils/SkeletonBody") come out in 0.5 s, then idle; "dh_tc" takes 0.5 s.
// Sounds: emy_test plays "Test_Appear", "Test_Hit" and "Test_Dead" under "event:/Monster/";
// the other two have no sound names. The rooms of map 1 ("Prefab/Room/Room1_1", "Room1_2") and
// the heart bar ("Prefab/Utils/EmyHeartHp") are written too.

#include <functional>
#include <string>
#include <vector>

#include "framework/core/values/Vector2I.h"

namespace fight_testing {

// One unit of a test map: its cell, its enemy entry and, when not negative, a "BDC_Revive" buff.
struct UnitSpec {
    Vector2I pos;
    std::string kind = "emy_test";
    float revive = -1.0f;
};

// One page of a test map.
struct PageSpec {
    bool is66 = false;
    float hpBase = 10.0f;
    std::vector<UnitSpec> units;
};

// write(relative path, contents)
using ContentWriter = std::function<void(const std::string&, const std::string&)>;

// Writes every template, controller and catalogue entry above.
void WriteBoardContent(const ContentWriter& write);
// The text of "Maps/main/s1/MapDesign<level>.json", one page per entry of `pages`.
std::string BoardMap(int level, const std::vector<PageSpec>& pages);

}  // namespace fight_testing
