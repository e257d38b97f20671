/*
 * Checks when destroyed objects really go away and what can be seen of them until then.
 * Object::Destroy only marks its target, and the end of a frame run by Step sweeps it, while
 * DestroyImmediate frees it within the call. The tests hold a Ref to each victim, which turns
 * empty once the victim is freed, so they can ask after it without touching a dead pointer.
 * Delayed destruction is measured against a coroutine wait of the same length, both noting the
 * frame they end in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;

class Marker : public engine::MonoBehaviour {};

class Destroying : public testing_support::EngineTest {};

TEST_F(Destroying, ObjectStaysFindableAndListedUntilTheSweep) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> childRef(child);
    Ref<Marker> markerRef(child->AddComponent<Marker>());

    Object::Destroy(child);
    EXPECT_EQ(GameObject::Find("child"), child);
    // Until the sweep the parent still counts the child, so code walking the children in the same
    // frame meets objects that are pending destruction.
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(child->IsDestroyPending());

    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(Destroying, ParentTakesItsWholeSubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    Ref<GameObject> middleRef(middle), leafRef(leaf);
    // Only the root is named; the two levels below must go with it, not be left behind as new
    // roots.
    Object::Destroy(root);
    Step();
    EXPECT_FALSE(middleRef);
    EXPECT_FALSE(leafRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(Destroying, ImmediateFreesAtOnceAndDelayedWaitsScaledTime) {
    GameObject* now = GameObject::Create("now");
    Ref<GameObject> nowRef(now);
    Object::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);

    GameObject* later = GameObject::Create("later");
    Ref<GameObject> laterRef(later);
    Object::Destroy(later, 0.05f);
    // A delay ends in the first frame at or past its time: 3/64 is 0.047 s, still short of 0.05 s,
    // and the fourth frame reaches 0.0625 s.
    Step(3);  // 3/64 s < 0.05 s
    EXPECT_TRUE(laterRef);
    Step();
    EXPECT_FALSE(laterRef);
}

// Notes the frame it is destroyed in.
class FrameOfDestroy : public engine::MonoBehaviour {
public:
    // Must be set before the object is destroyed, since OnDestroy writes through it without a
    // check.
    int* frame = nullptr;

protected:
    void OnDestroy() override { *frame = engine::Time::frameCount(); }
};

// Runs `onUpdate` in its Update, once.
class UpdateOnce : public engine::MonoBehaviour {
public:
    std::function<void(UpdateOnce*)> onUpdate;

protected:
    void Update() override {
        // The member is emptied before the call, so later frames find nothing to run, while the
        // function taken out lives until the call returns.
        if (onUpdate) std::exchange(onUpdate, nullptr)(this);
    }
};

// The pointer is kept across the wait, so the int must outlive the coroutine.
engine::Routine NoteFrameAfterWait(float seconds, int* frame) {
    co_await engine::WaitForSeconds{seconds};
    *frame = engine::Time::frameCount();
}

TEST_F(Destroying, DelayedDestroyEndsInTheFrameOfAWaitOfTheSameLength) {
    // Started together from an Update, part way through a frame of 1/64 s; the lengths fall on,
    // just under and between frame boundaries.
    for (const float seconds : {0.01f, 1.0f / 64.0f, 0.02f, 0.05f, 3.0f / 64.0f, 0.1f, 0.25f,
                                1.0f / 3.0f, 0.5f, 1.0f, 2.7f}) {
        SCOPED_TRACE(seconds);
        // Minus one means not yet; the loop below runs until both have been replaced by a frame
        // number.
        int destroyedIn = -1;
        int waitEndedIn = -1;
        GameObject* doomed = GameObject::Create("doomed");
        doomed->AddComponent<FrameOfDestroy>()->frame = &destroyedIn;
        auto* starter = GameObject::Create("starter")->AddComponent<UpdateOnce>();
        // Captures this pass's locals by reference, which holds because the Step below runs it
        // within the same pass.
        starter->onUpdate = [&](UpdateOnce* self) {
            self->StartCoroutine(NoteFrameAfterWait(seconds, &waitEndedIn));
            Object::Destroy(doomed, seconds);
        };
        Step();
        const int startedIn = engine::Time::frameCount();
        // The bound keeps a lost destroy or wait from hanging the test: 200 frames are 3.125 s,
        // enough for the longest length of 2.7 s.
        for (int frames = 0; frames < 200 && (destroyedIn < 0 || waitEndedIn < 0); ++frames) {
            Step();
        }
        EXPECT_EQ(destroyedIn, waitEndedIn);
        // Even 0.01 s, shorter than one frame, must not end in the frame that started it.
        EXPECT_GT(destroyedIn, startedIn);
        Object::Destroy(starter->gameObject());
        Step();
    }
}

TEST_F(Destroying, ComponentAloneAndTransformRefused) {
    GameObject* object = GameObject::Create("holder");
    Ref<Marker> marker(object->AddComponent<Marker>());
    Object::Destroy(marker.get());
    Step();
    EXPECT_FALSE(marker);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);

    // Capturing starts only here, so the list compared below holds nothing but the refusal.
    testing_support::LogCapture log;
    Object::DestroyImmediate(object->transform());
    EXPECT_EQ(log.errors(), std::vector<std::string>{
                                "Cannot destroy a component of holder: a Transform cannot be "
                                "removed."});
    EXPECT_NE(object->transform(), nullptr);
}

TEST_F(Destroying, RefsCompareByIdentity) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_TRUE(Ref<GameObject>(a) == Ref<GameObject>(a));
    EXPECT_FALSE(Ref<GameObject>(a) == Ref<GameObject>(b));
    Ref<Object> asObject = Ref<GameObject>(a);
    EXPECT_EQ(asObject.As<GameObject>().get(), a);
    // The object behind the Ref is a GameObject, so asking for it as a Transform gives an empty
    // Ref rather than a wrongly typed one.
    EXPECT_FALSE(asObject.As<Transform>());
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
}

}  // namespace
