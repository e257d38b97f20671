/*
 * Exercises the Ex_GameObject helpers on small live scenes: activation, placement, deferred
 * destruction, event listeners and searches through a tree of objects. Probe components count
 * their enable and disable callbacks and carry a label, so a test can see both what a helper
 * triggered and which component it found. BuildTree sets up the shared tree: root (A) holds first
 * (B, inactive), second (D and E) and plain, and grand (C) sits under first. Step runs a frame, at
 * whose end destroyed objects are freed.
 */
#include <gtest/gtest.h>

#include "framework/utils/ex/Ex_GameObject.h"
#include "tests/framework_utils/SceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using testing_support::LogCapture;

using Ex_GameObjectTest = SceneTest;

// The helper compares the wanted state with the object's own flag, not with its visibility in the
// scene, and the probe's counters show whether a real change took place.
TEST_F(Ex_GameObjectTest, ToChangesTheOwnFlagOnlyWhenItDiffers) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = Child(parent, "child");
    Probe* probe = child->AddComponent<Probe>();
    // Adding the probe to an active object has already enabled it once, so the counts below start
    // from 1.
    ASSERT_EQ(probe->enables, 1);

    Ex_GameObject::to(child, true);  // already set: nothing happens
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->disables, 0);

    // Hiding the parent disables the probe but leaves the child's own flag set, which lets the
    // next two calls tell the flag from visibility.
    parent->SetActive(false);
    EXPECT_EQ(probe->disables, 1);
    Ex_GameObject::to(child, true);  // own flag set though not visible: nothing
    EXPECT_TRUE(child->activeSelf());
    Ex_GameObject::to(child, false);  // own flag set, parent inactive: cleared
    EXPECT_FALSE(child->activeSelf());
    // The child's own flag is now clear, so showing the parent again does not enable the probe.
    parent->SetActive(true);
    EXPECT_EQ(probe->enables, 1);

    Ex_GameObject::to(probe, true);  // the component form works on its object
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(probe->enables, 2);
    Ex_GameObject::to(probe, true);
    EXPECT_EQ(probe->enables, 2);
}

TEST_F(Ex_GameObjectTest, PositionsSetWorldOrLocalValues) {
    GameObject* parent = GameObject::Create("parent");
    // The parent is only shifted by 10 along x, so world x = local x + 10: world 12 is local 2,
    // local 3 is world 13, and world 0 is local -10.
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* child = Child(parent, "child");
    Probe* probe = child->AddComponent<Probe>();
    Ex_GameObject::pos(probe, Vector3(12.0f, 1.0f, 0.0f));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(2.0f, 1.0f, 0.0f));
    Ex_GameObject::localpos(probe, 3.0f, 0.0f, 1.0f);
    EXPECT_EQ(child->transform()->position(), Vector3(13.0f, 0.0f, 1.0f));
    Ex_GameObject::pos(probe, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-10.0f, 0.0f, 0.0f));
    Ex_GameObject::localpos(probe, Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(child->transform()->position(), Vector3(11.0f, 1.0f, 1.0f));
}

