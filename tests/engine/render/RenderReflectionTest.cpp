/*
 * Checks the reflection data of the render components in two ways: through the type registry, by
 * names, bases and field order, and through the JSON reader, by filling live components from text
 * and reading them back through their own accessors. The names and nesting used here are those
 * that template data has to match.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::TypeRegistry;

class RenderReflectionTest : public render_testing::RenderTest {};

TEST_F(RenderReflectionTest, ComponentsAreRegisteredWithTheirBasesAndFields) {
    const std::vector<std::pair<std::string, std::string>> bases = {
        {"engine.Camera", "engine.Behaviour"},
        {"engine.Light", "engine.Behaviour"},
        {"engine.SpriteRenderer", "engine.Renderer"},
        {"engine.MeshRenderer", "engine.Renderer"},
        {"engine.MeshFilter", "engine.Component"},
        {"engine.TextMesh", "engine.Renderer"},
        {"engine.ParticleSystem", "engine.MonoBehaviour"},
        {"engine.ParticleSystemRenderer", "engine.Renderer"},
    };
    for (const auto& [name, base] : bases) {
        const engine::TypeInfo* type = TypeRegistry::Find(name);
        // Stops at the first unknown name, since the checks after it follow the pointer.
        ASSERT_NE(type, nullptr) << name;
        ASSERT_NE(type->base(), nullptr) << name;
        EXPECT_EQ(type->base()->fullName(), base) << name;
    }
    // Needs no null check, because the loop above has already found this name.
    const engine::TypeInfo* sprite = TypeRegistry::Find("engine.SpriteRenderer");
    std::vector<std::string> names;
    for (const engine::FieldInfo& field : sprite->fields()) names.emplace_back(field.name());
    // Compared as an ordered list, so a field that is added, renamed or moved fails here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "sortingOrder", "sortingLayerID", "shadowCastingMode", "receiveShadows",
                         "materials", "sprite", "color", "flipX", "flipY", "drawMode", "size"}));
}

TEST_F(RenderReflectionTest, TemplateJsonFillsTheFields) {
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // The enum is given by its name and the colour as an object of channels.
    ASSERT_TRUE(engine::JsonReader::ReadInto(*camera, nlohmann::ordered_json::parse(R"({
        "orthographic": true, "orthographicSize": 7.5, "clearFlags": "Depth", "depth": 2,
        "backgroundColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}})")));
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 7.5f);
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->backgroundColor(), engine::Color(1, 0.5f, 0, 1));

    engine::GameObject* fx = engine::GameObject::Create("fx");
    // Kept inactive so that the values are read before the system can wake and play.
    fx->SetActive(false);
    auto* system = fx->AddComponent<engine::ParticleSystem>();
    // The burst count and the rate give no mode and are read as plain constants.
    ASSERT_TRUE(engine::JsonReader::ReadInto(*system, nlohmann::ordered_json::parse(R"({
        "main": {"duration": 2, "loop": false,
                 "startLifetime": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 3}},
        "emission": {"rateOverTime": {"constantMax": 0},
                     "bursts": [{"time": 0.5, "count": {"constantMax": 12}}]},
        "randomSeed": 9})")));
    EXPECT_EQ(system->main().duration, 2.0f);
    EXPECT_FALSE(system->main().loop);
    // Halfway between the two constants: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_EQ(system->main().startLifetime.Evaluate(0, 0.5f), 2.0f);
    ASSERT_EQ(system->emission().bursts.size(), 1u);
    EXPECT_EQ(system->emission().bursts[0].count.constant(), 12.0f);
    EXPECT_EQ(system->randomSeed(), 9u);
}

}  // namespace
