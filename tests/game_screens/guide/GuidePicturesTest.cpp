// Pictures of three of the guide's hints, drawn offscreen over the game's scene and left in the
// build folder ("screenshot-GuidePicturesTest.<test>.png") to be looked at: the finger on the
// Skill tab at a new player's start, the finger sliding from the bag's card to the machine's
// weapon cell inside its gold band, and the text box with the veil over the machine's third row.
// The checks read a few pixels.

#include <gtest/gtest.h>

#include "game/screens/guide/FCanvas_Guide.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

bool Light(engine::Color32 pixel) {
    return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
}

bool Gold(engine::Color32 pixel) {
    return pixel.r > 200 && pixel.g > 140 && pixel.b < 110;
}

class GuidePicturesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        StartGame();
    }
    // The skill page open with the guide at `index`, its check run.
    void OnTheSkillPage(int index) {
        Common().mPlayerSave.mGuideIndex = FCanvas_Guide::kStepCount;
        Step(2);
        TabBar().GetTab(eGameTopTable::Skill)->ClickEvent();
        Step(2);
        Common().mPlayerSave.mGuideIndex = index;
        FCanvas_Guide::CheckGuideFromSkill();
    }

    // Whether a pixel of the picture's rectangle (columns and rows, both ends in) is such.
    template <typename Such>
    bool AnyIn(int left, int top, int right, int bottom, Such such) const {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (such(picture_.Pixel(column, row))) return true;
            }
        }
        return false;
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(GuidePicturesTest, TheFingerOnTheSkillTab) {
    Step(10);
    picture_.Take();
    EXPECT_TRUE(AnyIn(265, 50, 275, 70, Light)) << "the finger below the tab's middle";
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(GuidePicturesTest, TheFingerSlidingFromTheCardToTheWeaponCell) {
    OnTheSkillPage(1);
    Step(30);
    picture_.Take();
    EXPECT_TRUE(AnyIn(400, 90, 400, 110, Gold)) << "the band's upper edge, 100 points down";
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(GuidePicturesTest, TheBoxAndTheVeilOverTheThirdRow) {
    OnTheSkillPage(5);
    Step(10);
    picture_.Take();
    const engine::Color32 veiled = picture_.Pixel(345, 325);  // an empty skill cell's slate
    EXPECT_LT(veiled.r + veiled.g + veiled.b, 200);
    EXPECT_TRUE(AnyIn(50, 190, 120, 215, Light)) << "the box's first line";
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

}  // namespace
}  // namespace screens_testing
