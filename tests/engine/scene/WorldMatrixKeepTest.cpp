// The world matrices a Transform keeps between reads: after every kind of change, each object's
// matrices read back exactly what composing its chain afresh gives. Every matrix is read once
// before the change, so a matrix that was kept and not forgotten shows as a difference. Under a
// RectTransform the chain follows the rectangles, the canvas and the screen, which tell no
// Transform when they change.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Ref;
using engine::Space;
using engine::Transform;
using engine::Vector3;

// The chain composed from the local values, as the Transform composes it, without anything kept.
Matrix4x4 Composed(const Transform& transform) {
    // Built from the local values alone, which are stored and not derived, so nothing stale can
    // slip into the expected result.
    const Matrix4x4 local = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(),
                                           transform.localScale());
    // Each parent's chain is multiplied out before the child's matrix is applied. Float products
    // depend on their grouping, so another grouping could differ in the last bits and fail the
    // exact comparison.
    return transform.parent() ? Composed(*transform.parent()) * local : local;
}

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) {
    // Compares exactly, since a tolerance could let a slightly outdated matrix pass; even 0 and -0
    // count as different.
    return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0;
}

// root ─ mid ─ leaf, and a second tree other ─ otherChild; every object turned, scaled and
// moved so that no change is hidden by an identity.
struct Trees {
    // Parents are added before their children, because Add needs the parent's Transform.
    Trees() {
        root = Add("root", nullptr, {1, 2, 3}, {0, 30, 0}, {2, 2, 2});
        mid = Add("mid", root, {0, 1, 4}, {10, 0, 20}, {1, 0.5f, 1});
        leaf = Add("leaf", mid, {3, 0, -1}, {0, 0, 45}, {1, 1, 3});
        other = Add("other", nullptr, {-5, 0, 2}, {0, -60, 10}, {0.5f, 0.5f, 0.5f});
        otherChild = Add("otherChild", other, {1, 1, 1}, {5, 5, 5}, {2, 1, 1});
    }

    Transform* Add(const std::string& name, Transform* parent, Vector3 position, Vector3 degrees,
                   Vector3 scale) {
        Transform* made = Make(name, parent, position, degrees, scale);
        // Recorded as a Ref to the object and not as a Transform, so the entry turns empty if a
        // change destroys the object.
        all.emplace_back(made->gameObject());
        return made;
    }

    // Makes an object without recording it in a list, for callers that keep their own.
    static Transform* Make(const std::string& name, Transform* parent, Vector3 position,
                           Vector3 degrees, Vector3 scale) {
        Transform* made = GameObject::Create(name)->transform();
        // Keeping the local values avoids a conversion through the parent; all three are set right
        // after in any case.
        if (parent) made->SetParent(parent, false);
        made->SetLocalPosition(position);
        made->SetLocalEulerAngles(degrees);
        made->SetLocalScale(scale);
        return made;
    }

    // Every object made, empty once freed.
    std::vector<Ref<GameObject>> all;
    // Plain pointers that do not notice destruction: after a change that destroys mid, go through
    // the list above instead.
    Transform* root = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
    Transform* otherChild = nullptr;
};

// The results are thrown away; the reads matter only because they make the Transform work out and
// keep its matrices.
void ReadEverything(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        // A change may have destroyed the object, and its Ref is then empty.
        if (!object) continue;
        const Transform& transform = *object->transform();
        (void)transform.localToWorldMatrix();
        (void)transform.worldToLocalMatrix();
        (void)transform.position();
    }
}

void ExpectFresh(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        if (!object) continue;
        const Transform& transform = *object->transform();
        SCOPED_TRACE(object->name());
        // Worked out anew for each object, so a parent's stale matrix cannot hide the same mistake
        // in its child.
        const Matrix4x4 fresh = Composed(transform);
        EXPECT_TRUE(SameBits(transform.localToWorldMatrix(), fresh));
        // The inverse is kept as well, so it is compared too: it could stay behind although the
        // forward matrix was renewed.
        EXPECT_TRUE(SameBits(transform.worldToLocalMatrix(), fresh.inverse()));
        const Vector3 local = transform.localPosition();
        const Vector3 position = transform.position();
        // The position is the parent's matrix applied to the local position, and for a root simply
        // the local position, matching to the bit.
        const Vector3 expected =
            transform.parent() ? Composed(*transform.parent()).MultiplyPoint3x4(local) : local;
        EXPECT_EQ(std::memcmp(&position, &expected, sizeof(Vector3)), 0);
    }
}

