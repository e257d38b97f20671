// Loading a template by one of its root's component types: the root component that "is a" T,
// the same object a template load gives; a template whose root has none is left out with one
// line, even when a child has one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::Resources;
using template_tests::Marker;
using template_tests::Turret;

class ComponentLoadTest : public assets_testing::TemplateFixture {};

TEST_F(ComponentLoadTest, GivesTheTemplatesRootComponent) {
    Turret* turret = Resources::Load<Turret>("Prefab/Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret, TurretOf(Resources::Load<GameObject>("Prefab/Turret")));
    EXPECT_EQ(turret->label, "main");  // the root's, not Barrel's disabled one
    EXPECT_EQ(Resources::Load<engine::MonoBehaviour>("Prefab/Turret"), turret);
    EXPECT_EQ(Resources::Load<Marker>("Prefab/Spark")->gameObject()->name(), "Spark");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(ComponentLoadTest, ATemplateWithoutThatComponentAtItsRootGivesNone) {
    // Turret's hidden child holds a Marker; only the root counts.
    EXPECT_EQ(Resources::Load<Marker>("Prefab/Turret"), nullptr);
    EXPECT_EQ(Resources::Load<Turret>("Prefab/Missing"), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"Resources: \"Prefab/Turret\" has no Marker at its root",
                                        "Resources: nothing at \"Prefab/Missing\""}));
}

TEST_F(ComponentLoadTest, LoadAllKeepsTheTemplatesWithThatComponentInNameOrder) {
    const std::vector<Turret*> turrets = Resources::LoadAll<Turret>("Prefab");
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0]->gameObject()->name(), "Dot");
    EXPECT_EQ(turrets[1], Resources::Load<Turret>("Prefab/Turret"));
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"Resources: \"Prefab/Spark\" has no Turret at its root"}));
}

}  // namespace
