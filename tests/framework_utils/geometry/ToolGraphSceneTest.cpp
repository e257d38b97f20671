/*
 * Exercises the ToolGraph helpers that work on live scene objects: transforms, colliders, particle
 * systems, sprites, cameras and canvases. The tests build small hierarchies, call a helper with
 * the root or a component and read the result back from the engine, often from a child, because
 * several helpers search downwards and take in inactive objects. Layer names and the screen size
 * live outside those objects, so the code that changes them undoes it at the end. A second fixture
 * adds a canvas on a screen of fixed size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class ToolGraphSceneTest : public testing_support::EngineTest {
protected:
    GameObject* Child(const char* name, GameObject* parent) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

TEST_F(ToolGraphSceneTest, PlacementKeepsWhatItDoesNotSet) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(0, 0, 10));
    GameObject* go = Child("go", parent);
    go->transform()->SetLocalPosition(Vector3(1, 2, 3));

    ToolGraph::Set2DPos(go, 5, 6);
    // World x and y are replaced, and world z stays at the parent's 10 plus the object's own 3.
    EXPECT_EQ(go->transform()->position(), Vector3(5, 6, 13));
    ToolGraph::Set2DPosZeroZ(go, Vector2(7, 8));
    // It is the local z that becomes 0; in world space the object is still at z 10.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(7, 8, 0));
    ToolGraph::SetPosZLocal(go, 4);
    ToolGraph::Set2DPosLocal(go, Vector2(1, 1));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 1, 4));
    ToolGraph::SetLocal2DPosZeroZ(go, Vector2(2, 2));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(2, 2, 0));

    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalScale(Vector3(2, 2, 2));
    other->transform()->SetPosition(Vector3(9, 9, 9));
    ToolGraph::ResetTransformParent(other->transform(), go->transform());
    EXPECT_EQ(other->transform()->parent(), go->transform());
    EXPECT_EQ(other->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(other->transform()->localScale(), Vector3::one);

    // A quarter turn about z points the object's up at -x, and up is what the flat helper calls
    // forward; the 3D helper below goes along z instead, from 10 to 13.
    ToolGraph::SetLocalRotation(go->transform(), Vector3(0, 0, 90));
    EXPECT_EQ(go->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(ToolGraph::GetTransformForwardPos2D(go->transform(), 2),
              go->transform()->position() + Vector3(-2, 0, 0));
    EXPECT_EQ(ToolGraph::GetTransformForwardPos(parent->transform(), 3), Vector3(0, 0, 13));
}

TEST_F(ToolGraphSceneTest, PlaneIntersectionsHitOrNot) {
    // The plane is y = -1. From y = 4 the ray down meets it at distance 5 and the ray up at -5,
    // which lands on the same point.
    const engine::Plane ground(Vector3::up, Vector3(0, -1, 0));
    EXPECT_EQ(ToolGraph::PlaneRayIntersection(ground, engine::Ray(Vector3(2, 4, 0), Vector3::down)),
              Vector3(2, -1, 0));
    // Behind the ray's start: the point at the negative distance.
    EXPECT_EQ(ToolGraph::PlaneRayIntersection(ground, engine::Ray(Vector3(2, 4, 0), Vector3::up)),
              Vector3(2, -1, 0));
    // Parallel: distance 0, the ray's start.
    EXPECT_EQ(
        ToolGraph::PlaneRayIntersection(ground, engine::Ray(Vector3(2, 4, 0), Vector3::right)),
        Vector3(2, 4, 0));
}

TEST_F(ToolGraphSceneTest, ScreenPointOntoAPlaneThroughTheCamera) {
    GameObject* eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // From z = -10 the orthographic view looks along +z, so the middle pixel's ray runs down the
    // axis and meets the plane z = 0 at the origin.
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    const engine::Plane floor(Vector3::back, Vector3::zero);
    const Vector3 centre(camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f, 0.0f);
    EXPECT_EQ(ToolGraph::ScreenPointToWorldPointOnPlane(centre, floor, camera), Vector3(0, 0, 0));
}

TEST_F(ToolGraphSceneTest, ShootDownHitsOnlyTheNamedLayer) {
    ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "Ground"));
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(9);
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10, 1, 10));
    GameObject* roof = GameObject::Create("roof");
    // The roof lies between the ray's start at y = 20 and the ground but is not put on layer 9, so
    // the ray must pass through it. The ground box is 1 high around y = 0, which puts its top at
    // 0.5.
    roof->transform()->SetPosition(Vector3(0, 5, 0));
    roof->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10, 1, 10));

    engine::RaycastHit hit;
    ASSERT_TRUE(ToolGraph::GetColliderPosShootDownByLayer(Vector3(1, 20, 1), hit, "Ground"));
    EXPECT_EQ(hit.point, Vector3(1, 0.5f, 1));
    EXPECT_EQ(hit.transform(), ground->transform());

    // The ray has a limited reach: from y = 2000 it ends before the ground's top, 1999.5 below.
    EXPECT_FALSE(ToolGraph::GetColliderPosShootDownByLayer(Vector3(1, 2000, 1), hit, "Ground"));
    // A miss also clears the hit left by the earlier call, so callers do not read a stale
    // collider.
    EXPECT_FALSE(hit.collider);
    testing_support::LogCapture log;
    EXPECT_FALSE(ToolGraph::GetColliderPosShootDownByLayer(Vector3(1, 20, 1), hit, "Water"));
    EXPECT_EQ(log.errors().size(), 1u);
    engine::LayerMask::SetLayerName(9, "");
}

TEST_F(ToolGraphSceneTest, ZeroFrictionMaterialIsSharedAndMadeOnce) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* first = a->AddComponent<engine::BoxCollider>();
    auto* second = b->AddComponent<engine::BoxCollider>();
    ToolGraph::SetPhysicMaterialZero(first);
    ToolGraph::SetPhysicMaterialZero(second);
    ToolGraph::SetPhysicMaterialZero(nullptr);
    ASSERT_NE(first->sharedMaterial(), nullptr);
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());
    const engine::PhysicMaterial& material = *first->sharedMaterial();
    EXPECT_EQ(material.name(), "PhysicZero");
    EXPECT_EQ(material.dynamicFriction, 0.0f);
    EXPECT_EQ(material.staticFriction, 0.0f);
    EXPECT_EQ(material.bounciness, 0.0f);
    // Under the Minimum rule zero beats the other surface: paired with friction 0.6 the result is
    // min(0, 0.6) = 0.
    EXPECT_EQ(material.frictionCombine, engine::PhysicMaterialCombine::Minimum);
    EXPECT_EQ(material.bounceCombine, engine::PhysicMaterialCombine::Minimum);
}

TEST_F(ToolGraphSceneTest, ParticleSwitchesReachEveryEmitterInactiveOnesIncluded) {
    GameObject* root = GameObject::Create("effect");
    auto* own = root->AddComponent<engine::ParticleSystem>();
    GameObject* spark = Child("spark", root);
    auto* sparks = spark->AddComponent<engine::ParticleSystem>();
    GameObject* hidden = Child("hidden", root);
    hidden->SetActive(false);
    auto* hiddenSystem = hidden->AddComponent<engine::ParticleSystem>();
    // Turned off so that the play states below come only from the helpers.
    for (auto* system : {own, sparks, hiddenSystem}) system->main().playOnAwake = false;
    auto* sparkRenderer = spark->GetComponent<engine::ParticleSystemRenderer>();  // added on Awake
    ASSERT_NE(sparkRenderer, nullptr);
    // The hidden object is inactive and its Awake has not run, so its renderer has to be added by
    // hand.
    auto* hiddenRenderer = hidden->AddComponent<engine::ParticleSystemRenderer>();

    ToolGraph::SetObjParticleSystemEnable(true, root);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_TRUE(hiddenSystem->isPlaying());
    ToolGraph::StopParticleSystemFromObj(root);
    EXPECT_FALSE(sparks->isEmitting());
    ToolGraph::PlayParticleSystemFromObj(root);
    EXPECT_TRUE(sparks->isEmitting());
    ToolGraph::SetObjParticleSystemEnable(false, root);
    EXPECT_FALSE(own->isEmitting());

    // The scale goes onto the emitters' own transforms: hidden gets 2 beneath a root of 2, so its
    // world scale is 4.
    ToolGraph::SetObjParticleSystemSize(2, root);
    EXPECT_EQ(hidden->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));

    // Despite the name, the value lands in the renderer's sorting order.
    ToolGraph::SetParticleSystemLayer(root, 7);
    EXPECT_EQ(sparkRenderer->sortingOrder(), 7);
    ToolGraph::SetRednerSortOrder(root, 3);
    EXPECT_EQ(hiddenRenderer->sortingOrder(), 3);
    EXPECT_EQ(sparkRenderer->sortingOrder(), 3);
}

TEST_F(ToolGraphSceneTest, SpriteBoundsAndSkinnedMeshSize) {
    GameObject* root = GameObject::Create("board");
    // Without renderers below the root, the fallbacks are an empty rectangle and a size of one.
    EXPECT_EQ(ToolGraph::Get2DMaxBounds(root), engine::Rect(0, 0, 0, 0));
    EXPECT_EQ(ToolGraph::GetSkinnedMeshBoundSize(root), Vector3::one);

    engine::Texture2D* texture =
        engine::Texture2D::Create("white", 100, 100, std::vector<engine::Color32>(100 * 100));
    engine::Sprite* sprite =
        engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 100), Vector2(0.5f, 0.5f), 100.0f);
    root->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    GameObject* far = Child("far", root);
    far->transform()->SetLocalPosition(Vector3(3, -2, 0));
    far->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    // A 100-pixel sprite at 100 pixels per unit is 1 wide. The root covers -0.5 to 0.5 both ways
    // and the child 2.5 to 3.5 by -2.5 to -1.5, so together they span 4 by 3 from (-0.5, -2.5).
    EXPECT_EQ(ToolGraph::Get2DMaxBounds(root), engine::Rect(-0.5f, -2.5f, 4, 3));

    GameObject* body = Child("body", root);
    body->transform()->SetLocalScale(Vector3(2, 2, 2));
    const auto mesh = engine::Mesh::Create("body");
    mesh->SetBounds(engine::Bounds(Vector3::zero, Vector3(1, 2, 3)));
    body->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(mesh.get());
    // The mesh bounds (1, 2, 3) are multiplied by the body's scale of 2.
    EXPECT_EQ(ToolGraph::GetSkinnedMeshBoundSize(root), Vector3(2, 4, 6));
}

TEST_F(ToolGraphSceneTest, SpritesFromWholeTexturesAndObliqueFrustums) {
    engine::Texture2D* texture =
        engine::Texture2D::Create("tile", 64, 32, std::vector<engine::Color32>(64 * 32));
    engine::Sprite* sprite = ToolGraph::GetSpriteFromTexture(texture, Vector2(0.5f, 0), 32.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pixelsPerUnit(), 32.0f);
    {
        testing_support::LogCapture log;
        EXPECT_EQ(ToolGraph::GetSpriteFromTexture(nullptr, Vector2(), 1.0f), nullptr);
        EXPECT_EQ(log.errors().size(), 1u);
    }

    GameObject* eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    // Taken before the call, to show that the diagonal entries are left alone while the two skew
    // entries are replaced.
    const engine::Matrix4x4 before = camera->projectionMatrix();
    ToolGraph::SetObliqueness(0.25f, -0.5f, camera);
    const engine::Matrix4x4 after = camera->projectionMatrix();
    EXPECT_EQ(after(0, 2), 0.25f);
    EXPECT_EQ(after(1, 2), -0.5f);
    EXPECT_EQ(after(0, 0), before(0, 0));
    EXPECT_EQ(after(2, 2), before(2, 2));
}

class ToolGraphCanvasTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Screen::SetSize(540, 960, 96.0f);
    }
    void TearDown() override {
        engine::Screen::Reset();
        UiFixture::TearDown();
    }
};

TEST_F(ToolGraphCanvasTest, ScreenPointsScaleIntoTheCanvasRectangle) {
    GameObject* eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    ASSERT_EQ(canvasRect->rect().width, 1080.0f);  // the scaler doubles the 540-pixel screen
    // The result is the point's share of the screen times the rectangle's size: 270/540 × 1080 =
    // 540 and 240/960 × 1920 = 480.
    EXPECT_EQ(ToolGraph::ScreenPosToUI(Vector2(270, 240), camera, canvasRect), Vector2(540, 480));
    EXPECT_EQ(ToolGraph::ScreenPosToUI(Vector2(540, 960), camera, canvasRect), Vector2(1080, 1920));
    engine::RectTransform* panel = AddPanel("panel");
    panel->SetSizeDelta(Vector2(200, 100));
    // Half the screen each way gives half of 200 by 100, so the result counts from a corner and
    // not from the panel's centre.
    EXPECT_EQ(ToolGraph::ScreenPosToUI(Vector2(270, 480), camera, panel), Vector2(100, 50));
}

}  // namespace
