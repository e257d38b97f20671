// A scene's template instances: {"template": path} is a copy of the template's tree made when the
// scene is read (or the template read afresh for it), named and placed by the entry, its inner
// references turned to the instance; the template itself is left as it was. The wrong forms each
// give one line and no scene switch.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFile.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector3;
using template_tests::Events;

class SceneTemplateInstanceTest : public assets_testing::TemplateFixture {
protected:
    static GameObject* Root(int index) {
        return SceneManager::GetActiveScene().roots()[static_cast<std::size_t>(index)].get();
    }
};

TEST_F(SceneTemplateInstanceTest, AnInstanceIsACopyOfTheTemplateNamedAndPlacedByTheEntry) {
    Write("Scenes/Fort.json", R"({"roots": [
        {"template": "Prefab/Turret", "name": "Tower", "id": 5,
         "transform": {"localPosition": {"x": 0, "y": 3, "z": 0}}},
        {"name": "Watch", "components": [{"type": "Turret", "fields": {"barrel": {"ref": 5}}}],
         "children": [{"template": "Prefab/Dot"}]}
    ]})");
    SceneManager::LoadScene("Fort");
    EXPECT_TRUE(Events().empty());  // nothing wakes before the switch
    Step();

    ASSERT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
    GameObject* tower = Root(0);
    EXPECT_EQ(tower->name(), "Tower");
    EXPECT_EQ(tower->layer(), 5);
    EXPECT_EQ(tower->tag(), "Enemy");
    // The given member replaces the template root's; the others stay.
    EXPECT_EQ(tower->transform()->localPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(tower->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(tower->transform()->localEulerAngles().z, 90.0f, 1e-3f);

    const auto* turret = TurretOf(tower);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->speed, 4.0f);
    EXPECT_EQ(turret->barrel.get(), Child(tower, "Barrel"));
    EXPECT_EQ(turret->muzzle.get(), Child(tower, "Barrel/Muzzle")->transform());
    EXPECT_EQ(turret->effect.get(), engine::Resources::Load<GameObject>("Prefab/Spark"));
    EXPECT_FALSE(Child(tower, "Hidden")->activeSelf());
    EXPECT_EQ(TurretOf(Root(1))->barrel.get(), tower);

    // Without a name the instance keeps the template root's, with no "(Clone)".
    GameObject* dot = Child(Root(1), "Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_NE(Child(dot, "Inner"), nullptr);

    const GameObject* turretTemplate = engine::Resources::Load<GameObject>("Prefab/Turret");
    EXPECT_EQ(turretTemplate->name(), "Turret");
    EXPECT_EQ(turretTemplate->transform()->localPosition(), Vector3(10, 0, 0));
    EXPECT_NE(TurretOf(turretTemplate)->barrel.get(), Child(tower, "Barrel"));

    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Awake Tower speed 4 barrel Barrel", "OnEnable Tower",
                            "Awake Barrel speed 1 barrel none",  // disabled: no OnEnable
                            "Awake Watch speed 1 barrel Tower", "OnEnable Watch",
                            "Awake Dot speed 1 barrel none", "OnEnable Dot"}));
    EXPECT_TRUE(log_.errors().empty());
}

// A template not loaded yet is read for its first instance and not kept; a second instance of
// it, and an instance of a loaded template (with its run-time changes), are copies. Every way,
// each instance is a tree of its own.
TEST_F(SceneTemplateInstanceTest, EachInstanceIsATreeOfItsOwnWhetherReadOrCopied) {
    const auto& kind = engine::TemplateFile::Kind();
    GameObject* loadedDot = engine::Resources::Load<GameObject>("Prefab/Dot");
    loadedDot->transform()->SetLocalScale(Vector3(7, 7, 7));
    Write("Scenes/Fort.json", R"({"roots": [
        {"template": "Prefab/Turret", "name": "First"},
        {"template": "Prefab/Turret", "name": "Second"},
        {"template": "Prefab/Dot"}
    ]})");
    SceneManager::LoadScene("Fort");
    Step();

    ASSERT_EQ(SceneManager::GetActiveScene().rootCount(), 3);
    GameObject* first = Root(0);
    GameObject* second = Root(1);
    EXPECT_TRUE(engine::Resources::IsLoaded("Prefab/Turret", kind));  // for the second
    for (GameObject* tower : {first, second}) {
        SCOPED_TRACE(tower->name());
        EXPECT_EQ(tower->transform()->localPosition(), Vector3(10, 0, 0));
        EXPECT_EQ(TurretOf(tower)->barrel.get(), Child(tower, "Barrel"));
        EXPECT_EQ(TurretOf(tower)->muzzle.get(), Child(tower, "Barrel/Muzzle")->transform());
    }
    const GameObject* turretTemplate = engine::Resources::Load<GameObject>("Prefab/Turret");
    TurretOf(first)->speed = 9.0f;
    EXPECT_EQ(TurretOf(second)->speed, 4.0f);
    EXPECT_EQ(TurretOf(turretTemplate)->speed, 4.0f);
    EXPECT_NE(TurretOf(turretTemplate)->barrel.get(), Child(first, "Barrel"));

    GameObject* dot = Root(2);
    EXPECT_NE(dot, loadedDot);
    EXPECT_EQ(dot->transform()->localScale(), Vector3(7, 7, 7));  // the loaded template's change
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(SceneTemplateInstanceTest, AWrongInstanceIsOneLineAndNoSwitch) {
    Write("Prefab/Nest.json", R"({"children": [{"template": "Prefab/Dot"}]})");
    Write("Prefab/Broken.json", R"({"children": [)");
    const struct {
        const char* entry;
        std::vector<std::string> errors;
    } cases[] = {
        {R"({"template": "Prefab/Gone", "name": "Tower"})",
         {"Resources: nothing at \"Prefab/Gone\"",
          "Resources: \"Scenes/Bad.json\": Tower: no template at \"Prefab/Gone\""}},
        {R"({"template": 3})",
         {"Resources: \"Scenes/Bad.json\": the root: \"template\" must be a template's path"}},
        {R"({"template": "Prefab/Dot", "name": "Dot", "active": false})",
         {"Resources: \"Scenes/Bad.json\": Dot: unknown member \"active\""}},
        {R"({"template": "Prefab/Nest"})",
         {"Resources: \"Prefab/Nest.json\": Nest child 0: a template instance belongs in a scene, "
          "not in a template",
          "Resources: \"Scenes/Bad.json\": the root: no template at \"Prefab/Nest\""}},
        // Templates are read ahead of the build; their faults are told as the build meets them,
        // and what the build never came to is not read for it.
        {R"({"template": "Prefab/Turret"}, {"template": "Prefab/Broken"}, {"template": "Prefab/Dot"})",
         {"Resources: \"Prefab/Broken.json\" is not valid JSON (byte 15)",
          "Resources: \"Scenes/Bad.json\": the root: no template at \"Prefab/Broken\""}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entry);
        Write("Scenes/Bad.json", std::string(R"({"roots": [)") + each.entry + "]}");
        log_.clear();
        SceneManager::LoadScene("Bad");
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
        EXPECT_EQ(log_.errors(), each.errors);
    }
    EXPECT_FALSE(engine::Resources::IsLoaded("Prefab/Dot", engine::TemplateFile::Kind()));
    const GameObject* dot = engine::Resources::Load<GameObject>("Prefab/Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_NE(Child(dot, "Inner"), nullptr);
}

}  // namespace
