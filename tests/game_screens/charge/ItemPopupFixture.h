#pragma once
// The skill page of the game's scene (ChargePageFixture.h) with the item popups at hand:
//
//   BagWeaponSaveStruct& sword = AddWeapon("w2", 2);
//   sword._affixs = {Affix("affix_critrate", 0.04f)};
//   OpenWeapon("w2");                      // as a tap on its bag card opens it
//   Weapon().upgradeClickEvent();
//
// The shared definitions the tests change (a search mode list, an ability's kind) are put back
// after each test.

#include <string>

#include "game/screens/charge/FCanvas_SkillsInfo.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {

class ItemPopupFixture : public ChargePageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static AffixSaveStruct Affix(const std::string& id, float value);
    // The popups as the game has them (the test fails without one).
    static FCanvas_WeponInfo& Weapon();
    static FCanvas_SkillsInfo& Skill();
    // A tap on the bag card of that guid (the bag's tab switched to the card's list first).
    void TapWeaponCard(const std::string& guid);
    void TapSkillCard(const std::string& guid);
    static std::string Text(const engine::Ref<engine::Text>& text);
    static bool Shown(const engine::Ref<engine::GameObject>& object);
    static bool Shown(const engine::Ref<engine::Text>& text);

    static LR_SkillCell& Thump();

private:
    std::vector<engine::Ref<LR_SearchSys>> swordModes_;
    float thumpAppend_ = 0.0f;
    eAbilityConfigType thumpKind_ = eAbilityConfigType::None;
};

}  // namespace screens_testing
