/*
 * Checks the rules that renderers, mesh filters and shaders keep about shared state. Reading
 * material() or mesh() swaps a shared asset for a private copy, which goes away when it is
 * destroyed or, for a material, replaced, while the shared one stays with the code that created
 * it. Global shader values and sorting layers are reached by name or by an id that outlives resets
 * and reordering. Bad input is refused with an error line and leaves the earlier state in place,
 * so many tests compare the captured log as a whole.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::SpriteRenderer;

// Two renderers start on one material, so a test can change what the first one uses and see that
// the second is not affected.
class MaterialTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        shared = Material::Create("sprite-cutoff", "heart");
        // Set explicitly so that the copy test can see a value carried over from the original.
        shared->SetFloat("_Cutoff", 0.5f);
        first = GameObject::Create("first")->AddComponent<SpriteRenderer>();
        second = GameObject::Create("second")->AddComponent<SpriteRenderer>();
        first->SetSharedMaterial(shared.get());
        second->SetSharedMaterial(shared.get());
    }

    // Owned by the fixture; the renderers get the raw pointer and must not free it.
    std::unique_ptr<Material> shared;
    SpriteRenderer* first = nullptr;
    SpriteRenderer* second = nullptr;
};

TEST_F(MaterialTest, TheRendererCopiesItsMaterialOnFirstAccess) {
    EXPECT_EQ(first->sharedMaterial(), shared.get());
    // This call makes the copy. From then on material() returns that same copy, and
    // sharedMaterial() returns it too instead of the original.
    Material* own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "heart (Instance)");
    EXPECT_EQ(own->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(first->material(), own);
    EXPECT_EQ(first->sharedMaterial(), own);

    own->SetFloat("_Cutoff", 0.9f);
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(second->sharedMaterial(), shared.get());

    // The copy is the renderer's: destroying it, or giving the renderer another material,
    // frees it.
    engine::Ref<Material> ownRef(own);
    // Destroy is followed by a Step before the check, unlike DestroyImmediate in the mesh test
    // below. Once the copy is gone the renderer falls back to the material it was copied from.
    engine::Object::Destroy(own);
    Step();
    EXPECT_FALSE(ownRef);
    EXPECT_EQ(first->sharedMaterial(), shared.get());
    // A fresh copy is made, then freed as soon as a material is set, with no Step between, even
    // though the one set is the very material it was copied from.
    ownRef = first->material();
    first->SetSharedMaterial(shared.get());
    EXPECT_FALSE(ownRef);
    // With no material there is nothing to copy, so material() gives null.
    first->SetSharedMaterial(nullptr);
    EXPECT_EQ(first->material(), nullptr);
}

TEST_F(MaterialTest, PropertiesReadTheirValueOrTheShadersDefault) {
    // "_Color" was never set here; it counts because the shader declares it, and it reads as white
    // by default.
    EXPECT_TRUE(shared->HasProperty("_Cutoff"));
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(shared->renderQueue(), 2450);
    shared->SetRenderQueue(3100);
    EXPECT_EQ(shared->renderQueue(), 3100);
    // -1 drops the override, so the queue is the shader's 2450 again.
    shared->SetRenderQueue(-1);
    EXPECT_EQ(shared->renderQueue(), 2450);

    // Undeclared names keep what is set; reading one never set is an error.
    shared->SetVector("_Wind", {1, 2, 3, 4});
    EXPECT_EQ(shared->GetVector("_Wind"), engine::Vector4(1, 2, 3, 4));
    testing_support::LogCapture log;
    // A missing property still gives a usable answer, zero or null, along with the error line.
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(shared->GetTexture("_NoiseTex"), nullptr);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Material heart has no float property _Glow",
                                        "Material heart has no texture property _NoiseTex"}));

    // Emptied so that the next list holds only the two shader errors.
    log.clear();
    EXPECT_EQ(Material::Create("toon", "odd"), nullptr);
    // A refused shader name leaves the material with the shader it had, whereas Create with such a
    // name gives no material at all.
    shared->SetShader("toon");
    EXPECT_EQ(shared->shader(), "sprite-cutoff");
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Unknown shader \"toon\" for material odd",
                                        "Unknown shader \"toon\" for material heart"}));
}

TEST_F(MaterialTest, GlobalShaderValuesAreKeptByName) {
    engine::Shader::SetGlobalFloat("_gFogDensity", 0.75f);
    engine::Shader::SetGlobalVector("_gFogRange", {-2, 2, 30, 20});
    engine::Shader::SetGlobalColor("_gSkyFogColor", Color::cyan);
    auto* noise = SolidTexture(4, 4, Color::gray);
    engine::Shader::SetGlobalTexture("_gNoiseTex", noise);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_gFogDensity"), 0.75f);
    EXPECT_EQ(engine::Shader::GetGlobalVector("_gFogRange"), engine::Vector4(-2, 2, 30, 20));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_gSkyFogColor"), Color::cyan);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_gNoiseTex"), noise);
    // Names never set read as zero, and as clear rather than white for a colour.
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_gNever"), 0.0f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_gNever"), Color::clear);
}

// The room sets its values every frame by id: the id is the name's, through every reset.
TEST_F(MaterialTest, GlobalShaderValuesSetByIdAreTheNamesValues) {
    const int fog = engine::Shader::PropertyToID("_gFogDensity");
    const int range = engine::Shader::PropertyToID("_gFogRange");
    const int clear = engine::Shader::PropertyToID("_gCamClear");
    EXPECT_EQ(engine::Shader::PropertyToID("_gFogDensity"), fog);
    EXPECT_NE(range, fog);
    EXPECT_NE(clear, range);
    // Asking for an id only registers the name; it does not give it a value.
    EXPECT_FALSE(engine::Shader::HasGlobalColor("_gCamClear"));
    engine::Shader::SetGlobalFloat(fog, 0.5f);
    engine::Shader::SetGlobalVector(range, {1, 2, 3, 4});
    engine::Shader::SetGlobalColor(clear, Color::magenta);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_gFogDensity"), 0.5f);
    EXPECT_EQ(engine::Shader::GetGlobalVector("_gFogRange"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_gCamClear"), Color::magenta);
    EXPECT_TRUE(engine::Shader::HasGlobalColor("_gCamClear"));
    engine::Shader::SetGlobalFloat("_gFogDensity", 0.25f);  // by name: the same value
    // One value stands behind the name whichever kind it is read as: a float of 0.25 read as a
    // vector is (0.25, 0, 0, 0).
    EXPECT_EQ(engine::Shader::GetGlobalVector("_gFogDensity"), engine::Vector4(0.25f, 0, 0, 0));

    // Values go but ids stay, so code that looked up its ids once can go on using them after a
    // reset.
    engine::Shader::ResetGlobals();
    EXPECT_FALSE(engine::Shader::HasGlobalColor("_gCamClear"));
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_gFogDensity"), 0.0f);
    EXPECT_EQ(engine::Shader::PropertyToID("_gCamClear"), clear);
    engine::Shader::SetGlobalColor(clear, Color::cyan);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_gCamClear"), Color::cyan);

    testing_support::LogCapture log;
    // The offset of 1000 is meant to land past every id handed out, so that both a negative id and
    // one that is too large are tried.
    const int never = engine::Shader::PropertyToID("_gNeverGiven") + 1000;
    engine::Shader::SetGlobalFloat(-1, 1.0f);
    engine::Shader::SetGlobalColor(never, Color::red);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "Unknown global shader property id -1",
                                "Unknown global shader property id " + std::to_string(never)}));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_gNeverGiven"), Color::clear);
}

TEST_F(MaterialTest, SortingLayersKeepTheirIdsAndGiveTheirOrder) {
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    const int front = engine::SortingLayer::NameToID("Front");
    first->SetSortingLayerName("Front");
    EXPECT_EQ(first->sortingLayerID(), front);
    EXPECT_EQ(engine::SortingLayer::GetLayerValueFromID(front), 2);
    // "Default" is missing from this list but is still there, in first place: the values become
    // Default 0, Front 1, Back 2. The id of "Front" does not change, so a renderer that was put in
    // it stays in it.
    engine::SortingLayer::SetLayers({"Front", "Back"});
    EXPECT_EQ(engine::SortingLayer::NameToID("Front"), front);
    EXPECT_EQ(engine::SortingLayer::GetLayerValueFromID(front), 1);  // after "Default"
    EXPECT_EQ(first->sortingLayerName(), "Front");

    testing_support::LogCapture log;
    // Both calls are refused, by name and by id, and the renderer stays in the default layer.
    second->SetSortingLayerName("Nowhere");
    second->SetSortingLayerID(99);
    EXPECT_EQ(second->sortingLayerName(), "Default");
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Unknown sorting layer \"Nowhere\"",
                                                      "Unknown sorting layer id 99 for second"}));
}

TEST(MeshTest, NormalsBoundsAndTriangleChecks) {
    auto mesh = engine::Mesh::Create("roof");
    // Two faces of a roof ridge along z, both wound clockwise as seen from above.
    mesh->SetVertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 2}, {0, 1, 2}, {1, 0, 2}});
    // Vertices 0, 3 and 1 give edges (0, 0, 2) and (1, 1, 0), whose cross product (-2, 2, 0)
    // points up and outwards; turning the order round would point it down. Vertex 1 lies on the
    // ridge and is used by two triangles of each slope, so the sideways parts cancel and its
    // normal is straight up.
    mesh->SetTriangles({0, 3, 1, 3, 4, 1, 1, 4, 5, 1, 5, 2});
    mesh->RecalculateNormals();
    render_testing::ExpectNear(mesh->normals()[1], {0, 1, 0});
    render_testing::ExpectNear(mesh->normals()[0], {-0.7071068f, 0.7071068f, 0});
    // Bounds take a centre and a full size, not half extents: x from -1 to 1 gives 0 and 2, y from
    // 0 to 1 gives 0.5 and 1.
    EXPECT_EQ(mesh->bounds(), engine::Bounds({0, 0.5f, 1}, {2, 1, 2}));

    testing_support::LogCapture log;
    mesh->SetTriangles({0, 1});
    // Six vertices allow indices 0 to 5. This call and the ones just before and after it are
    // refused, so submesh 0 keeps its 12 indices.
    mesh->SetTriangles({0, 1, 6}, 0);
    mesh->SetUV({{0, 0}});
    // The second submesh has to exist before it is filled; its 3 indices bring the total from
    // triangles() to 15.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 12u);
    EXPECT_EQ(mesh->triangles().size(), 15u);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Mesh roof: 2 triangle indices are not whole triangles",
                                        "Mesh roof: triangle index 6 names no vertex",
                                        "Mesh roof: 1 texture coordinates for 6 vertices"}));
}

TEST_F(MaterialTest, AMeshFilterCopiesItsMeshOnFirstAccessToo) {
    auto shape = engine::Mesh::Create("shape");
    shape->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    auto* filter = GameObject::Create("mesh")->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(shape.get());
    engine::Mesh* own = filter->mesh();
    ASSERT_NE(own, shape.get());
    EXPECT_EQ(filter->sharedMesh(), own);
    // Emptying the copy must leave the original with its three vertices.
    own->SetVertices({});
    EXPECT_EQ(shape->vertexCount(), 3);
    engine::Ref<engine::Mesh> ownRef(own);
    engine::Object::DestroyImmediate(own);
    EXPECT_FALSE(ownRef);
    EXPECT_EQ(filter->sharedMesh(), shape.get());

    // Assets the test made itself are its own to free.
    testing_support::LogCapture log;
    // The smart pointer still owns shape, so destroying it here as well would free it twice; the
    // call is refused with an error.
    engine::Object::DestroyImmediate(shape.get());
    EXPECT_EQ(log.errors(), std::vector<std::string>{
                                "Cannot destroy shape: it belongs to the code that created it."});
}

}  // namespace

namespace {

struct ShaderNameCase {
    const char* asked;
    // The name of the engine shader that must be found, which may be the asked name itself.
    const char* drawnWith;  // null: unknown
};

class ShaderNameTest : public testing::TestWithParam<ShaderNameCase> {};

TEST_P(ShaderNameTest, ContentNamesFindTheEngineShaderStandingInForThem) {
    const ShaderNameCase& c = GetParam();
    const engine::ShaderInfo* shader = engine::Shader::Find(c.asked);
    // Unknown names end here, since there is no shader to read a name from.
    if (!c.drawnWith) {
        EXPECT_EQ(shader, nullptr);
        return;
    }
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name, c.drawnWith);
}

// Lookup needs the whole name in the right case: "Diffuse" is found and "diffuse" is not.
INSTANTIATE_TEST_SUITE_P(
    Names, ShaderNameTest,
    testing::Values(ShaderNameCase{"Custom/Diffuse2DTexture_noShadow_gray", "sprite-gray"},
                    ShaderNameCase{"Diffuse", "lit-fog"}, ShaderNameCase{"sprite", "sprite"},
                    ShaderNameCase{"sprite-gray", "sprite-gray"},
                    // Near misses are no shader at all, never a silent default.
                    ShaderNameCase{"Custom/Diffuse2DTexture_noShadow", nullptr},
                    ShaderNameCase{"diffuse", nullptr}, ShaderNameCase{"", nullptr}));

TEST_F(MaterialTest, TheGreySpriteShaderTakesGrayFromZero) {
    auto gray = Material::Create("Custom/Diffuse2DTexture_noShadow_gray", "cell");
    ASSERT_NE(gray, nullptr);
    // The material reports the engine's name for the shader, not the content name it was created
    // with.
    EXPECT_EQ(gray->shader(), "sprite-gray");
    EXPECT_TRUE(gray->HasProperty("_gray"));
    EXPECT_EQ(gray->GetFloat("_gray"), 0.0f);
    gray->SetFloat("_gray", 1.0f);
    EXPECT_EQ(gray->GetFloat("_gray"), 1.0f);
}

}  // namespace
