// The game's scene drawn offscreen with its screens: the fight camera draws the machine's cells
// once each (the UI camera draws the UI layer only, so no second, larger copy of the machine
// appears below it), and no cell comes within 8 reference pixels of the HUD's panel, on a 5 × 5
// and on a 6 × 6 board. The pictures are left in the build folder ("screenshot-<test>.png").

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/RectTransform.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/map/MapDesign.h"
#include "game/fight/machine/ChaGridRunTime.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/shell/stream/LS_FirstEnterGame.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

// Screen pixels per reference pixel: the 540-pixel-wide picture of the 1080-unit layout.
constexpr float kScreenPerReference = 0.5f;
constexpr float kClearance = 8.0f * kScreenPerReference;

class SceneCamerasPictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
    }

    // The game on level 1-2, its board 6 × 6 when asked, up to the fight.
    void StartOnLevel12(bool sixBySix) {
        auto* map = engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign2");
        ASSERT_NE(map, nullptr);
        for (MD_SubPages& page : map->pageList) page.isFormat66 = sixBySix;
        LS_FirstEnterGame::mEditorMapSection = 1;
        LS_FirstEnterGame::mEditorMapLevel = 2;
        LS_FirstEnterGame::mEditorPage = 0;
        StartGame();
        Step(60);
    }

    // The lowest screen row (pixels from the bottom) of the HUD panel's top edge.
    static float HudPanelTop() {
        const engine::Transform* panel =
            MHGlobalData::instance()->mTopFightMode->transform()->Find("FightDownUICanvas/Panel");
        EXPECT_NE(panel, nullptr);
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(panel)->GetWorldCorners(corners);
        const engine::Camera& camera = *GameFightCameraMgr::Global()->mCamera;
        return std::max(camera.WorldToScreenPoint(corners[1]).y,
                        camera.WorldToScreenPoint(corners[2]).y);
    }

    // Each cell's sprites are drawn once, by the fight camera, and clear of the HUD's panel.
    void ExpectEachCellDrawnOnceClearOfTheHud();

    render_testing::OffscreenPicture picture_;
};

void SceneCamerasPictureTest::ExpectEachCellDrawnOnceClearOfTheHud() {
    picture_.Take();

    std::vector<const engine::SpriteRenderer*> cells;
    for (const ChaGridRunTime* cell :
         MHGlobalData::instance()->mTopFightMode->GetComponentsInChildren<ChaGridRunTime>()) {
        for (const engine::SpriteRenderer* sprite :
             cell->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (sprite->enabled()) cells.push_back(sprite);
        }
    }
    ASSERT_FALSE(cells.empty());

    const engine::DrawList list = engine::BuildDrawList();
    std::map<const engine::Component*, int> drawn;
    float lowest = std::numeric_limits<float>::max();
    for (const engine::DrawPass& pass : list.passes) {
        for (const engine::DrawItem& item : pass.items) {
            if (std::find(cells.begin(), cells.end(), item.source) == cells.end()) continue;
            ++drawn[item.source];
            ASSERT_NE(pass.camera, nullptr);
            for (const engine::DrawVertex& vertex : item.vertices) {
                lowest = std::min(lowest, pass.camera->WorldToScreenPoint(vertex.position).y);
            }
        }
    }
    for (const engine::SpriteRenderer* cell : cells) {
        EXPECT_EQ(drawn[cell], 1) << cell->gameObject()->name();
    }
    EXPECT_GE(lowest - HudPanelTop(), kClearance);
}

TEST_F(SceneCamerasPictureTest, OnAFiveByFiveBoard) {
    StartOnLevel12(false);
    ExpectEachCellDrawnOnceClearOfTheHud();
}

TEST_F(SceneCamerasPictureTest, OnASixBySixBoard) {
    StartOnLevel12(true);
    ExpectEachCellDrawnOnceClearOfTheHud();
}

}  // namespace
}  // namespace screens_testing
