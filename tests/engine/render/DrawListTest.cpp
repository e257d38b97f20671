/*
 * Checks what BuildDrawList makes of a scene: a pass for each camera, then one for each canvas,
 * with the items in drawing order and their vertices, colours and text already worked out. The
 * tests set up objects, many through the fixture's helpers, build a list and compare names, kinds,
 * order and vertex data. A list is a snapshot, so a later change to a material or a shader global
 * shows in the next list built. A list must be kept alive while its items are read by reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawKind;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

constexpr int kUiLayer = 5;
constexpr int kHiddenLayer = 8;

// Gives the names of the items' sources in drawing order, so a test can compare a whole pass with
// a list of strings.
std::vector<std::string> SourceNames(const engine::DrawPass& pass) {
    std::vector<std::string> names;
    for (const DrawItem& item : pass.items) names.push_back(item.source->name());
    return names;
}

class DrawListTest : public render_testing::RenderTest {
protected:
    SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order,
                              Vector3 position = Vector3::zero) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // One triangle in the xy plane at `z`, facing a camera that looks along +z when `facing`.
    engine::MeshRenderer* AddTriangle(const std::string& name, float z, bool facing,
                                      engine::Material* material) {
        meshes.push_back(engine::Mesh::Create(name));
        engine::Mesh* mesh = meshes.back().get();
        mesh->SetVertices({{0, 0, z}, {0, 1, z}, {1, 1, z}});
        // Front faces wind clockwise as the camera sees them. From (0, 0) up to (0, 1) and right
        // to (1, 1) is clockwise; swapping the last two indices turns the face away.
        mesh->SetTriangles(facing ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2, 1});
        // Needs the triangles to be set first, since the normals follow from their winding.
        mesh->RecalculateNormals();
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    void SetUp() override {
        RenderTest::SetUp();
        // 200 × 100 pixels give a sprite of 2 × 1 units, which the expected positions below depend
        // on.
        sprite = SolidSprite(200, 100, Color::white);
    }

    engine::Sprite* sprite = nullptr;
    // Owns the meshes for the length of the test, as the mesh filters are given raw pointers. When
    // the vector grows it moves the unique_ptrs, not the meshes, so those pointers stay valid.
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
};

TEST_F(DrawListTest, CamerasByDepthAndRenderersByLayerOrderAndDistance) {
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    // The UI camera is made first but has the greater depth, so its pass must come second.
    engine::Camera* ui = OrthographicCamera("ui");
    ui->SetDepth(1);
    ui->SetCullingMask(1 << kUiLayer);
    ui->SetClearFlags(engine::CameraClearFlags::Depth);
    engine::Camera* world = OrthographicCamera("world");
    world->SetDepth(0);
    // The world camera takes every layer but these two, so the sprite on the hidden layer shows in
    // neither pass.
    world->SetCullingMask(~((1 << kUiLayer) | (1 << kHiddenLayer)));
    world->SetBackgroundColor(Color::blue);

    // Layer outranks order, and order outranks distance: back 9 comes before default 1, and front
    // 0 comes after the ties. On equal layer and order the farther item is drawn first, and full
    // ties keep the order of creation.
    AddSprite("front 0", "Front", 0);
    AddSprite("back 9", "Back", 9);
    AddSprite("default 2 near", "Default", 2, {0, 0, 0});
    AddSprite("default 2 far", "Default", 2, {0, 0, 5});
    AddSprite("default 1", "Default", 1);
    AddSprite("tie first", "Default", 3);
    AddSprite("tie second", "Default", 3);
    auto material = engine::Material::Create("unlit", "plain");
    // At z = 2 it falls between the sprites at z = 5 and z = 0 with the same order, so meshes and
    // sprites have to be sorted together.
    AddTriangle("mesh 2 middle", 2, true, material.get())->SetSortingOrder(2);
    AddSprite("hidden layer", "Default", 0)->gameObject()->SetLayer(kHiddenLayer);
    AddSprite("ui sprite", "Default", 0)->gameObject()->SetLayer(kUiLayer);
    AddSprite("disabled", "Default", 0)->SetEnabled(false);
    AddSprite("inactive", "Default", 0)->gameObject()->SetActive(false);
    // The light yields a glow item, which comes after even the Front layer.
    GameObject::Create("lamp")->AddComponent<engine::Light>();

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 2u);  // no canvases until the UI module adds them
    EXPECT_EQ(list.passes[0].camera, world);
    EXPECT_EQ(list.passes[0].clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(list.passes[0].clearColor, Color::blue);
    EXPECT_EQ(
        SourceNames(list.passes[0]),
        (std::vector<std::string>{"back 9", "default 1", "default 2 far", "mesh 2 middle",
                                  "default 2 near", "tie first", "tie second", "front 0", "lamp"}));
    EXPECT_EQ(list.passes[0].items.back().kind, DrawKind::LightGlow);
    EXPECT_EQ(list.passes[1].camera, ui);
    EXPECT_EQ(list.passes[1].clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(SourceNames(list.passes[1]), std::vector<std::string>{"ui sprite"});
}

TEST_F(DrawListTest, CanvasesDrawOverTheWorldBySortingOrder) {
    OrthographicCamera("camera");
    // An order of 1000 counts among the camera's own items; canvases still draw later, even the
    // one with order -2.
    AddSprite("world", "Default", 1000);
    const auto addCanvas = [](const char* name, int order) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        GameObject* panel = GameObject::Create(std::string(name) + " image");
        panel->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
        panel->AddComponent<engine::Image>();
    };
    // Created in the opposite order to the one expected, so creation order alone can't make the
    // test pass.
    addCanvas("top", 3);
    addCanvas("bottom", -2);

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 3u);
    EXPECT_EQ(SourceNames(list.passes[0]), std::vector<std::string>{"world"});
    EXPECT_EQ(list.passes[1].camera, nullptr);
    // A canvas pass has no camera and must not clear, or it would wipe the world drawn before it.
    EXPECT_EQ(list.passes[1].clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(SourceNames(list.passes[1]), std::vector<std::string>{"bottom image"});
    EXPECT_EQ(list.passes[1].items[0].kind, DrawKind::Canvas);
    EXPECT_EQ(SourceNames(list.passes[2]), std::vector<std::string>{"top image"});
    // The canvas's centre lands in the middle of the screen.
    const engine::Vector4 center = list.passes[1].viewProjection * engine::Vector4(0, 0, 0, 1);
    EXPECT_NEAR(center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(center.y, 0.0f, 1e-5f);
}

TEST_F(DrawListTest, PerspectiveCamerasSortByDistanceFromTheirPosition) {
    GameObject* object = GameObject::Create("camera");
    object->transform()->SetPosition({0, 0, -10});
    object->AddComponent<engine::Camera>();
    // Both lie 10 along the view, but the one off to the side is farther from the camera.
    AddSprite("ahead", "Default", 0, {0, 0, 0});
    AddSprite("aside", "Default", 0, {8, 0, 0});
    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 1u);
    // From (0, 0, -10), ahead is 10 away and aside is √(8² + 10²) ≈ 12.8, so aside is drawn first
    // although it was created second.
    EXPECT_EQ(SourceNames(list.passes[0]), (std::vector<std::string>{"aside", "ahead"}));
    EXPECT_GT(list.passes[0].items[0].distance, list.passes[0].items[1].distance);
}

TEST_F(DrawListTest, SpritesFlipAndFillFromTheBottomWithTheCutoffShader) {
    OrthographicCamera("camera");
    SpriteRenderer* renderer = AddSprite("heart", "Default", 0, {1, 1, 0});
    renderer->SetColor({1, 0.5f, 0.5f, 1});
    renderer->SetFlipX(true);
    auto cutoff = engine::Material::Create("sprite-cutoff", "fill");
    cutoff->SetColor({0.5f, 1, 1, 1});
    // A cutoff of 0.25 hides the top quarter: the sprite spans y from 0.5 to 1.5, so what is left
    // ends at 0.5 + 0.75 = 1.25, and its uv ends at 0.75.
    cutoff->SetFloat("_Cutoff", 0.25f);
    renderer->SetSharedMaterial(cutoff.get());

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes[0].items.size(), 1u);
    const DrawItem& item = list.passes[0].items[0];
    ASSERT_EQ(item.vertices.size(), 4u);
    // The 2 × 1 unit sprite around (1, 1), showing its lower three quarters, mirrored.
    render_testing::ExpectNear(item.vertices[0].position, {2, 0.5f, 0});
    render_testing::ExpectNear(item.vertices[1].position, {2, 1.25f, 0});
    render_testing::ExpectNear(item.vertices[2].position, {0, 1.25f, 0});
    // Flipping swaps the x positions, not the uv: u = 0 now sits at the right edge, x = 2.
    EXPECT_EQ(item.vertices[0].uv, engine::Vector2(0, 0));
    EXPECT_EQ(item.vertices[1].uv, engine::Vector2(0, 0.75f));
    // Renderer and material colours are multiplied: (1, 0.5, 0.5) × (0.5, 1, 1).
    EXPECT_EQ(item.vertices[0].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(item.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));

    cutoff->SetFloat("_Cutoff", 1.0f);
    // A full cutoff leaves nothing to show, and then no item is made, not an empty one.
    EXPECT_TRUE(engine::BuildDrawList().passes[0].items.empty());
}

TEST_F(DrawListTest, LitMeshesTakeLightAndFogAndHideTheirBackFaces) {
    OrthographicCamera("camera");
    auto lit = engine::Material::Create("lit-fog", "lit");
    AddTriangle("front", 0, true, lit.get());
    // The same triangle with its winding reversed; it must be missing from the list below.
    AddTriangle("back", 0, false, lit.get());
    GameObject* sun = GameObject::Create("sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(0.5f);  // shining along +z, onto the faces that look at the camera

    engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(SourceNames(list.passes[0]), std::vector<std::string>{"front"});
    const Color alone = list.passes[0].items[0].vertices[0].color;
    EXPECT_NEAR(alone.r, 0.85f, 1e-5f);  // ambient 0.35 + the light's 0.5
    EXPECT_EQ(alone.a, 1.0f);

    // Fog from 5 units, full 10 units later: the face, 10 units away, is half fogged to black.
    engine::Shader::SetGlobalFloat("_gFogDensity", 1.0f);
    // At 10 units the fog is (10 - 5) / 10 = 0.5, so 0.85 drops to 0.425 on its way to black,
    // while alpha stays 1.
    engine::Shader::SetGlobalVector("_gFogRange", {-2, 2, 5, 10});
    engine::Shader::SetGlobalColor("_gCamClear", Color::black);
    list = engine::BuildDrawList();
    const Color fogged = list.passes[0].items[0].vertices[0].color;
    EXPECT_NEAR(fogged.g, 0.425f, 1e-5f);
    EXPECT_EQ(fogged.a, 1.0f);
}

TEST_F(DrawListTest, AFaceLitEvenlyIsOneColourAndOneLitUnevenlyKeepsItsShades) {
    OrthographicCamera("camera");
    auto lit = engine::Material::Create("lit-fog", "lit");
    const auto face = [&](const std::string& name, float x) {
        meshes.push_back(engine::Mesh::Create(name));
        engine::Mesh* mesh = meshes.back().get();
        mesh->SetVertices({{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lit.get());
    };
    // A lamp close to the left face lights its corners very differently; the right face, at the
    // edge of its range, gets a step or so more than the ambient light at some corners only.
    face("near", -2.0f);
    face("far", 3.0f);
    auto* lamp = GameObject::Create("lamp")->AddComponent<engine::Light>();
    lamp->transform()->SetPosition({-2.0f, 0.0f, -0.5f});
    // The lamp is about 5.02 from the right face's corner (3, 0, 0) and 6.02 from (4, 0, 0), so a
    // range of 6 reaches just part of that face.
    lamp->SetRange(6.0f);

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(SourceNames(list.passes[0]), (std::vector<std::string>{"near", "far", "lamp"}));
    const auto shades = [&](std::size_t item) {
        std::vector<float> reds;
        for (const engine::DrawVertex& v : list.passes[0].items[item].vertices) {
            reds.push_back(v.color.r);
        }
        return reds;
    };
    // Corners the triangles share are one vertex each: the face stays a quad.
    ASSERT_EQ(shades(0).size(), 4u);
    ASSERT_EQ(shades(1).size(), 4u);
    const std::vector<float> near = shades(0), far = shades(1);
    // The near face must keep its real gradient, so its reds have to differ by more than 0.1.
    EXPECT_GT(
        *std::max_element(near.begin(), near.end()) - *std::min_element(near.begin(), near.end()),
        0.1f);
    // Exact equality is meant: tiny differences between the corners are evened out to one colour
    // for the whole face.
    for (float red : far) EXPECT_EQ(red, far[0]);
}

}  // namespace

namespace {

class TextMeshTest : public render_testing::RenderTest {};

TEST_F(TextMeshTest, WorldTextsLayOutRunsAroundTheirAnchor) {
    OrthographicCamera("camera");
    GameObject* object = GameObject::Create("damage");
    object->transform()->SetPosition({2, 1, 0});
    auto* text = object->AddComponent<engine::TextMesh>();
    // The tags set the colour and don't count as visible text; the space after them opens the
    // second run.
    text->SetText("<color=#ff0000>-12</color> 暴击");
    text->SetFontSize(20);
    text->SetSortingOrder(7);
    EXPECT_EQ(text->visibleText(), "-12 暴击");

    // Upper-left: the box hangs right of and below the origin, 1/10 unit per font pixel.
    const engine::Bounds upperLeft = text->bounds();
    const engine::TextLayoutResult layout = text->Layout();
    EXPECT_NEAR(upperLeft.min().x, 2.0f, 1e-5f);
    EXPECT_NEAR(upperLeft.max().y, 1.0f, 1e-5f);
    EXPECT_NEAR(upperLeft.size().x, layout.width * 0.1f, 1e-5f);
    // The anchor decides which point of the box sits on the object's position, so this one puts
    // the bounds' centre at (2, 1, 0). The box then starts half its size to the left and above,
    // width × 0.05 and height × 0.05, as the last check expects.
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    render_testing::ExpectNear(text->bounds().center, {2, 1, 0}, 1e-5f);

    const engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes[0].items.size(), 2u);  // the red run and the plain one
    const DrawItem& first = list.passes[0].items[0];
    EXPECT_EQ(first.kind, DrawKind::Text);
    EXPECT_EQ(first.sortingOrder, 7);
    EXPECT_EQ(first.text.text, "-12");
    EXPECT_EQ(first.text.style.color, Color::red);
    EXPECT_EQ(first.text.style.size, 20);
    EXPECT_EQ(list.passes[0].items[1].text.text, " 暴击");
    // The first run starts at the box's top-left corner.
    render_testing::ExpectNear(first.text.localToWorld.MultiplyPoint3x4(first.text.origin),
                               {2.0f - layout.width * 0.05f, 1.0f + layout.height * 0.05f, 0},
                               1e-5f);
}

}  // namespace
