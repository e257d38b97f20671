// A picture of the role page over a bag of every item kind of the pack, drawn offscreen through
// the game's scene (left in the build folder as screenshot-RolePagePictureTest.*.png, to be
// looked at).

#include <gtest/gtest.h>

#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/role/RolePageFixture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class RolePagePictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        StartPlaying();
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(RolePagePictureTest, EveryItemKind) {
    Common().mPlayerSave.mMoney = 1250;
    Common().mPlayerSave.mAddphysics = 14;
    Common().mPlayerSave.mAddelement = 9;
    Common().mPlayerSave.mWeaponchip = 36;
    Common().mPlayerSave.mPlayTime = 3725.0f;
    Bag().mListBagItem = {
        BagItem("weaponboxorange", eItemType::weaponboxorange, 3, 2000, 300,
                "deploy_weapon_steelgrain,deploy_weapon_frostspear"),
        BagItem("weaponboxpurple", eItemType::weaponboxpurple, 2, 900, 120,
                "deploy_weapon_duskdart"),
        BagItem("physicsget_1", eItemType::physics, 12, 250, 40),
        BagItem("element_1", eItemType::element, 8, 250, 40),
        BagItem("weaponchip_1", eItemType::weaponChip, 20, 150, 30),
        BagItem("junksell_1", eItemType::junksell, 0, 10, 25),
    };
    TabBar().GetTab(eGameTopTable::Role)->ClickEvent();
    Step(10);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace screens_testing
