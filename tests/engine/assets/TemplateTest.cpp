// Object templates: loading the JSON form, and the refusals of broken files.

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using template_tests::Events;
using template_tests::Marker;
using template_tests::Turret;

// Adds nothing to its base; it gives the TEST_F cases a suite name of their own, apart from the
// parameterized suite further down that shares the same base.
class TemplateTest : public assets_testing::TemplateFixture {};

// Prefab/Turret is not written here, so the base fixture has to supply it, and the literals below
// must change together with that JSON.
TEST_F(TemplateTest, LoadsTheTreeWithItsValuesOutsideEveryScene) {
    GameObject* root = Resources::Load<GameObject>("Prefab/Turret");
    // Everything after this dereferences root, so a failed load stops the test here and prints the
    // logged lines that say why.
    ASSERT_NE(root, nullptr) << testing::PrintToString(log_.errors());
    EXPECT_EQ(root->name(), "Turret");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Enemy");
    EXPECT_EQ(root->transform()->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(root->transform()->localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->scene(), nullptr);
    EXPECT_FALSE(root->activeInHierarchy());
    // Events is one list for the whole process, so this check also relies on the entries of
    // earlier tests being gone.
    EXPECT_TRUE(Events().empty());  // a template never wakes

    GameObject* barrel = Child(root, "Barrel");
    GameObject* muzzle = Child(root, "Barrel/Muzzle");
    GameObject* hidden = Child(root, "Hidden");
    ASSERT_TRUE(barrel && muzzle && hidden);
    // An inactive child is still built in full: it can be found by its path and carries its
    // component with the loaded value.
    EXPECT_FALSE(hidden->activeSelf());
    ASSERT_NE(hidden->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<Marker>()->value, 5);

    Turret* turret = TurretOf(root);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->speed, 4.0f);
    EXPECT_EQ(turret->label, "main");
    // The class default is 3, so 7 can only have come from the JSON: private described members are
    // filled as well. The speed of 4 against a default of 1 shows the same for a public one.
    EXPECT_EQ(turret->secret(), 7);
    // References are compared by address, so they must point at the very objects of this tree. The
    // type of the field picks the target: the GameObject itself, its Transform, or its Turret
    // component.
    EXPECT_EQ(turret->barrel.get(), barrel);
    EXPECT_EQ(turret->muzzle.get(), muzzle->transform());
    // Together with the check of the barrel's partner further down this is a cycle. Whichever
    // turret is filled first refers to one that is not filled yet, so filling the fields one
    // object at a time would not be enough without the targets existing beforehand.
    EXPECT_EQ(turret->partner.get(), TurretOf(barrel));
    // The last of the three entries is empty. It keeps its place in the list, so the indices of
    // the others do not shift.
    ASSERT_EQ(turret->group.size(), 3u);
    EXPECT_EQ(turret->group[0].get(), root);
    EXPECT_EQ(turret->group[1].get(), barrel);
    EXPECT_FALSE(turret->group[2]);
    ASSERT_EQ(turret->links.size(), 1u);
    EXPECT_EQ(turret->links[0].object.get(), muzzle);
    EXPECT_EQ(turret->marks.Find("tip")->get(), muzzle->transform());
    // Asset fields hold the same object that a direct load by path returns, not a copy of their
    // own.
    EXPECT_EQ(turret->icon.get(), Resources::Load<engine::Sprite>("Sprites/icon"));
    EXPECT_EQ(turret->effect.get(), Resources::Load<GameObject>("Prefab/Spark"));
    EXPECT_FALSE(TurretOf(barrel)->enabled());
    EXPECT_EQ(TurretOf(barrel)->partner.get(), turret);

    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Turret"), root);
    // The same path asked for as another type gives another object, so the type takes part in the
    // lookup. Both sides are cast to the common base because the two pointer types cannot be
    // compared directly.
    EXPECT_NE(static_cast<engine::Object*>(Resources::Load<engine::TextAsset>("Prefab/Turret")),
              static_cast<engine::Object*>(root));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(TemplateTest, TemplatesStayLoadedAndCannotBeDestroyed) {
    GameObject* root = Resources::Load<GameObject>("Prefab/Turret");
    ASSERT_NE(root, nullptr);
    // A weak pointer does not keep the icon's cell alive, so it shows whether the unload below
    // freed it. A Ref held here might hide that.
    const std::weak_ptr<engine::ObjectCell> icon = TurretOf(root)->icon->cell();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Turret"), root);
    EXPECT_FALSE(icon.expired());  // the template's field refers to it

    engine::Object::Destroy(root);
    engine::Object::Destroy(Child(root, "Barrel"));
    engine::Object::Destroy(TurretOf(root));
    // A frame passes before the checks, so a destruction that is only carried out at the end of a
    // frame would show up too.
    Step();
    // One line for each Destroy call, in call order. The line for the component names the object
    // that owns it.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Cannot destroy Turret: it lies outside every scene.",
                  "Cannot destroy Barrel: it lies outside every scene.",
                  "Cannot destroy a component of Turret: it lies outside every scene."}));
    ASSERT_NE(Child(root, "Barrel"), nullptr);
    EXPECT_NE(TurretOf(root), nullptr);
}

