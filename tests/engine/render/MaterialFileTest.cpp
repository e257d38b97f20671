// Material files: a shader, a render queue and property values, loaded by path; a broken file is
// one error line naming it and no material.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::Material;
using engine::Resources;

// Adds nothing to ResourceFolder; it gives these tests their own suite name and the parameterised
// suite below a base.
class MaterialFileTest : public assets_testing::ResourceFolder {};

TEST_F(MaterialFileTest, ReadsShaderQueueAndPropertiesOfEveryKind) {
    // The image has to be in the folder before the material is loaded, because "_MainTex" is
    // resolved to a texture then. The material names it without the ".png".
    CopyImage("rgba4x2.png", "Textures/stripe.png");
    Write("Materials/fill.json", R"({"shader": "sprite-cutoff", "renderQueue": 2500, "properties": {
        "_Cutoff": 0.25, "_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1},
        "_Offset": {"x": 1, "y": 2, "z": 3, "w": 4}, "_MainTex": "Textures/stripe", "_Glow": 2}})");
    Write("Materials/plain.json", R"({"shader": "sprite"})");
    Material* fill = Resources::Load<Material>("Materials/fill");
    ASSERT_NE(fill, nullptr) << testing::PrintToString(log_.errors());
    EXPECT_EQ(fill->name(), "fill");
    EXPECT_EQ(fill->shader(), "sprite-cutoff");
    EXPECT_EQ(fill->renderQueue(), 2500);
    // 0.25 and 0.5 are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(fill->GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(fill->color(), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(fill->GetVector("_Offset"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(fill->mainTexture(), Resources::Load<engine::Texture2D>("Textures/stripe"));
    EXPECT_EQ(fill->GetFloat("_Glow"), 2.0f);  // not declared by the shader: kept as a float
    // Pointers are compared: a second load of the same path must give the same object, not an
    // equal one. The texture check above relies on this as well.
    EXPECT_EQ(Resources::Load<Material>("Materials/fill"), fill);

    Material* plain = Resources::Load<Material>("Materials/plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->renderQueue(), 3000);  // the shader's
    EXPECT_EQ(plain->color(), engine::Color::white);
    EXPECT_TRUE(log_.errors().empty());
}

struct BrokenMaterial {
    const char* json;
    // Only the part after the file name; the test puts the common prefix in front.
    const char* error;
};

// MaterialFileTest is a plain fixture, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class BrokenMaterialFile : public MaterialFileTest,
                           public testing::WithParamInterface<BrokenMaterial> {};

TEST_P(BrokenMaterialFile, IsOneErrorLineAndNoMaterial) {
    Write("Materials/bad.json", GetParam().json);
    EXPECT_EQ(Resources::Load<Material>("Materials/bad"), nullptr);
    const std::vector<std::string> errors = log_.errors();
    // back() on an empty vector is undefined, so this must stop the test first. The last line
    // logged is the one compared.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), std::string("Resources: \"Materials/bad.json\": ") + GetParam().error);
}

// The cases go from the whole document inwards: its kind, the shader, unknown members, the queue,
// then single properties. A queue of 9000 is over the limit of 5000, while -1 is within it because
// it selects the shader's own queue.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMaterialFile,
    testing::Values(
        BrokenMaterial{R"([1])", "a material must be a JSON object"},
        BrokenMaterial{R"({"renderQueue": 1})", "\"shader\" must name a shader"},
        BrokenMaterial{R"({"shader": "chrome"})", "unknown shader \"chrome\""},
        BrokenMaterial{R"({"shader": "ui", "colour": 1})", "unknown member \"colour\""},
        BrokenMaterial{R"({"shader": "ui", "renderQueue": 9000})",
                       "\"renderQueue\" must be an integer from -1 to 5000"},
        BrokenMaterial{R"({"shader": "ui", "properties": []})",
                       "\"properties\" must be a JSON object"},
        BrokenMaterial{R"({"shader": "sprite-cutoff", "properties": {"_Cutoff": "high"}})",
                       "property \"_Cutoff\" must be a number"},
        BrokenMaterial{R"({"shader": "ui", "properties": {"_MainTex": "Textures/none"}})",
                       "property \"_MainTex\" names no texture"},
        BrokenMaterial{R"({"shader": "ui", "properties": {"_Odd": [1]}})",
                       "property \"_Odd\" is no float, colour, vector or texture path"}));

}  // namespace
