#pragma once
// Weapon abilities fired on the stage fixture's hit board (FightStageFixture::SetUpHit: enemies
// at (2, 2), (1, 1), (2, 1), (3, 2) and (4, 4), in that alive-list order, 100 of 100 hit points):
// the pipe's
// weapon cell "W" holds a weapon with the ability under test, the search modes the test gives,
// a bag record ("W guid") with the test's append chance and search index, and the model
// "test_straight" (FlightContent.h: no random turn, no speed curve), so the only draws of a
// firing are the ability's own; the other test models are written too.
//
//   Arm<LRAW_seekLeftfor1>({Mode(SearchdynamicType::Left_f)});
//   Fire();                              // the pipe starts: the weapon's TriggerOnce
//   StepUntilStruck();                   // frames until the strike has filed its hits
//   EXPECT_EQ(Hits(), "ARW_DefultNoTrack (1, 1)");

#include <memory>
#include <string>
#include <vector>

#include "game/data/defs/LR_SearchSys.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/fight/abilities/LRA_WeaponBase.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace fight_testing {

class AbilityFixture : public fight_testing::FightStageFixture {
protected:
    void SetUp() override;

    static LR_SearchSys* Mode(SearchdynamicType type);
    static LR_SearchSys* Range(std::vector<Vector2I> cells);

    // A new pipe of "W" whose weapon carries an ability of type A with these search modes;
    // `recordAppend` and `definitionAppend` are the bag record's and the definition's chances.
    template <typename A>
    A& Arm(std::vector<LR_SearchSys*> modes, float recordAppend = 0.0f,
           float definitionAppend = 0.0f, int searchIndex = 0,
           const std::string& model = "test_straight") {
        auto& ability = *WeaponDefinitionObject()->AddComponent<A>();
        Equip(ability, std::move(modes), recordAppend, definitionAppend, searchIndex, model);
        return ability;
    }
    // The pipe's first tick: it starts and its weapon vessel fires.
    void Fire();
    // Frames until the weapon vessel holds runs or its model has gone; the frames taken, -1
    // after `limit`.
    int StepUntilStruck(int limit = 200);
    // "<rule> <target cell>" of each run of the weapon vessel, in order, joined by ", ".
    std::string Hits() const;
    ChaWeaponGrid& WeaponCell() const;

private:
    engine::GameObject* WeaponDefinitionObject();
    void Equip(LRA_WeaponBase& ability, std::vector<LR_SearchSys*> modes, float recordAppend,
               float definitionAppend, int searchIndex, const std::string& model);
};

}  // namespace fight_testing