TEST_F(TemplateTest, NothingMovesBetweenATemplateAndTheScene) {
    GameObject* root = Resources::Load<GameObject>("Prefab/Turret");
    ASSERT_NE(root, nullptr);
    GameObject* barrel = Child(root, "Barrel");
    engine::Ref<GameObject> live = GameObject::Create("Live");
    GameObject* holder = GameObject::Create("Holder");

    // Four moves across the border follow: a live object into the template, a template object
    // under a live one, a template object to the top of a scene, and all the template's children
    // at once.
    live->transform()->SetParent(barrel->transform());
    barrel->transform()->SetParent(holder->transform());
    barrel->transform()->SetParent(nullptr);  // the root of a scene it is not in
    root->transform()->DetachChildren();
    // The second and third lines are equal because a live parent and a null parent both count as a
    // move into a scene. The refused detach gives one line for the whole call, not one for each
    // child.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Cannot move Live under Barrel: Barrel lies outside every scene (a loaded "
                  "template).",
                  "Cannot move Barrel into a scene: it lies outside every scene (a loaded "
                  "template).",
                  "Cannot move Barrel into a scene: it lies outside every scene (a loaded "
                  "template).",
                  "Cannot detach the children of Turret: it lies outside every scene (a loaded "
                  "template)."}));
    // A refusal must leave both ends as they were: the live object stays active in its scene, and
    // the barrel keeps its old parent without appearing under the holder.
    EXPECT_EQ(live->scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(live->activeInHierarchy());
    EXPECT_EQ(barrel->transform()->parent(), root->transform());
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_EQ(root->transform()->childCount(), 2);

    // Within one side, moves go on as before.
    Child(root, "Barrel/Muzzle")->transform()->SetParent(Child(root, "Hidden")->transform());
    // Finding Muzzle by its new path proves the move from Barrel to Hidden, both inside the
    // template.
    EXPECT_NE(Child(root, "Hidden/Muzzle"), nullptr);
}

TEST_F(TemplateTest, LoadsAsynchronouslyLikeAnyAsset) {
    auto request = Resources::LoadAsync<GameObject>("Prefab/Dot");
    // The request must not finish within the call itself; one frame later it is done.
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    // The synchronous load returns the object that the request produced, so both ways share one
    // loaded template.
    EXPECT_EQ(request->asset(), Resources::Load<GameObject>("Prefab/Dot"));
}

struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* label;
    std::string json;
    std::string error;  // after "Resources: \"Prefab/Broken.json\": "
};

class BrokenTemplate : public assets_testing::TemplateFixture,
                       public ::testing::WithParamInterface<BrokenCase> {};

// The whole list of errors is compared, so a second line about the same fault would fail the test
// just as a missing one would.
TEST_P(BrokenTemplate, GivesNoTemplateAndOneLine) {
    Write("Prefab/Broken.json", GetParam().json);
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Broken"), nullptr);
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{"Resources: \"Prefab/Broken.json\": " + GetParam().error});
}

