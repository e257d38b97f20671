/*
 * Checks how the object tree is searched, ordered and rearranged. Most trees are built with Make,
 * which gives each object a Named component labelled with the object's name, so a search result
 * can be compared as a plain list of labels. Activity decides much of the outcome: a search
 * limited to active objects leaves out everything below an inactive one, even objects that are
 * switched on themselves. Further tests cover sibling order, refused operations, detached objects,
 * and what outlives a scene change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Transform;

struct Named : engine::MonoBehaviour {
    std::string label;
};
// Derives from Named, so a search for Named must find it too, while a search for Special must pass
// over a plain Named.
struct Special : Named {};
// An interface beside Component, second among its class's bases, so that its pointer lies away
// from the component's.
struct Tagged {
    virtual ~Tagged() = default;
    virtual std::string tag() const = 0;
};
struct Badge : engine::MonoBehaviour, Tagged {
    std::string tag() const override { return "badge of " + gameObject()->name(); }
};

class Hierarchy : public testing_support::EngineTest {
protected:
    // Attaches the object before adding Named, and appends it after its earlier siblings, so the
    // order of the Make calls is the sibling order the tests expect.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        object->AddComponent<Named>()->label = name;
        return object;
    }
};

std::vector<std::string> Labels(const std::vector<Named*>& found) {
    std::vector<std::string> labels;
    for (const Named* component : found) labels.push_back(component->label);
    return labels;
}

// root
//   a            (inactive)
//     a1
//   b
//     b1         (inactive)
//     b2
TEST_F(Hierarchy, ComponentsInChildrenWalkSelfThenDepthFirstInSiblingOrder) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    Make("a1", a);
    GameObject* b = Make("b", root);
    GameObject* b1 = Make("b1", b);
    Make("b2", b);
    // A second Named on the same object: it is listed right after "b" and before b's children,
    // because an object's own components come first.
    b->AddComponent<Special>()->label = "b-special";
    a->SetActive(false);
    b1->SetActive(false);

    using Labels_ = std::vector<std::string>;
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Named>(true)),
              (Labels_{"root", "a", "a1", "b", "b-special", "b1", "b2"}));
    // a1 is switched on itself but drops out with its inactive parent, whereas b1 drops out alone
    // and its sibling b2 stays.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Named>(false)),
              (Labels_{"root", "b", "b-special", "b2"}));
    EXPECT_EQ(root->GetComponentInChildren<Special>()->label, "b-special");
    // The object the search starts from gets no exception: a is inactive, so nothing at or below
    // it counts.
    EXPECT_EQ(a->GetComponentInChildren<Named>(false), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Named>(true)->label, "a");
    EXPECT_EQ(b1->GetComponentInParent<Named>(true)->label, "b1");
    EXPECT_EQ(b1->GetComponentInParent<Named>(false)->label, "b");  // b1 itself is skipped
    // The path starts below the object searched from, so "root" is not part of it.
    EXPECT_EQ(root->transform()->Find("b/b2")->gameObject()->name(), "b2");
    EXPECT_EQ(root->transform()->Find("b/missing"), nullptr);
}

// The searches remember per class whether it is the kind asked for: each answer must hold for
// that class alone, whichever object or place in the list first asked it, and an interface
// reached beside Component must come back as its own pointer.
TEST_F(Hierarchy, IsASearchesAnswerPerClassWhateverOrderTheyMeetThem) {
    GameObject* first = Make("first");
    first->AddComponent<Badge>();
    first->AddComponent<Special>()->label = "first-special";
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Special>()->label = "second-special";
    // Added after the Special, the reverse of the first object, so the two lists below differ in
    // order and an answer remembered by position would show.
    second->AddComponent<Named>()->label = "second";
    GameObject* plain = Make("plain");

    using Labels_ = std::vector<std::string>;
    EXPECT_EQ(Labels(first->GetComponents<Named>()), (Labels_{"first", "first-special"}));
    EXPECT_EQ(Labels(second->GetComponents<Named>()), (Labels_{"second-special", "second"}));
    EXPECT_EQ(first->GetComponent<Special>()->label, "first-special");
    EXPECT_EQ(second->GetComponent<Special>()->label, "second-special");
    EXPECT_EQ(plain->GetComponent<Special>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Badge>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Tagged>(), nullptr);
    ASSERT_NE(first->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(first->GetComponent<Tagged>()->tag(), "badge of first");
    // The cast moves the pointer to the Tagged part of the Badge; a search handing back the
    // component's address unadjusted would fail here, and calling tag() through it would be
    // undefined.
    EXPECT_EQ(first->GetComponent<Tagged>(), static_cast<Tagged*>(first->GetComponent<Badge>()));
    EXPECT_EQ(second->GetComponents<Tagged>().size(), 0u);
    EXPECT_EQ(first->GetComponent<Transform>(), first->transform());
    // Asking for the base class gives the first behaviour, here the Named; the Transform is a
    // component but not a MonoBehaviour.
    EXPECT_EQ(plain->GetComponent<engine::MonoBehaviour>(), plain->GetComponent<Named>());
}

TEST_F(Hierarchy, FindSeesOnlyActiveObjects) {
    GameObject* root = Make("root");
    GameObject* hidden = Make("hidden", root);
    Make("inner", hidden);
    hidden->SetTag("UICamera");
    // Both the bare name and the full path from the root lead to the same object, however deep it
    // lies.
    EXPECT_EQ(GameObject::Find("inner"), hidden->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(GameObject::Find("root/hidden/inner"), GameObject::Find("inner"));
    EXPECT_EQ(GameObject::FindWithTag("UICamera"), hidden);
    hidden->SetActive(false);
    // inner was never switched off itself; its parent's state alone hides it.
    EXPECT_EQ(GameObject::Find("inner"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("UICamera"), nullptr);
}

// The same tree in the active scene and a survivor in the persistent one; a detached object
// (as loaded templates are) is never searched.
TEST_F(Hierarchy, FindObjectOfTypeTakesTheFirstActiveMatchInWalkOrder) {
    GameObject* root = Make("root");
    GameObject* hidden = Make("hidden", root);
    Make("hiddenChild", hidden)->AddComponent<Special>()->label = "hidden-special";
    GameObject* shown = Make("shown", root);
    shown->AddComponent<Special>()->label = "shown-special";
    GameObject* keeper = Make("keeper");
    keeper->AddComponent<Special>()->label = "keeper-special";
    engine::Object::DontDestroyOnLoad(keeper);
    hidden->SetActive(false);
    const auto detached = GameObject::CreateDetached("detached");
    detached->AddComponent<Special>()->label = "detached-special";

    EXPECT_EQ(engine::Object::FindObjectOfType<Named>()->label, "root");  // "is a": root's own
    // hiddenChild comes earlier in the walk but lies under an inactive parent, so the next match
    // wins.
    EXPECT_EQ(engine::Object::FindObjectOfType<Special>()->label, "shown-special");
    shown->SetActive(false);
    // The persistent scene is searched as well, once the active scene has no match left.
    EXPECT_EQ(engine::Object::FindObjectOfType<Special>()->label, "keeper-special");
    keeper->SetActive(false);
    EXPECT_EQ(engine::Object::FindObjectOfType<Special>(), nullptr);
    hidden->SetActive(true);
    // shown and keeper are still off, so the match that was passed over before is now the only
    // active one.
    EXPECT_EQ(engine::Object::FindObjectOfType<Special>()->label, "hidden-special");
}

TEST_F(Hierarchy, SiblingOrderAndReparenting) {
    GameObject* root = Make("root");
    GameObject* x = Make("x", root);
    GameObject* y = Make("y", root);
    GameObject* z = Make("z", root);
    // The order goes from x, y, z to z, x, y; moving x last then gives z, y, x.
    z->transform()->SetSiblingIndex(0);
    EXPECT_EQ(z->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject(), x);
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject(), y);

    testing_support::LogCapture log;
    // y is a child of root, so this would close a loop. It is refused with one error and root
    // stays without a parent.
    root->transform()->SetParent(y->transform());
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(root->transform()->parent(), nullptr);
    // An index past the last child gives null and logs an error instead of reading out of range.
    EXPECT_EQ(root->transform()->GetChild(7), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);

    root->transform()->DetachChildren();
    EXPECT_EQ(root->transform()->childCount(), 0);
    // The three children become roots of the scene beside root itself, hence 4.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 4);
    EXPECT_TRUE(z->activeInHierarchy());
}

TEST_F(Hierarchy, DetachedObjectsAreNeverActive) {
    auto detached = GameObject::CreateDetached("template");
    detached->AddComponent<Named>();
    // Switched on itself, yet not active in the hierarchy, since it belongs to no scene.
    EXPECT_TRUE(detached->activeSelf());
    EXPECT_FALSE(detached->activeInHierarchy());
    EXPECT_EQ(detached->scene(), nullptr);
    // Ownership passes to the scene here, so from now on the object is reached through the
    // returned pointer. Its behaviours awake on entering the scene, not when they were added.
    GameObject* placed = engine::SceneManager::GetActiveScene().AddRoot(std::move(detached));
    EXPECT_TRUE(placed->activeInHierarchy());
    EXPECT_TRUE(placed->GetComponent<Named>()->awoken());
}

TEST_F(Hierarchy, SurvivorsOfSceneLoadsStay) {
    GameObject* keeper = Make("keeper");
    GameObject* local = Make("local");
    engine::Ref<GameObject> keeperRef(keeper), localRef(local);
    engine::Object::DontDestroyOnLoad(keeper);
    // Replacing the scene frees local at once, with no Step in between; keeper has left that scene
    // and keeps its address.
    engine::SceneManager::ReplaceActiveScene("Next");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(localRef);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
}

}  // namespace
