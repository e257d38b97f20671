/*
 * Checks the ToolCore helpers that search an object tree, attach, wrap, delete and relayer its
 * objects, and set the render queue of its graphics. Several tests build the fixture's tree: root
 * has the children first, second and plain, grand hangs below the inactive first, and the probes
 * carry the labels A to E. Ordinary destruction is deferred, so a test has to call Step before the
 * parent's child count drops.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Image.h"
#include "framework/utils/tool/ToolCore.h"
#include "tests/framework_utils/SceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using testing_support::LogCapture;

using ToolCoreSearchTest = SceneTest;

// FindScript looks at the object alone, while the child searches begin with the object itself, so
// first finds its own B. That is why FindScriptsInChildInSelf lists the probes of second twice,
// once from the object and once from the search below it.
TEST_F(ToolCoreSearchTest, OwnSearchStopsAtTheObjectWhileChildSearchGoesOn) {
    BuildTree();
    EXPECT_EQ(ToolCore::FindScript<Probe>(plain), nullptr);
    EXPECT_EQ(ToolCore::FindScript<Probe>(second)->label, "D");
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(first)->label, "B");
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(root, "item_x")->label, "C");
    EXPECT_EQ(ToolCore::FindScriptInChildren<Probe>(root)->label, "A");
    EXPECT_EQ(Labels(ToolCore::FindScriptInChilds<Probe>(root)),
              Labels(ToolCore::FindScriptsInChild<Probe>(root)));
    // The name filter accepts part of a name: item_ matches item_x but not item.
    EXPECT_EQ(Labels(ToolCore::FindScriptsInChild<Probe>(root, "item_")),
              (std::vector<std::string>{"C"}));
    EXPECT_EQ(ToolCore::FindScriptSelf_Children<Probe>(root, "item")->label, "B");
    EXPECT_EQ(Labels(ToolCore::FindScriptsInChildInSelf<Probe>(second)),
              (std::vector<std::string>{"D", "E", "D", "E"}));
    EXPECT_EQ(ToolCore::FindGameObject(root, "plain"), plain);
    EXPECT_EQ(ToolCore::GetRoot(grand), root);
}

// The second name is looked for below the object that the first one names. plain has no item_x
// under it and nowhere does not exist; both give null instead of falling back to a search from
// root.
TEST_F(ToolCoreSearchTest, TwoStepSearchStartsFromTheNamedObject) {
    BuildTree();
    // root1 may name the start object itself.
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(root, "root", "item_x")->label, "C");
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(root, "item", "item_x")->label, "C");
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(root, "plain", "item_x"), nullptr);
    EXPECT_EQ(ToolCore::FindScriptInChild<Probe>(root, "nowhere", "item_x"), nullptr);
}

// A search for the base class also finds the derived SpecialProbe, but a search for SpecialProbe
// does not accept the plain Probe on item.
TEST_F(ToolCoreSearchTest, RunTimeKindMatchesTheClassAndItsDerivedClasses) {
    BuildTree();
    GameObject* special = Child(second, "special");
    special->AddComponent<Other>();
    special->AddComponent<SpecialProbe>("S");
    engine::TypeOf<SpecialProbe>();  // the registry knows the classes it has described
    const engine::TypeInfo& probeType = engine::TypeOf<Probe>();
    auto* found = ToolCore::FindScriptInChild(root, probeType, "special");
    ASSERT_NE(found, nullptr);
    // The cast holds because the search has accepted the component as a Probe.
    EXPECT_EQ(static_cast<Probe*>(found)->label, "S");
    EXPECT_EQ(ToolCore::FindScriptInChild(root, probeType, "item")->gameObject(), first);
    EXPECT_EQ(ToolCore::FindScriptInChild(root, engine::TypeOf<SpecialProbe>(), "item"), nullptr);
    EXPECT_EQ(ToolCore::FindScriptInChild(Ref<GameObject>(), probeType, "item"), nullptr);
}

// The children are marked at once, but the parent goes on counting them until the next frame:
// other has 2 children before Step and 0 after. ClearChildrenImmediate needs no Step.
TEST_F(ToolCoreSearchTest, DeleteAllChildReachesTheSameChildrenAsClearChildren) {
    BuildTree();
    ToolCore::DeleteAllChild(root->transform());
    for (GameObject* child : {first, second, plain}) {
        EXPECT_FALSE(child->activeSelf());
        EXPECT_TRUE(child->IsDestroyPending());
    }
    GameObject* other = GameObject::Create("other");
    std::vector<GameObject*> children{Child(other, "x"), Child(other, "y")};
    ToolCore::ClearChildren(other->transform());
    for (GameObject* child : children) EXPECT_TRUE(child->IsDestroyPending());
    EXPECT_EQ(other->transform()->childCount(), 2);
    Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(other->transform()->childCount(), 0);

    Child(other, "z");
    ToolCore::ClearChildrenImmediate(other->transform());
    EXPECT_EQ(other->transform()->childCount(), 0);
}

// Attaching sets the local scale to one and the local position to zero but keeps the rotation of
// 45 degrees. With an empty parent the call changes nothing, so the scale stays 3.
TEST_F(ToolCoreSearchTest, ParentingAndCreationResetTheLocalPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* go = GameObject::Create("go");
    go->transform()->SetPosition({1.0f, 1.0f, 1.0f});
    go->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    go->transform()->SetRotation(Quaternion::Euler({0.0f, 45.0f, 0.0f}));

    ToolCore::SetGameObjectParent(go, Ref<engine::Transform>());  // nothing at all
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(go->transform()->localScale(), Vector3(3.0f, 3.0f, 3.0f));

    ToolCore::SetGameObjectParent(go, parent->transform());
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(go->transform()->rotation() == Quaternion::Euler({0.0f, 45.0f, 0.0f}));

    GameObject* made = ToolCore::CreateObj(parent->transform());
    EXPECT_EQ(made->name(), "New Game Object");
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    // A local position of zero puts the new object where its parent is, at x = 4.
    EXPECT_EQ(made->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(made->transform()->localScale(), Vector3::one);
    EXPECT_EQ(ToolCore::CreateObj(Ref<engine::Transform>())->transform()->parent(), nullptr);
}

// The wrapper takes the object's place under the parent but sits at the world origin, not at the
// parent. The wrapped object keeps its world position, here x = 4 + 1 = 5.
TEST_F(ToolCoreSearchTest, PackParentObjectWrapsInPlace) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    GameObject* packed = Child(parent, "packed");
    packed->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    GameObject* pack = ToolCore::PackParentObject(packed);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->transform()->parent(), parent->transform());
    ASSERT_EQ(pack->transform()->childCount(), 1);
    EXPECT_EQ(pack->transform()->GetChild(0), packed->transform());
    EXPECT_EQ(pack->transform()->position(), Vector3::zero);
    EXPECT_EQ(packed->transform()->position(), Vector3(5.0f, 2.0f, 0.0f));

    LogCapture capture;
    // An object at the top of the scene offers no parent to hang the wrapper on, so the call gives
    // null and logs the object's name.
    EXPECT_EQ(ToolCore::PackParentObject(parent), nullptr);
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"ToolCore.PackParentObject: parent has no parent"}));
}

// The change covers the whole subtree, inactive objects included, and nothing above its start:
// setting first moves grand to 10 and leaves root on 9.
TEST_F(ToolCoreSearchTest, LayersReachEveryDescendantByNumberOrName) {
    BuildTree();
    ToolCore::SetGameObjectLayer(root, 9);
    for (GameObject* object : {root, first, grand, second, plain}) EXPECT_EQ(object->layer(), 9);
    ASSERT_TRUE(engine::LayerMask::SetLayerName(10, "FightZone"));
    ToolCore::SetGameObjectLayer(first, "FightZone");
    EXPECT_EQ(grand->layer(), 10);  // below an inactive child
    EXPECT_EQ(root->layer(), 9);
    ToolCore::SetGameObjectLayer(root, "Default");
    EXPECT_EQ(grand->layer(), 0);

    LogCapture capture;
    // An unknown name leaves the layers alone, so grand keeps the 0 it got from Default.
    ToolCore::SetGameObjectLayer(root, "Nowhere");
    EXPECT_EQ(grand->layer(), 0);
    EXPECT_EQ(
        capture.errors(),
        (std::vector<std::string>{"ToolCore.SetGameObjectLayer: no layer is named \"Nowhere\""}));
}

// Assert reports and returns, so the second miss is still logged after the first. It takes plain
// pointers and Ref alike.
TEST(ToolCoreAssert, LogsOnlyForAnEmptyObject) {
    LogCapture capture;
    int value = 1;
    ToolCore::Assert(&value, "present");
    ToolCore::Assert(static_cast<int*>(nullptr), "missing pointer");
    ToolCore::Assert(Ref<GameObject>(), "missing object");
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"missing pointer", "missing object"}));
}

}  // namespace

namespace {

// panel is given no material, so its graphic renders with the shared default, while icon has its
// own. The shared one outlives this test, and 3100 left on it would carry over into other tests.
TEST_F(ToolCoreSearchTest, UiRenderOrderReachesEveryGraphicsMaterialBelow) {
    GameObject* panel = GameObject::Create("panel");
    GameObject* icon = GameObject::Create("icon");
    icon->transform()->SetParent(panel->transform());
    icon->SetActive(false);  // inactive graphics are set too
    auto* shared = panel->AddComponent<engine::Image>();
    auto* own = icon->AddComponent<engine::Image>();
    const auto material = engine::Material::Create("ui", "icon");
    own->SetMaterial(material.get());

    ToolCore::SetUIRednerOrder(panel, 3100);
    EXPECT_EQ(own->materialForRendering()->renderQueue(), 3100);
    EXPECT_EQ(shared->materialForRendering()->renderQueue(), 3100);
    shared->materialForRendering()->SetRenderQueue(-1);  // the shared default goes back

    LogCapture log;
    ToolCore::SetUIRednerOrder(nullptr, 3000);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"ToolCore.SetUIRednerOrder: the object is null"});
}

}  // namespace