// Every matrix read, so that each is kept; the change; then every object against its chain.
void ExpectChangeSeen(const std::vector<Ref<GameObject>>& objects,
                      const std::function<void()>& change) {
    // Without this read nothing might be kept yet, and a change that fails to discard old matrices
    // would go unnoticed.
    ReadEverything(objects);
    change();
    ExpectFresh(objects);
}

class WorldMatrixKeep : public testing_support::EngineTest {};

TEST_F(WorldMatrixKeep, EveryChangeOfPlacementOrParentIsSeenBelowIt) {
    // Takes the trees as an argument because each change is applied to a newly built set.
    struct Change {
        const char* name;
        std::function<void(Trees&)> apply;
    };
    // Covers local setters, world setters, relative moves, changes of parent and destruction. Most
    // act on root or mid, so that objects below the changed one must follow as well.
    const std::vector<Change> changes = {
        {"root local position",
         [](Trees& t) {
             t.root->SetLocalPosition({4, 4, 4});
         }},
        {"root local rotation",
         [](Trees& t) { t.root->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
        {"root local scale",
         [](Trees& t) {
             t.root->SetLocalScale({1, 3, 1});
         }},
        {"root local euler angles",
         [](Trees& t) {
             t.root->SetLocalEulerAngles({45, 0, 0});
         }},
        {"mid world position",
         [](Trees& t) {
             t.mid->SetPosition({7, 8, 9});
         }},
        {"mid world rotation", [](Trees& t) { t.mid->SetRotation(Quaternion::Euler(90, 0, 0)); }},
        {"mid world euler angles",
         [](Trees& t) {
             t.mid->SetEulerAngles({0, 90, 0});
         }},
        {"mid position and rotation",
         [](Trees& t) {
             t.mid->SetPositionAndRotation({1, 1, 1}, Quaternion::Euler(0, 0, 30));
         }},
        {"mid forward",
         [](Trees& t) {
             t.mid->SetForward({1, 0, 1});
         }},
        {"mid translated in its own space",
         [](Trees& t) {
             t.mid->Translate({0, 0, 2});
         }},
        {"mid translated in the world",
         [](Trees& t) {
             t.mid->Translate({0, 2, 0}, Space::World);
         }},
        {"mid turned in its own space",
         [](Trees& t) {
             t.mid->Rotate({0, 15, 0});
         }},
        {"mid turned in the world",
         [](Trees& t) {
             t.mid->Rotate({15, 0, 0}, Space::World);
         }},
        {"mid turned about a point",
         [](Trees& t) {
             t.mid->RotateAround({0, 0, 0}, {0, 1, 0}, 40);
         }},
        {"mid looking at a point",
         [](Trees& t) {
             t.mid->LookAt(Vector3{9, 0, 9});
         }},
        {"leaf looking at another object", [](Trees& t) { t.leaf->LookAt(t.otherChild); }},
        {"mid moved, keeping its world placement", [](Trees& t) { t.mid->SetParent(t.other); }},
        {"mid moved, keeping its local placement",
         [](Trees& t) { t.mid->SetParent(t.other, false); }},
        {"mid to the root, keeping its world placement",
         [](Trees& t) { t.mid->SetParent(nullptr); }},
        {"mid to the root, keeping its local placement",
         [](Trees& t) { t.mid->SetParent(nullptr, false); }},
        {"the root's children detached", [](Trees& t) { t.root->DetachChildren(); }},
        {"other moved under the leaf", [](Trees& t) { t.other->SetParent(t.leaf, false); }},
        {"a detached object adopted under the leaf",
         [](Trees& t) {
             // Its matrix is read while it stands alone, so one is already kept at the moment of
             // adoption; it must be dropped when leaf becomes the parent.
             auto detached = GameObject::CreateDetached("adopted");
             detached->transform()->SetLocalPosition({1, 0, 0});
             (void)detached->transform()->localToWorldMatrix();
             // Joins the list during the change, so the check that follows, which goes through
             // this same list, covers it too.
             t.all.emplace_back(t.leaf->AdoptChild(std::move(detached)));
         }},
        {"the leaf taken out and its old parent destroyed",
         [](Trees& t) {
             // The leaf has to leave first, as destroying mid takes its children along.
             t.leaf->SetParent(t.other);
             engine::Object::DestroyImmediate(t.mid->gameObject());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Built anew for each change, so no change starts from the result of another.
        Trees trees;
        ExpectChangeSeen(trees.all, [&] { change.apply(trees); });
        // And once more after each tree moves as a whole: whatever now hangs where must follow
        // its new parents, not its old ones.
        ExpectChangeSeen(trees.all, [&] {
            // Both trees move in one change. If mid now hangs under other, for instance, it must
            // follow other's turn and ignore root's move.
            trees.root->SetLocalPosition(trees.root->localPosition() + Vector3{0.5f, -1, 2});
            trees.other->SetLocalRotation(Quaternion::Euler(0, 10, 0) *
                                          trees.other->localRotation());
        });
        // Destroys only objects without a parent, since their subtrees go with them; entries freed
        // that way are empty when the loop reaches them, hence the check before the use.
        for (const Ref<GameObject>& object : trees.all) {
            if (object && !object->transform()->parent())
                engine::Object::DestroyImmediate(object.get());
        }
    }
}

class WorldMatrixUnderRects : public testing_support::UiFixture {};

TEST_F(WorldMatrixUnderRects, PlainObjectsBelowARectangleFollowWhatPlacesIt) {
    // A panel pinned to the canvas's top-left corner, a plain sprite on it, a plain part below.
    engine::RectTransform* panel = AddPanel("panel");
    // Both anchors sit in the same corner, so a change of the canvas's size shifts the panel
    // without any setter of the panel being called.
    panel->SetAnchorMin({0, 1});
    panel->SetAnchorMax({0, 1});
    Trees trees;
    // The whole first tree now hangs below a rectangle, while the second stays a plain tree that
    // these changes must leave correct.
    trees.root->SetParent(panel, false);
    // A plain holder with a plain child, whose Transform a RectTransform takes over below.
    Transform* holder = Trees::Make("holder", canvasRect, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    Transform* held = Trees::Make("held", holder, {2, 0, 0}, {0, 0, 10}, {1, 1, 1});
    // A copy of the list, extended by the two objects made here; the changes below add none.
    std::vector<Ref<GameObject>> objects = trees.all;
    objects.emplace_back(holder->gameObject());
    objects.emplace_back(held->gameObject());

    // Takes no trees, unlike the changes of the test above: all act on the one set built here,
    // each on top of those before it.
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the panel moved",
         [&] {
             panel->SetAnchoredPosition({30, -40});
         }},
        {"the panel resized and its pivot moved",
         [&] {
             // Moving the pivot as well as the size shifts the point that children are placed
             // from.
             panel->SetSizeDelta({300, 10});
             panel->SetPivot({0, 1});
         }},
        {"the screen grew taller",
         [] {
             // Nothing in the hierarchy is touched, only the screen, so no Transform is told; the
             // matrices below must still come out right at the next read.
             engine::CanvasScreen::SetSize({540, 1200});
         }},
        {"the scaler matched by height", [&] { scaler->SetMatchWidthOrHeight(1.0f); }},
        {"the holder's Transform taken over by a rectangle, then moved",
         [&] {
             // The list holds game objects, and each read fetches the transform from them again,
             // so the check after this change sees the RectTransform and not the Transform it
             // replaced.
             holder->gameObject()->AddComponent<engine::RectTransform>()->SetAnchoredPosition(
                 {5, 5});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each pass reads everything again first, so the matrices kept are those left by the
        // previous change.
        ExpectChangeSeen(objects, change.apply);
    }
}

}  // namespace