TEST_F(Ex_GameObjectTest, SafeDestoryDefersAndToleratesEmptyAndDestroyedObjects) {
    BuildTree();
    // Capturing starts before the first call, because the empty, repeated and freed cases must all
    // stay silent.
    LogCapture capture;
    Ex_GameObject::safeDestory(Ref<GameObject>());
    Ex_GameObject::safeDestory(second);
    Ex_GameObject::safeDestory(second);  // already destroyed: nothing more
    // Still there, and still found, until the end of the frame.
    EXPECT_EQ(Ex_GameObject::FindComponentInChild<Probe>(root, "item")->label, "B");
    EXPECT_EQ(Labels(Ex_GameObject::FindComponentsInChild<Probe>(root)),
              (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // The reference is taken while the object still exists. It turns false once the frame's end
    // frees the object, and is then passed in as the freed case.
    const Ref<GameObject> gone = second;
    Step();
    EXPECT_FALSE(gone);
    // Root had three children, so one fewer shows that the two calls on the same object removed it
    // once.
    EXPECT_EQ(root->transform()->childCount(), 2);
    Ex_GameObject::safeDestory(gone);  // freed: nothing
    EXPECT_TRUE(capture.lines().empty());
}

// AddListener looks for an entry of the wanted kind on the object's EventTrigger and adds the
// callback there, so repeated registrations grow one entry instead of making new ones.
TEST_F(Ex_GameObjectTest, ListenersOfOneKindShareTheLastMatchingEntry) {
    GameObject* button = GameObject::Create("button");
    Probe* probe = button->AddComponent<Probe>();
    std::vector<std::string> calls;
    // A callback may take the event data or, as in the next call, no argument at all.
    Ex_GameObject::AddListener(probe, engine::EventTriggerType::PointerClick,
                               [&](engine::BaseEventData*) { calls.push_back("first"); });
    Ex_GameObject::AddListener(probe, engine::EventTriggerType::PointerClick,
                               [&] { calls.push_back("second"); });
    Ex_GameObject::AddListener(probe, engine::EventTriggerType::PointerClick,
                               std::function<void()>());  // an empty callback is never called
    Ex_GameObject::AddListener(probe, engine::EventTriggerType::PointerDown,
                               [&] { calls.push_back("down"); });

    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // Four registrations of two kinds make two entries, one for clicks and one for presses.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    // The empty callback counts as a listener here, although it adds nothing to the calls recorded
    // below.
    EXPECT_EQ(trigger->triggers[0].callback.listenerCount(), 3);

    // Only the entry of the executed kind runs, in the order of registration, so "down" is not
    // recorded.
    engine::PointerEventData click;
    trigger->Execute(engine::EventTriggerType::PointerClick, &click);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // With two entries of a kind, the last one takes the new callback.
    engine::EventTrigger::Entry extra;
    // The second click entry goes to index 2, behind the press entry at index 1. The next listener
    // lands there, and the first click entry stays at three.
    extra.eventID = engine::EventTriggerType::PointerClick;
    trigger->triggers.push_back(extra);
    Ex_GameObject::AddListener(probe, engine::EventTriggerType::PointerClick,
                               [&] { calls.push_back("third"); });
    EXPECT_EQ(trigger->triggers[0].callback.listenerCount(), 3);
    EXPECT_EQ(trigger->triggers[2].callback.listenerCount(), 1);
    // The trigger component is reused over all the calls, never added a second time.
    EXPECT_EQ(button->GetComponents<engine::EventTrigger>().size(), 1u);
}

// The object search begins with the start object itself, goes down into inactive ones and compares
// whole names, so "ite" does not find "item".
TEST_F(Ex_GameObjectTest, RootAndObjectSearch) {
    BuildTree();
    EXPECT_EQ(Ex_GameObject::GetRoot(grand), root);
    EXPECT_EQ(Ex_GameObject::GetRoot(root), root);
    EXPECT_EQ(Ex_GameObject::FindGameObject(root, "item"), first);  // inactive, first in walk
    EXPECT_EQ(Ex_GameObject::FindGameObject(root, "item_x"), grand);
    EXPECT_EQ(Ex_GameObject::FindGameObject(root, "root"), root);
    EXPECT_EQ(Ex_GameObject::FindGameObject(root, "ite"), nullptr);
    EXPECT_EQ(Ex_GameObject::FindGameObject(Ref<GameObject>(), "item"), nullptr);
}

// The walk is depth first with a parent before its children, which gives A, B, C, D, E. A search
// for a single component needs the whole name, while the search for all of them accepts part of
// one.
TEST_F(Ex_GameObjectTest, ComponentSearchFollowsTheWalkOrder) {
    BuildTree();
    struct Case {
        const char* what;
        // A single result is wrapped in a one-element list so that all searches share one
        // comparison. A null pointer gets the label "null".
        std::vector<Probe*> found;
        std::vector<std::string> expected;
    };
    // In the "own twice" cases the start object's components come up in the walk and are then
    // appended again: D, E from second becomes D, E, D, E, and the walk from root ends with a
    // second A. Where a name is given, it also applies to the start object, so searching root for
    // "item_x" passes over A and gives C.
    const Case cases[] = {
        {"first in walk", {Ex_GameObject::FindComponentInChild<Probe>(root)}, {"A"}},
        {"first below inactive", {Ex_GameObject::FindComponentInChild<Probe>(first)}, {"B"}},
        {"first named", {Ex_GameObject::FindComponentInChild<Probe>(root, "item")}, {"B"}},
        {"first named, part only",
         {Ex_GameObject::FindComponentInChild<Probe>(root, "tem")},
         {"null"}},
        {"first named, none there",
         {Ex_GameObject::FindComponentInChild<Probe>(root, "plain")},
         {"null"}},
        {"all", Ex_GameObject::FindComponentsInChild<Probe>(root), {"A", "B", "C", "D", "E"}},
        {"all, empty name",
         Ex_GameObject::FindComponentsInChild<Probe>(root, ""),
         {"A", "B", "C", "D", "E"}},
        {"all containing",
         Ex_GameObject::FindComponentsInChild<Probe>(root, "tem"),
         {"B", "C", "D", "E"}},
        {"own first", {Ex_GameObject::FindScriptSelf_Children<Probe>(root)}, {"A"}},
        {"own first, none own", {Ex_GameObject::FindScriptSelf_Children<Probe>(plain)}, {"null"}},
        {"own skipped by name",
         {Ex_GameObject::FindScriptSelf_Children<Probe>(root, "item_x")},
         {"C"}},
        {"own by name", {Ex_GameObject::FindScriptSelf_Children<Probe>(second, "item")}, {"D"}},
        {"own twice", Ex_GameObject::FindScriptsInChildInSelf<Probe>(second), {"D", "E", "D", "E"}},
        {"own twice from root",
         Ex_GameObject::FindScriptsInChildInSelf<Probe>(root),
         {"A", "B", "C", "D", "E", "A"}},
        {"inactive start", Ex_GameObject::FindScriptsInChildInSelf<Probe>(first), {"B", "C", "B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Labels(c.found), c.expected) << c.what;

    const Ref<GameObject> none;
    EXPECT_EQ(Ex_GameObject::FindComponentInChild<Probe>(none), nullptr);
    EXPECT_TRUE(Ex_GameObject::FindComponentsInChild<Probe>(none, "").empty());
    EXPECT_TRUE(Ex_GameObject::FindScriptsInChildInSelf<Probe>(none).empty());
    EXPECT_EQ(Ex_GameObject::FindScriptSelf_Children<Probe>(none, "item"), nullptr);
    // Engine component kinds are found the same way.
    EXPECT_EQ(Ex_GameObject::FindComponentsInChild<engine::Transform>(root).size(), 5u);
}

// Given an empty reference, each helper logs one line with its own name and returns without
// acting; GetRoot also gives null. The lines are compared in call order, so moving a call means
// moving its line too.
TEST_F(Ex_GameObjectTest, HelpersGivenNoObjectSaySo) {
    LogCapture capture;
    const Ref<GameObject> none;
    const Ref<engine::Component> noComponent;
    Ex_GameObject::to(none, true);
    Ex_GameObject::to(noComponent, false);
    Ex_GameObject::pos(noComponent, Vector3::zero);
    Ex_GameObject::localpos(noComponent, 1.0f, 2.0f, 3.0f);
    Ex_GameObject::AddListener(noComponent, engine::EventTriggerType::Drag, [] {});
    EXPECT_EQ(Ex_GameObject::GetRoot(none), nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{
                                    "Ex_GameObject.to: the object is null",
                                    "Ex_GameObject.to: the object is null",
                                    "Ex_GameObject.pos: the object is null",
                                    "Ex_GameObject.localpos: the object is null",
                                    "Ex_GameObject.AddListener: the object is null",
                                    "Ex_GameObject.GetRoot: the object is null",
                                }));
}

}  // namespace
