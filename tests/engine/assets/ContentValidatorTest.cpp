// The validator names each broken reference in one line (the game's content itself is checked
// where the game's types are known: tests/game_data/check).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentValidator.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::ContentValidator;

// The tests write files next to the fixture's own, and CheckAll() walks them all, so a fault in a
// fixture file would show up in every test here.
class ContentValidatorTest : public assets_testing::TemplateFixture {};

TEST_F(ContentValidatorTest, WellFormedFixturesPass) {
    // References of each kind that resolve: an object's own id (1), the id given to a template's
    // instance (2), a sprite path and a template path.
    Write("Scenes/Range.json", R"({"roots": [
        {"name": "Gun", "id": 1, "components": [{"type": "Turret", "fields": {
            "icon": "Sprites/icon", "barrel": {"ref": 1}, "effect": {"asset": "Prefab/Spark"}}}]},
        {"template": "Prefab/Dot", "id": 2},
        {"name": "Sight", "components": [{"type": "Turret", "fields": {"barrel": {"ref": 2}}}]}
    ]})");
    EXPECT_EQ(ContentValidator::CheckAll(), std::vector<std::string>{});
}

TEST_F(ContentValidatorTest, EachBrokenReferenceIsOneLine) {
    // The root has no "name", so the faults call it Tower after the file. The child's path is then
    // Tower/Top.
    Write("Prefab/Broken/Tower.json", R"({
        "components": [
            {"type": "Turret", "fields": {
                "icon": "Sprites/gone", "barrel": {"ref": 99}, "effect": {"asset": "Prefab/Nowhere"},
                "links": [{"label": "tip", "object": {"ref": 98}}], "nonsense": 1}},
            {"type": "NoSuchComponent"}
        ],
        "children": [{"name": "Top", "components": [{"type": "Turret", "fields": {"icon": "Sprites/missing"}}]}]
    })");
    const std::vector<std::string> faults = ContentValidator::CheckAll();
    // The file says "Turret", but the faults give the registered full name, template_tests.Turret.
    const std::string where =
        "Prefab/Broken/Tower.json: Tower component 0 (template_tests.Turret) field ";
    // The order is part of the check: the fields as they are written, then the next component,
    // then the children. One fault does not stop the walk, so all seven are listed.
    const std::vector<std::string> expected{
        where + "\"icon\": no Sprite at \"Sprites/gone\"",
        where + "\"barrel\": no id 99 in this file",
        where + "\"effect\": no template at \"Prefab/Nowhere\"",
        where + "\"links\"[0].\"object\": no id 98 in this file",
        where + "\"nonsense\": no such field in template_tests.Turret",
        "Prefab/Broken/Tower.json: Tower component 1: no registered component type "
        "\"NoSuchComponent\"",
        "Prefab/Broken/Tower.json: Tower/Top component 0 (template_tests.Turret) field \"icon\": "
        "no Sprite at \"Sprites/missing\"",
    };
    // This has to hold before the next line, which would step past the end of a shorter list.
    ASSERT_GE(faults.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(faults.begin(), faults.begin() + expected.size()), expected);
    // Then the loader's own refusal of the file.
    ASSERT_EQ(faults.size(), expected.size() + 1);
    // rfind with position 0 tests for a prefix. The loader's own reason after it is left open.
    // With this line the list has eight entries.
    EXPECT_EQ(faults.back().rfind("Prefab/Broken/Tower.json: does not load: ", 0), 0u)
        << faults.back();
}

TEST_F(ContentValidatorTest, AScenesInstanceOfAMissingTemplateIsNamed) {
    Write("Scenes/Range.json", R"({"roots": [{"template": "Prefab/Gone", "name": "Tower"}]})");
    const std::vector<std::string> faults = ContentValidator::CheckAll();
    // One line comes from the walk and one from loading the file as a whole.
    ASSERT_EQ(faults.size(), 2u);
    // The instance is named by its own "name", Tower, as there is no template to take one from.
    EXPECT_EQ(faults[0], "Scenes/Range.json: Tower: no template at \"Prefab/Gone\"");
    EXPECT_EQ(faults[1].rfind("Scenes/Range.json: does not load: ", 0), 0u) << faults[1];
}

}  // namespace
