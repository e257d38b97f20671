// A picture of the skill page over the new player's bag, drawn offscreen through the game's
// scene (left in the build folder as screenshot-SkillPagePictureTest.*.png, to be looked at).

#include <gtest/gtest.h>

#include "game/screens/charge/uiPageCharge.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class SkillPagePictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        StartGame();
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(SkillPagePictureTest, TheNewPlayersBagAndMachine) {
    Step(2);
    TabBar().GetTab(eGameTopTable::Skill)->ClickEvent();
    Step(10);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace screens_testing
