// Definition objects: described data assets read from JSON files.

#include <gtest/gtest.h>

#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::Object;
using engine::Resources;
using template_tests::Tuning;

// The file gives level 4, which differs from the 1 of a fresh Tuning, so a test can tell a value
// that was read from a default.
class DefinitionTest : public assets_testing::TemplateFixture {
protected:
    void SetUp() override {
        TemplateFixture::SetUp();
        Write("Vals/Game.json",
              R"({"level": 4, "steps": [0.5, 1], "icon": "Sprites/icon",
                  "prefab": {"asset": "Prefab/Spark"}})");
    }
};

TEST_F(DefinitionTest, ReadsTheFieldsAndStaysTheSameObject) {
    Tuning* tuning = Resources::Load<Tuning>("Vals/Game");
    ASSERT_NE(tuning, nullptr) << testing::PrintToString(log_.errors());
    EXPECT_EQ(tuning->name(), "Game");
    EXPECT_EQ(tuning->level, 4);
    EXPECT_EQ(tuning->steps, (std::vector<float>{0.5f, 1.0f}));
    // References in the file lead to the same shared objects that a direct load gives, so
    // comparing pointers is enough.
    EXPECT_EQ(tuning->icon.get(), Resources::Load<engine::Sprite>("Sprites/icon"));
    EXPECT_EQ(tuning->prefab.get(), Resources::Load<engine::GameObject>("Prefab/Spark"));

    tuning->level = 5;  // a run-time change that later loads must see
    // Only a raw pointer is held here, yet the definition has to survive. If it were freed, the
    // next load would read the file again and give level 4.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<Tuning>("Vals/Game"), tuning);
    EXPECT_EQ(tuning->level, 5);

    Object::Destroy(tuning);
    // The frame gives a destruction time to happen. Without it the test would pass even if the
    // asset were destroyed at the end of the frame.
    Step();
    EXPECT_EQ(Resources::Load<Tuning>("Vals/Game"), tuning);
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.errors()[0].rfind("Cannot destroy the asset \"Vals/Game\"", 0), 0u);
}

TEST_F(DefinitionTest, BadFilesAreRefusedWithOneLine) {
    // One file has an unknown field name and the other a known field with a value of the wrong
    // type. Either fault refuses the whole object.
    Write("Vals/Typo.json", R"({"levle": 4})");
    Write("Vals/Wrong.json", R"({"steps": "many"})");
    EXPECT_EQ(Resources::Load<Tuning>("Vals/Typo"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("Vals/Wrong"), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: \"Vals/Typo.json\": template_tests.Tuning has no field \"levle\"",
                  "Resources: \"Vals/Wrong.json\": field \"steps\": Can't assign value 'many' "
                  "(type string) to type List<System.Single>"}));
}

TEST_F(DefinitionTest, CopiesAndRunTimeInstancesCanBeDestroyed) {
    Tuning* tuning = Resources::Load<Tuning>("Vals/Game");
    Tuning* copy = Object::Instantiate(tuning);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tuning);
    EXPECT_EQ(copy->name(), "Game(Clone)");
    EXPECT_EQ(copy->level, 4);
    // The copy has its own values but shares the sprite it refers to.
    EXPECT_EQ(copy->icon.get(), tuning->icon.get());

    Tuning* made = engine::ScriptableObject::CreateInstance<Tuning>();
    ASSERT_NE(made, nullptr);
    // No file is involved, so the level is the type's default of 1.
    EXPECT_EQ(made->level, 1);
    // The cell is taken while the copy still exists, because the raw pointer must not be used
    // after the frame that destroys it.
    const std::weak_ptr<engine::ObjectCell> copyCell = copy->cell();
    Object::Destroy(copy);
    Step();
    EXPECT_TRUE(copyCell.expired());
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
