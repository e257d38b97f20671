/*
 * Checks how a panel's top edge is lowered to clear the part of the screen outside the safe area,
 * and how screen metrics relate to a design size. The panel tests fake a screen, step the loop so
 * that the component can react, and read the panel's offset. The component writes only when the
 * screen's ratio changes or focus returns, so a test can plant an offset by hand to see whether a
 * write took place.
 */
#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/screen/DisplayTool.h"
#include "framework/utils/screen/SafeAreaContent.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::ScreenState;
using engine::Vector2;

class SafeAreaContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Screen and panel size are set before the component is added, so it starts with no
        // missing height and an offset of (50, 100).
        SetScreen(1080, 2340, 2340);
        engine::GameObject* object = engine::GameObject::Create("panel");
        panel = object->AddComponent<RectTransform>();
        panel->SetSizeDelta({100, 200});  // pivot in the middle: the top-right offset is (50, 100)
        object->AddComponent<SafeAreaContent>();
    }
    void TearDown() override {
        // The screen state is static and outlives the test, so it is put back for the tests that
        // follow.
        Screen::Reset();
        EngineTest::TearDown();
    }

    // A safe area of `safeHeight` pixels, starting 40 pixels up (a bottom bar).
    static void SetScreen(int width, int height, float safeHeight) {
        ScreenState state;
        state.width = width;
        state.height = height;
        state.safeArea = Rect(0, 40, static_cast<float>(width), safeHeight);
        Screen::SetForTesting(state);
    }

    float TopOffset() const { return panel->offsetMax().y; }

    RectTransform* panel = nullptr;
};

TEST_F(SafeAreaContentTest, TheTopEdgeDropsByTheMissingHeightUpToEightyPixels) {
    struct Case {
        float safeHeight;
        float top;
    };
    // The top is 100 − min(2340 − safe height, 80): 2300 lacks 40 and gives 60, while 1800 lacks
    // 540, is held to 80 and gives 20. The 40 pixels at the bottom play no part. The rows share
    // one panel, so drops taken from the current offset rather than the original one would add up.
    const Case cases[] = {{2260, 20}, {2300, 60}, {2340, 100}, {1800, 20}, {2339, 99}};
    for (const Case& c : cases) {
        SetScreen(1080, 2340, c.safeHeight);
        Step();
        EXPECT_EQ(panel->offsetMax(), Vector2(50, c.top)) << "safe height " << c.safeHeight;
    }
    // The whole screen as the safe area (a desktop window) is the original offset.
    SetScreen(1080, 2340, 2260);
    // Going down to 20 first means the return to 100 has to be written by the component.
    Step();
    Screen::SetForTesting(ScreenState{1080, 2340, 96.0f, Rect(), {}});
    Step();
    EXPECT_EQ(panel->offsetMax(), Vector2(50, 100));
}

TEST_F(SafeAreaContentTest, AnUnchangedRatioWritesNothingUntilFocusReturns) {
    SetScreen(1080, 2340, 2300);
    Step();
    // No fit on this screen gives 77, so it lasts only as long as nothing is written.
    panel->SetOffsetMax({50, 77});
    Step(3);
    EXPECT_EQ(TopOffset(), 77);

    engine::PlayerLoop::SendApplicationFocus(false);
    Step();
    EXPECT_EQ(TopOffset(), 77);
    // Regaining focus makes the next step apply the offset again on the same screen, 100 − 40 =
    // 60; losing it does not.
    engine::PlayerLoop::SendApplicationFocus(true);
    Step();
    EXPECT_EQ(TopOffset(), 60);
    // Applied once: an offset changed afterwards stays again.
    panel->SetOffsetMax({50, 77});
    Step(2);
    EXPECT_EQ(TopOffset(), 77);
}

TEST_F(SafeAreaContentTest, AScreenWithoutSizeIsSkipped) {
    SetScreen(1080, 2340, 2260);
    Step();
    const float rate = panel->GetComponent<SafeAreaContent>()->nowRate();
    // One side at zero is enough to skip. The rate has to hold as well, and a NaN from 0 / 0 would
    // fail that check, since NaN equals nothing.
    for (const auto& [width, height] : {std::pair{1080, 0}, std::pair{0, 2340}, std::pair{0, 0}}) {
        Screen::SetForTesting(ScreenState{width, height, 96.0f, Rect(), {}});
        Step();
        EXPECT_EQ(TopOffset(), 20) << width << " x " << height;
        EXPECT_EQ(panel->GetComponent<SafeAreaContent>()->nowRate(), rate);
    }
    // With a size again, it fits again.
    SetScreen(1080, 2340, 2300);
    Step();
    EXPECT_EQ(TopOffset(), 60);
}

class DisplayToolTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
};

TEST_F(DisplayToolTest, MetricsAgainstTheDesignSize) {
    Screen::SetForTesting(ScreenState{2400, 1080, 96.0f, Rect(), {}});
    DisplayTool::Initialize();
    EXPECT_EQ(DisplayTool::mPreviewWidth, 2400);
    EXPECT_EQ(DisplayTool::mPreviewHeight, 1080);
    // The design size is 1920 × 1080: 2400 / 1920 = 1.25 and 1080 / 1080 = 1. Dividing the screen
    // by 1.25 gives 1920 × 864, and 864 − 1080 = −216.
    EXPECT_FLOAT_EQ(DisplayTool::mWidthScale, 1.25f);
    EXPECT_FLOAT_EQ(DisplayTool::mHeightScale, 1.0f);
    EXPECT_FLOAT_EQ(DisplayTool::mPiexlScale, 1.25f);
    EXPECT_FALSE(DisplayTool::mIsPortrait);
    EXPECT_EQ(DisplayTool::mRealScreenWidth, 1920);
    EXPECT_EQ(DisplayTool::mRealScreenHeight, 864);
    EXPECT_EQ(DisplayTool::mAddResolution, -216.0f);

    // A minimised window keeps what was measured.
    Screen::SetForTesting(ScreenState{0, 0, 96.0f, Rect(), {}});
    DisplayTool::Initialize();
    EXPECT_EQ(DisplayTool::mPreviewWidth, 2400);
    EXPECT_EQ(DisplayTool::mRealScreenHeight, 864);
}

}  // namespace
