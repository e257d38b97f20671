// Pictures of the item popups over the skill page, drawn offscreen through the game's scene (left
// in the build folder as screenshot-ItemPopupsPictureTest.*.png, to be looked at): the weapon
// popup of a blue weapon with three affixes, with its reroll panel open, and the skill popups of
// the starting skill and of an assist (its bonus in place of the damage groups).

#include <gtest/gtest.h>

#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/charge/ItemPopupFixture.h"

namespace screens_testing {
namespace {

class ItemPopupsPictureTest : public ItemPopupFixture {
protected:
    void SetUp() override {
        ItemPopupFixture::SetUp();
        picture_.Open();
        BagWeaponSaveStruct& sword = AddWeapon("w3", 3, 12.0f);
        sword._intensifylevel = 7;
        sword._appendpb = 0.5f;
        sword._affixs = {Affix("affix_physicsdmg", 0.12f), Affix("affix_critrate", 0.04f),
                         Affix("affix_thump_append", 1.0f)};
        Common().AddMoney(250);
        Common().AddWeaponchip(150);
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(ItemPopupsPictureTest, TheWeaponPopupWithThreeAffixes) {
    TapWeaponCard("w3");
    Step(4);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(ItemPopupsPictureTest, TheWeaponPopupsRerollPanel) {
    TapWeaponCard("w3");
    Weapon().randomAffixBtn();
    Step(12);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(ItemPopupsPictureTest, TheSkillPopupOfTheStartingSkill) {
    AddSkill("s2", kThump, 2, 3.0f);
    TapSkillCard("s2");
    Step(4);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(ItemPopupsPictureTest, TheSkillPopupOfAnAssist) {
    AddSkill("a1", "deploy_enchan_assist_nextcrit", 0, 0.0f);
    TapSkillCard("a1");
    Step(4);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace screens_testing
