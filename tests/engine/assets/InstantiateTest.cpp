// Instantiate: copies of templates and live objects, their references, names, placement and
// wake-up.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/engine/assets/TemplateFixture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Resources;
using engine::Vector3;
using template_tests::Events;
using template_tests::Turret;

class InstantiateTest : public assets_testing::TemplateFixture {
protected:
    // Inside the tests this function hides the type of the same name, which is why they write
    // template_tests::Turret for the component.
    GameObject* Turret() { return Resources::Load<GameObject>("Prefab/Turret"); }
    GameObject* Dot() { return Resources::Load<GameObject>("Prefab/Dot"); }
};

TEST_F(InstantiateTest, InnerReferencesPointIntoTheCopyAndOuterOnesStay) {
    GameObject* original = Turret();
    ASSERT_NE(original, nullptr);
    GameObject* outside = GameObject::Create("Outside");
    // Changed on the loaded template before the copy: the copy takes the values as they are now.
    TurretOf(original)->speed = 9.0f;
    // A live object outside the template's tree: the copy has to keep pointing at it, as it has no
    // counterpart in the copy.
    TurretOf(original)->outsider = outside;
    TurretOf(original)->SetSecret(11);

    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Turret(Clone)");
    // No scene is named, so the copy goes into the active one.
    EXPECT_EQ(copy->scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Enemy");
    GameObject* barrel = Child(copy, "Barrel");
    GameObject* muzzle = Child(copy, "Barrel/Muzzle");
    GameObject* hidden = Child(copy, "Hidden");
    // Stops the test here if a child was not copied, before the pointers are used below.
    ASSERT_TRUE(barrel && muzzle && hidden);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<template_tests::Marker>()->value, 5);

    template_tests::Turret* turret = TurretOf(copy);
    EXPECT_EQ(turret->speed, 9.0f);
    EXPECT_EQ(turret->secret(), 11);
    EXPECT_EQ(turret->label, "main");
    // Each kind of holder is followed into the copy: an object, a transform, a component, list
    // entries, a struct within a list and a map's value. One that was missed would still point
    // into the template.
    EXPECT_EQ(turret->barrel.get(), barrel);
    EXPECT_EQ(turret->muzzle.get(), muzzle->transform());
    EXPECT_EQ(turret->partner.get(), TurretOf(barrel));
    EXPECT_EQ(turret->group[0].get(), copy);
    EXPECT_EQ(turret->group[1].get(), barrel);
    // A null entry stays null and keeps its place, so the list's indices mean the same in the
    // copy.
    EXPECT_FALSE(turret->group[2]);
    EXPECT_EQ(turret->links[0].object.get(), muzzle);
    EXPECT_EQ(turret->marks.Find("tip")->get(), muzzle->transform());
    // The two turrets refer to each other, so no copying order could have both targets ready. Each
    // reference has to find its counterpart wherever it stands in the tree.
    EXPECT_EQ(TurretOf(barrel)->partner.get(), turret);
    EXPECT_FALSE(TurretOf(barrel)->enabled());
    // Outside the tree: the sprite, the other template, the live object.
    EXPECT_EQ(turret->icon.get(), TurretOf(original)->icon.get());
    EXPECT_EQ(turret->effect.get(), Resources::Load<GameObject>("Prefab/Spark"));
    EXPECT_EQ(turret->outsider.get(), outside);

    // The template is untouched and still asleep.
    EXPECT_EQ(TurretOf(original)->barrel.get(), Child(original, "Barrel"));
    EXPECT_FALSE(original->activeInHierarchy());
    // Awake saw the copied values; the disabled behaviour woke without OnEnable.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Turret(Clone) speed 9 barrel Barrel",
                                                  "OnEnable Turret(Clone)",
                                                  "Awake Barrel speed 1 barrel none"}));
    EXPECT_TRUE(log_.errors().empty());
}

