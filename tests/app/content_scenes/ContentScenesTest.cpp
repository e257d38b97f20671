// The two scenes of the content tools, drawn offscreen as the player would see them: every mesh
// builder's object in its cell of the Meshes grid, and the Trees scene's trees grown from their
// seeds, with their outlines sent to the debug lines while they grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/content_scenes/MeshShowcaseCell.h"
#include "app/content_scenes/TreeGrowDriver.h"
#include "engine/core/Application.h"
#include "engine/math/Color32.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/core/timer/TimeMgr.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

const Color32 kBackground(20, 26, 46, 255);

class ContentScenesTest : public testing_support::EngineTest {
protected:
    void Open(const char* scene) {
        TimeMgr::Reset();
        engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets",
                                      testing_support::ScratchFolder("content_scenes_tests"));
        picture.Open();
        engine::SceneManager::LoadScene(scene);
        Step();
    }

    // The pixel where a world point shows: the scenes' orthographic camera at the origin shows
    // 10 units over 960 pixels.
    Color32 At(Vector3 world) const {
        return picture.Pixel(static_cast<int>(270.0f + world.x * 96.0f),
                             static_cast<int>(480.0f - world.y * 96.0f));
    }

    static int Strongest(Color32 c) {
        if (c.r >= c.g && c.r >= c.b) return 0;
        return c.g >= c.b ? 1 : 2;
    }

    render_testing::OffscreenPicture picture;
};

TEST_F(ContentScenesTest, TheMeshesGridShowsEveryBuildersMeshLitInItsCellsColour) {
    Open("Meshes");
    Step(3);
    picture.Take();
    const char* builders[] = {"Plane",     "Box",    "Cone",     "Tube", "Torus", "Sphere",
                              "IsoSphere", "Sector", "MySector", "Tile", "Quad"};
    for (const char* name : builders) {
        SCOPED_TRACE(name);
        GameObject* cellObject = GameObject::Find(name);
        ASSERT_NE(cellObject, nullptr);
        const auto* cell = cellObject->GetComponent<MeshShowcaseCell>();
        ASSERT_NE(cell->built(), nullptr);
        EXPECT_EQ(cell->built()->transform()->parent(), cellObject->transform());
        const auto* renderer = cell->built()->GetComponent<engine::MeshRenderer>();
        const Color32 tint = Color32(renderer->sharedMaterial()->color());
        // The torus shows its ring, not its hole; the tube its front wall.
        const Vector3 centre = renderer->bounds().center;
        const Vector3 probe = std::string(name) == "Torus"  ? centre + Vector3(0.4f, 0, 0)
                              : std::string(name) == "Tube" ? centre + Vector3(0, -0.2f, 0)
                                                            : centre;
        const Color32 shown = At(probe);
        EXPECT_NE(shown, kBackground);
        EXPECT_EQ(Strongest(shown), Strongest(tint)) << "shown " << shown << " for " << tint;
    }
    // The corners between the cells stay background.
    EXPECT_EQ(At({-0.92f, 1.8f, 0}), kBackground);
}

TEST_F(ContentScenesTest, TheTreesGrowFromTheirSeedsWithTheirOutlinesAsDebugLines) {
    Open("Trees");
    const char* names[] = {"Vine", "Bramble", "Thicket"};
    Step(64);
    for (const char* name : names) {
        const auto* driver = GameObject::Find(name)->GetComponent<TreeGrowDriver>();
        const auto* tree = GameObject::Find(name)->GetComponent<DynamicCreateBase>();
        ASSERT_NE(tree->mDynamicRoot, nullptr) << name;
        EXPECT_FALSE(tree->mDynamicRoot->mIsGrownOver) << name;
        EXPECT_EQ(driver->outlineLines(), tree->mPolygonCollider2D->pointCount()) << name;
    }
    EXPECT_GE(engine::DebugLines::Visible().size(), 3u * 10u);
    for (const auto& line : engine::DebugLines::Visible()) {
        EXPECT_EQ(line.color, engine::Color::yellow);
    }
    Step(64 * 8);
    picture.Take();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        GameObject* object = GameObject::Find(name);
        const auto* tree = object->GetComponent<DynamicCreateBase>();
        EXPECT_TRUE(tree->mDynamicRoot->mIsGrownOver);
        const Color32 colour = Color32(tree->mUseMaterial->color());
        // The trunk's foot, and the middle of its top: the tree's own colour.
        const DynamicTreeTrunk& trunk = *tree->mDynamicRoot->mMainTrunk;
        const auto& vertices = tree->mDynamicRoot->mDataChace->mVertices;
        const engine::Transform& frame = *object->transform();
        EXPECT_EQ(At(frame.TransformPoint({0, 10, 0})), colour);
        const DynamicTreePiece& top = *trunk.mPieceList.back();
        const Vector3 tip = (vertices[static_cast<std::size_t>(top.mVecticeOneIndex)] +
                             vertices[static_cast<std::size_t>(top.mVecticeTwoIndex)]) *
                            0.5f;
        const Vector3 below = frame.TransformPoint(tip - Vector3(0, 6, 0));
        EXPECT_EQ(At(below), colour) << "below the tip";
        // Beside the trunk's foot, the background.
        EXPECT_EQ(At(frame.TransformPoint({-80, 10, 0})), kBackground);
    }
}

}  // namespace
