// The main screen of the game's scene: its record on the top UI root, the tab bar and the four
// pages drawn through the UI camera, which sees one world unit per reference pixel and draws
// nothing of the fight.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/views/UICanvasCamera.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class MainScreenTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartGame();
    }
};

TEST_F(MainScreenTest, TheUICameraIsTaggedOrthographicAndDrawsOnlyTheUILayer) {
    engine::Camera* camera = UICanvasCamera::Tagged();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, MHGlobalData::instance()->mUICamera.get());
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 960.0f);
    EXPECT_TRUE(camera->Draws(engine::LayerMask::NameToLayer("UI")));
    EXPECT_FALSE(camera->Draws(engine::LayerMask::NameToLayer("Default")));
}

TEST_F(MainScreenTest, TheBarAndEveryPageAreCanvasesOfTheUICameraInTheirSortOrder) {
    const uiMainScreen& main = Main();
    EXPECT_EQ(main.gameObject(), MHGlobalData::instance()->mTopUI.get());
    struct Case {
        const engine::GameObject* root;
        int order;
    };
    for (const Case& c : {Case{main.mGameTopMgr->gameObject(), 30},
                          Case{main.mGamePageRole.get(), 20}, Case{main.mGameChargePage.get(), 20},
                          Case{main.mGameMap.get(), 20}, Case{main.mGameSetting.get(), 20}}) {
        ASSERT_NE(c.root, nullptr);
        SCOPED_TRACE(c.root->name());
        const auto* canvas = c.root->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->worldCamera(), UICanvasCamera::Tagged());
        EXPECT_EQ(canvas->sortingOrder(), c.order);
    }
    EXPECT_EQ(main.Page(eGameTopTable::Fight), nullptr);
    EXPECT_EQ(main.Page(eGameTopTable::None), nullptr);
    EXPECT_EQ(main.mGameTopMgr->mGameTabs.size(), 5u);
}

}  // namespace
}  // namespace screens_testing
