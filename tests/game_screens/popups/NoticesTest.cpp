// The notices of the game's scene: the tips popup's lines, the two banners' slide (0.4 s in, 2.5 s
// held, 0.25 s out at 1/64 s frames), the message queue handing over to a new banner 0.05 s after
// one closes, and the level banner's stars and texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/screens/popups/FCanvas_TopInfo.h"
#include "game/screens/popups/FCanvas_TopShow_level.h"
#include "game/shell/message/MHMessageSystem.h"
#include "game/shell/ports/ScreenPorts.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class NoticesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartPlaying();
    }

    // Frames until `done` holds, at most `limit`; the number of frames taken, or -1.
    template <typename Done>
    int FramesUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }

    static float PanelY(const ATopSlideCanvas& banner) {
        return banner.mMoveRoot->anchoredPosition().y;
    }
};

TEST_F(NoticesTest, TheTipsPopupShowsItsTitleAndEachLineEndedByABreak) {
    struct Case {
        std::vector<std::string> lines;
        std::string text;
    };
    for (const Case& c :
         {Case{{"a", "b"}, "a\nb\n"}, Case{{"金币 +120"}, "金币 +120\n"}, Case{{}, ""}}) {
        ScreenPorts::Current().mPopups->ShowTips("离线奖励", c.lines);
        FCanvas_TipsShow& tips = *FCanvas_TipsShow::Instance();
        EXPECT_TRUE(tips.gameObject()->activeInHierarchy());
        EXPECT_EQ(tips.mTitle->text(), "离线奖励");
        EXPECT_EQ(tips.mContext->text(), c.text);
    }
}

TEST_F(NoticesTest, TheTipsPopupClosesOnlyThroughItsButtonWithTheReturnSound) {
    ScreenPorts::Current().mPopups->ShowTips("分解", {"金币 +5"});
    engine::Ref<FCanvas_TipsShow> tips = FCanvas_TipsShow::Instance();
    Step(400);
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->gameObject()->activeInHierarchy());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{});

    tips->Hide();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{FCanvas_TipsShow::kCloseSound});
    Step(10);
    EXPECT_FALSE(tips);
}

TEST_F(NoticesTest, ABannerSlidesInByItsHeightHoldsAndSlidesOutThenIsGone) {
    int hidden = 0;
    float closedAt = 1.0e9f;
    engine::Ref<FCanvas_TopInfo> banner;
    ScreenPorts::Current().mPopups->ShowTopInfo(
        [&] {
            ++hidden;
            closedAt = PanelY(*banner);
        },
        "挑战失败!");
    banner = FCanvas_TopInfo::Instance();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->mContext->text(), "挑战失败!");
    const float rest = banner->_moveOrgPos.y;
    const float shown = rest - banner->mMoveRoot->rect().height;
    EXPECT_EQ(PanelY(*banner), rest);

    // A slide takes its first step when it starts (here in Set) and ends on the step whose time
    // reaches its length: in, the 26th step of 1/64 s (0.40625 s), 25 frames after Set.
    EXPECT_EQ(FramesUntil([&] { return PanelY(*banner) == shown; }, 100), 25);
    // Held 2.5 s (160 frames) after the frame the slide in ended; the slide out starts on the
    // shown position, so the panel leaves it one frame later.
    EXPECT_EQ(FramesUntil([&] { return PanelY(*banner) != shown; }, 400), 160 + 1);
    // Out: 16 steps (0.25 s), the first in its start frame; the banner closes back at rest and
    // is destroyed at the end of that frame.
    EXPECT_EQ(FramesUntil([&] { return hidden > 0; }, 100), 16 - 2);
    EXPECT_EQ(closedAt, rest);
    EXPECT_FALSE(banner);
    Step(10);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{});
}

TEST_F(NoticesTest, ASecondSetRestartsTheSlideAndCancelsTheFirstClose) {
    int hidden = 0;
    FCanvas_TopInfo& banner = *FCanvas_TopInfo::Instance();
    banner.Show([&hidden] { ++hidden; });
    banner.Set("一");
    Step(100);
    banner.Set("二");
    EXPECT_EQ(PanelY(banner), banner._moveOrgPos.y);
    EXPECT_EQ(banner.mContext->text(), "二");
    Step(26 + 160);  // past the first run's end
    EXPECT_EQ(hidden, 0);
    Step(20);
    EXPECT_EQ(hidden, 1);
}

TEST_F(NoticesTest, TheQueueShowsTheNextMessageOnANewBanner005SecondsAfterOneCloses) {
    MHMessageSystem& queue = *MHMessageSystem::instance();
    queue.Message("胜利!进入下一关:1-2");
    queue.Message("挑战失败!");
    engine::Ref<FCanvas_TopInfo> first = FCanvas_TopInfo::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mContext->text(), "胜利!进入下一关:1-2");

    ASSERT_GT(FramesUntil([&] { return !first; }, 400), 0);  // closed at the end of a frame
    // 0.05 s: the first frame whose time reaches it is the 4th after the close.
    const int gap = FramesUntil([] { return FCanvas_TopInfo::InstanceIsActive(); }, 20);
    EXPECT_EQ(gap, 4);
    EXPECT_EQ(FCanvas_TopInfo::Instance()->mContext->text(), "挑战失败!");
}

TEST_F(NoticesTest, TheLevelBannerShowsItsStarsAndItsSpeedLine) {
    struct Case {
        int stars;
        int shown;
        std::string text;
    };
    for (const Case& c :
         {Case{3, 3, "关卡速度提升: 超快. 经验x2"}, Case{2, 2, "关卡速度提升: 较快. 经验x1.6"},
          Case{1, 1, "关卡速度提升: 一般. 经验x1.3"}, Case{0, 0, "关卡速度提升: 慢. 经验x1"},
          Case{5, 3, "关卡速度提升: 慢. 经验x1"}, Case{-1, 0, "关卡速度提升: 慢. 经验x1"}}) {
        SCOPED_TRACE(c.stars);
        ScreenPorts::Current().mPopups->ShowTopLevel(nullptr, c.stars);
        FCanvas_TopShow_level& banner = *FCanvas_TopShow_level::Instance();
        ASSERT_EQ(banner.mStars.size(), 3u);
        for (std::size_t i = 0; i < banner.mStars.size(); ++i) {
            EXPECT_EQ(banner.mStars[i]->activeSelf(), static_cast<int>(i) < c.shown);
        }
        EXPECT_EQ(banner.mContext->text(), c.text);
    }
}

}  // namespace
}  // namespace screens_testing
