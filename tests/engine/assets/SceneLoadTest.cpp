// Scene files: loading replaces the active scene's objects at the start of the next frame,
// except the survivors of scene loads; a missing or broken scene changes nothing.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using template_tests::Events;

// Scene names are looked up below "Scenes/", so the file written here is loaded as "Arena".
class SceneLoadTest : public assets_testing::TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        // Gun refers to id 2, which appears only later in the file, so references can be resolved
        // only after both roots have been read.
        Write("Scenes/Arena.json", R"({"roots": [
            {"name": "Gun", "components": [{"type": "Turret", "fields": {"barrel": {"ref": 2}}}]},
            {"name": "Target", "id": 2, "children": [{"name": "Bullseye"}]}
        ]})");
    }
};

TEST_F(SceneLoadTest, ReplacesTheSceneAtTheStartOfTheNextFrame) {
    Ref<GameObject> old = GameObject::Create("Old");
    Ref<GameObject> keeper = GameObject::Create("Keeper");
    engine::Object::DontDestroyOnLoad(keeper.get());

    SceneManager::LoadScene("Arena");
    EXPECT_TRUE(old);  // the frame that asked runs on among the old objects
    EXPECT_TRUE(Events().empty());
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    const engine::Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "Arena");
    // Keeper survives the switch but is not counted among the new scene's roots, which are just
    // Gun and Target.
    ASSERT_EQ(scene.rootCount(), 2);
    GameObject* gun = scene.roots()[0].get();
    EXPECT_EQ(gun->name(), "Gun");
    EXPECT_TRUE(gun->activeInHierarchy());
    EXPECT_EQ(TurretOf(gun)->barrel.get(), scene.roots()[1].get());
    EXPECT_EQ(GameObject::Find("Target/Bullseye")->name(), "Bullseye");
    // The barrel already has its name in the Awake line, so fields and references are filled in
    // before Awake runs. The entry sets no speed, so 1 is the component's default.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Awake Gun speed 1 barrel Target", "OnEnable Gun"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(SceneLoadTest, AnAsynchronousLoadReportsTheSwitch) {
    Ref<GameObject> old = GameObject::Create("Old");
    // The returned operation stays at progress 0 until the switch, then reads 1 and done after the
    // same Step that replaces the objects.
    const auto loading = SceneManager::LoadSceneAsync("Arena");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isDone());
    EXPECT_EQ(loading->progress(), 0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    Step();
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(loading->progress(), 1.0f);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_NE(GameObject::Find("Gun"), nullptr);

    // A scene that cannot be found gives null at once, not an operation that never finishes.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"Resources: nothing at \"Scenes/Nowhere\""}));
}

TEST_F(SceneLoadTest, AMissingOrBrokenSceneLeavesTheCurrentOneAlone) {
    // Broken is valid JSON that names an unregistered component type; Flat has an array where the
    // top-level object should be.
    Write("Scenes/Broken.json", R"({"roots": [{"components": [{"type": "Nothing"}]}]})");
    Write("Scenes/Flat.json", R"([{"name": "A"}])");
    Ref<GameObject> current = GameObject::Create("Current");
    // All four requests come in one frame and all fail, so Step has nothing to switch to. The last
    // names a file that exists, but the ".." left after "Scenes/" is put in front gets it refused.
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene("Broken");
    SceneManager::LoadScene("Flat");
    SceneManager::LoadScene("../Scenes/Arena");
    Step();
    EXPECT_TRUE(current);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: nothing at \"Scenes/Nowhere\"",
                  "Resources: \"Scenes/Broken.json\": GameObject component 0: no registered type "
                  "\"Nothing\"",
                  "Resources: \"Scenes/Flat.json\": a scene is a JSON object with only a "
                  "\"roots\" array",
                  "Resources: refused \"Scenes/../Scenes/Arena\": \"..\" is not allowed"}));
}

}  // namespace