// The source may be a live object or a component as well as a template. The suffix is added each
// time, and references are followed into the newest copy.
TEST_F(InstantiateTest, CopiesOfCopiesAndOfComponentsAreTheirOwn) {
    GameObject* first = Object::Instantiate(Turret());
    GameObject* second = Object::Instantiate(first);
    EXPECT_EQ(second->name(), "Turret(Clone)(Clone)");
    EXPECT_EQ(TurretOf(second)->barrel.get(), Child(second, "Barrel"));

    template_tests::Turret* barrelTurret = TurretOf(Child(first, "Barrel"));
    // Given a component, the call copies the whole object that holds it and returns the matching
    // component of the copy.
    template_tests::Turret* copied = Object::Instantiate(barrelTurret);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, barrelTurret);
    EXPECT_EQ(copied->gameObject()->name(), "Barrel(Clone)");
    // The original Barrel has a parent, but the copy was given none and does not inherit it.
    EXPECT_EQ(copied->gameObject()->transform()->parent(), nullptr);
    // Its partner lies outside the copied subtree, so it stays.
    EXPECT_EQ(copied->partner.get(), TurretOf(first));
}

// Works on two live trees, so that both sides can be changed without touching the loaded template.
TEST_F(InstantiateTest, ACopyOwnsItsValuesAndOutlivesTheTreeItWasTakenFrom) {
    GameObject* original = Object::Instantiate(Turret());
    GameObject* copy = Object::Instantiate(original);
    template_tests::Turret* from = TurretOf(original);
    template_tests::Turret* to = TurretOf(copy);
    // Changes to either side after the copy stay on that side: every container and text is the
    // copy's own.
    to->label = "copy";
    // The fourth entry. The original's list is cleared below, and the copy must still count four.
    to->group.emplace_back(copy);
    to->links[0].label = "changed";
    *to->marks.Find("tip") = nullptr;
    from->speed = 8.0f;
    from->group.clear();
    EXPECT_EQ(from->label, "main");
    EXPECT_EQ(from->links[0].label, "tip");
    EXPECT_EQ(from->marks.Find("tip")->get(), Child(original, "Barrel/Muzzle")->transform());
    // Still the speed from the file, although the original was set to 8 after the copy was made.
    EXPECT_EQ(to->speed, 4.0f);
    EXPECT_EQ(to->group.size(), 4u);
    EXPECT_EQ(to->group[0].get(), copy);

    // A part taken out of the copy (as a weapon model is) keeps its values when the rest goes;
    // what pointed into the freed tree reads as gone, what pointed outside stays.
    GameObject* barrel = Child(copy, "Barrel");
    EXPECT_EQ(TurretOf(barrel)->partner.get(), to);
    // The barrel has to leave the tree first, or it would be destroyed along with its parent.
    barrel->transform()->SetParent(nullptr);
    // Takes effect at once, without a frame, so the lines below see the result. From here on
    // neither `copy` nor `to` may be used.
    Object::DestroyImmediate(copy);
    template_tests::Turret* kept = TurretOf(barrel);
    EXPECT_FALSE(kept->partner);
    EXPECT_FALSE(kept->enabled());
    // The original's barrel still has its partner, so destroying one tree did not reach the other.
    EXPECT_EQ(TurretOf(Child(original, "Barrel"))->partner.get(), from);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(InstantiateTest, PlacementFollowsTheArguments) {
    GameObject* holder = GameObject::Create("Holder");
    // The holder stands away from the origin, so local and world positions differ by 10 in x and
    // each case below shows which one was kept.
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    engine::Transform* parent = holder->transform();
    const Quaternion turn = Quaternion::Euler(Vector3(0, 0, 90));

    GameObject* atRoot = Object::Instantiate(Dot());
    EXPECT_EQ(atRoot->transform()->parent(), nullptr);
    EXPECT_EQ(atRoot->transform()->position(), Vector3(1, 2, 3));

    // With only a parent, the template's position is taken as local: 10 + 1 = 11 in the world.
    GameObject* local = Object::Instantiate(Dot(), parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    // The flag keeps the template's position as a world position, so the copy stays at x = 1 in
    // spite of the parent.
    GameObject* world = Object::Instantiate(Dot(), parent, true);
    EXPECT_EQ(world->transform()->parent(), parent);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    GameObject* posed = Object::Instantiate(Dot(), Vector3(5, 6, 7), turn);
    EXPECT_EQ(posed->transform()->parent(), nullptr);
    EXPECT_EQ(posed->transform()->position(), Vector3(5, 6, 7));
    EXPECT_EQ(posed->transform()->rotation(), turn);

    // A position passed in is a world position even with a parent, so the local x becomes 5 - 10 =
    // -5.
    GameObject* posedUnder = Object::Instantiate(Dot(), Vector3(5, 6, 7), turn, parent);
    EXPECT_EQ(posedUnder->transform()->parent(), parent);
    EXPECT_EQ(posedUnder->transform()->position(), Vector3(5, 6, 7));
    EXPECT_EQ(posedUnder->transform()->localPosition(), Vector3(-5, 6, 7));

    // A live child copied without a parent goes to the root where the child is in the world.
    GameObject* inner = Child(local, "Inner");
    GameObject* innerCopy = Object::Instantiate(inner);
    EXPECT_EQ(innerCopy->transform()->parent(), nullptr);
    EXPECT_EQ(innerCopy->transform()->position(), Vector3(11, 2, 3));
    EXPECT_EQ(innerCopy->name(), "Inner(Clone)");
}

TEST_F(InstantiateTest, AwakeSeesTheCopyWhereItWasPut) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* under = Object::Instantiate(Dot(), holder->transform());
    // The position was recorded during Awake. Reading 11 and not 1 shows that the parent was set
    // before the copy woke.
    EXPECT_EQ(TurretOf(under)->positionAtAwake, Vector3(11, 2, 3));
    GameObject* posed = Object::Instantiate(Dot(), Vector3(5, 6, 7), Quaternion::identity);
    EXPECT_EQ(TurretOf(posed)->positionAtAwake, Vector3(5, 6, 7));
    // The name already has its suffix when the copy is looked up under its parent.
    EXPECT_EQ(Child(holder, "Dot(Clone)"), under);
}

TEST_F(InstantiateTest, ACopyUnderAnInactiveParentSleeps) {
    GameObject* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    GameObject* copy = Object::Instantiate(Dot(), sleeper->transform());
    // The copy's own flag is on. It is the parent that keeps it asleep.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_TRUE(Events().empty());
    // Awake is put off, not lost: both calls come within SetActive, without a frame in between.
    sleeper->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Dot(Clone) speed 1 barrel none",
                                                  "OnEnable Dot(Clone)"}));
}

TEST_F(InstantiateTest, WhatCannotBeCopiedIsAnErrorLine) {
    // A component can be added without being registered, but a copy has to create one through the
    // registry, which does not know this type.
    struct Unregistered : engine::MonoBehaviour {};
    GameObject* live = GameObject::Create("Live");
    live->AddComponent<Unregistered>();
    EXPECT_EQ(Object::Instantiate(live), nullptr);
    // The type is spelled out because a bare nullptr gives the compiler nothing to deduce it from.
    EXPECT_EQ(Object::Instantiate<GameObject>(nullptr), nullptr);
    EXPECT_EQ(Object::Instantiate(Resources::Load<engine::Sprite>("Sprites/icon")), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Instantiate: a component of Live has a type the registry cannot create "
                  "(describe and register it)",
                  "Instantiate: the object to copy is null",
                  "Instantiate: icon is not a scene object, a component or a definition object"}));
    // Only Live is left, so the refused copy did not leave a half-made object in the scene.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1);
}

}  // namespace
