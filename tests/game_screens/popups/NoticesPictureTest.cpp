// The notices drawn offscreen over the game's scene: the tips popup with Chinese lines, open
// after its animation, and the top message and the level banner slid in below the tab bar. The
// pictures are left in the build folder ("screenshot-<test>.png") to be looked at; the checks read
// a few pixels.

#include <gtest/gtest.h>

#include "game/shell/ports/ScreenPorts.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class NoticesPictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        StartGame();
        Common().mPlayerSave.mGuideIndex = 12;  // the guide is over: no overlay in the pictures
        Step(30);
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(NoticesPictureTest, TheTipsPopupOverTheFight) {
    ScreenPorts::Current().mPopups->ShowTips(
        "离线奖励", {"离线时间:01:02:03", "离线金钱:1200", "离线武器:2", "离线技能:1(背包已满)"});
    Step(20);
    picture_.Take();
    // The dimmed fight above the panel, the panel's slate in its middle.
    const engine::Color32 dimmed = picture_.Pixel(270, 60);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 200);
    const engine::Color32 panel = picture_.Pixel(40 + 230, 480);
    EXPECT_NEAR(panel.r, 0x2e, 24);
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(NoticesPictureTest, TheTopMessageOverTheTabBar) {
    ScreenPorts::Current().mPopups->ShowTopInfo(nullptr, "胜利!进入下一关:1-2");
    Step(40);
    picture_.Take();
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(NoticesPictureTest, TheLevelBannerWithTwoStars) {
    ScreenPorts::Current().mPopups->ShowTopLevel(nullptr, 2);
    Step(40);
    picture_.Take();
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

}  // namespace
}  // namespace screens_testing