// Each message starts with the place of the fault. A root without a name is called after its file,
// children follow after a slash as in Broken/A, and components and unnamed children are counted
// from 0. The full type name is added in brackets once the type is known, so an unknown type has
// none. Layer 32 is the first value above the range of 0 to 31.
INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenTemplate,
    ::testing::Values(
        BrokenCase{"NotAnObject", "[]", "the root: an object must be a JSON object"},
        BrokenCase{"UnknownMember", R"({"nmae": "x"})", "Broken: unknown member \"nmae\""},
        BrokenCase{"BadLayer", R"({"layer": 32})",
                   "Broken: \"layer\" must be an integer from 0 to 31"},
        BrokenCase{"BadActive", R"({"children": [{"name": "A", "active": 1}]})",
                   "Broken/A: \"active\" must be true or false"},
        BrokenCase{"BadTransform", R"({"transform": {"localPosition": {"x": "far"}}})",
                   "Broken: \"transform\" \"localPosition\": Can't assign value 'far' (type "
                   "string) to type System.Single (at x)"},
        BrokenCase{
            "RotationTwice",
            R"({"transform": {"localRotation": {"w": 1}, "localEulerAngles": {"z": 1}}})",
            "Broken: \"transform\" takes \"localRotation\" or \"localEulerAngles\", not both"},
        BrokenCase{"UnknownType", R"({"components": [{"type": "Nothing"}]})",
                   "Broken component 0: no registered type \"Nothing\""},
        BrokenCase{"NotAComponent", R"({"components": [{"type": "Tuning"}]})",
                   "Broken component 0: template_tests.Tuning is not a component that can be "
                   "created by type"},
        BrokenCase{"TransformAsComponent", R"({"components": [{"type": "Transform"}]})",
                   "Broken component 0: every object has its Transform; set it with "
                   "\"transform\""},
        BrokenCase{"EnabledOnAComponent",
                   R"({"components": [{"type": "Marker", "enabled": true}]})",
                   "Broken component 0 (template_tests.Marker): \"enabled\" is for behaviours "
                   "only"},
        BrokenCase{"DuplicateId", R"({"id": 1, "children": [{"name": "A", "id": 1}]})",
                   "Broken/A: id 1 is used twice"},
        BrokenCase{"UnknownField", R"({"components": [{"type": "Turret", "fields": {"sped": 2}}]})",
                   "Broken component 0 (template_tests.Turret): template_tests.Turret has no "
                   "field \"sped\""},
        BrokenCase{"WrongValue",
                   R"({"components": [{"type": "Turret", "fields": {"speed": "fast"}}]})",
                   "Broken component 0 (template_tests.Turret): field \"speed\": Can't assign "
                   "value 'fast' (type string) to type System.Single"},
        BrokenCase{"UnknownId",
                   R"({"components": [{"type": "Turret", "fields": {"barrel": {"ref": 9}}}]})",
                   "Broken component 0 (template_tests.Turret): field \"barrel\": Can't assign "
                   "value '{\"ref\":9}' (type object) to type Ref<engine.GameObject>"},
        BrokenCase{"WrongReferenceKind",
                   R"({"components": [{"type": "Marker", "id": 3},
                                      {"type": "Turret", "fields": {"partner": {"ref": 3}}}]})",
                   "Broken component 1 (template_tests.Turret): field \"partner\": Can't assign "
                   "value '{\"ref\":3}' (type object) to type Ref<template_tests.Turret>"},
        BrokenCase{"ChildNotAnObject", R"({"children": [{"name": "A"}, 7]})",
                   "Broken child 1: an object must be a JSON object"},
        BrokenCase{"ChildrenNotAnArray", R"({"children": {"name": "A"}})",
                   "Broken: \"children\" must be an array"}),
    [](const auto& info) { return std::string(info.param.label); });

// Here the field names its asset with a plain string; the self-reference test below uses an object
// with an "asset" member.
TEST_F(TemplateTest, AMissingAssetIsNamedWhereItIsMissingAndWhereItIsReferred) {
    Write("Prefab/Broken.json",
          R"({"components": [{"type": "Turret", "fields": {"icon": "Sprites/none"}}]})");
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Broken"), nullptr);
    // The order shows the nesting: the sprite is looked for while the field is being assigned, so
    // its failure is logged first and the template's own failure, which results from it, second.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: nothing at \"Sprites/none\"",
                  "Resources: \"Prefab/Broken.json\": Broken component 0 (template_tests.Turret): "
                  "field \"icon\": Can't assign value 'Sprites/none' (type string) to type "
                  "Ref<engine.Sprite>"}));
}

// Filling the effect field asks for Prefab/Loop while the first load of it is still under way.
// Without the refusal each load would start another and the recursion would not end.
TEST_F(TemplateTest, ATemplateThatRefersToItselfIsRefused) {
    Write(
        "Prefab/Loop.json",
        R"({"components": [{"type": "Turret", "fields": {"effect": {"asset": "Prefab/Loop"}}}]})");
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Loop"), nullptr);
    // The inner refusal and the failure of the outer load give a line each. Only the wording of
    // the first is fixed here, and the assertion on the size protects the index below.
    ASSERT_EQ(log_.errors().size(), 2u);
    EXPECT_EQ(log_.errors()[0], "Resources: \"Prefab/Loop.json\" refers to itself while it loads");
}

TEST_F(TemplateTest, DeepNestingIsRefused) {
    // The root object is left open so that the loops can append to it: the first opens one child
    // inside another, the second closes them from the inside out.
    std::string json = R"({"name": "n")";
    // One level more than the limit: with a limit of 64 this opens 65 levels of children below the
    // root.
    for (int i = 0; i < engine::TemplateFile::kMaxDepth + 1; ++i)
        json += R"(, "children": [{"name": "n")";
    // Each level needs its object closed before the array that holds it; the brace added
    // afterwards closes the root.
    for (int i = 0; i < engine::TemplateFile::kMaxDepth + 1; ++i) json += "}]";
    json += "}";
    Write("Prefab/Deep.json", json);
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Deep"), nullptr);
    ASSERT_EQ(log_.errors().size(), 1u);
    // The 64 is written out here and not taken from kMaxDepth, so a change of the limit has to be
    // checked against this text.
    EXPECT_NE(log_.errors()[0].find("children nested deeper than 64 levels"), std::string::npos);
}

}  // namespace
