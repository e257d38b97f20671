/*
 * Pins down which hooks a behaviour receives, and in which order, as it is added, switched,
 * stepped and destroyed. Each Recorder writes its hooks into one shared journal, so calls to
 * different behaviours can be compared in a single sequence. A test acts, then calls Take, which
 * hands over the lines and empties the journal, so each expectation covers only what happened
 * since the previous one. A Take whose result is dropped discards the lines of the setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Object;
using engine::Ref;

// Outlives the single test, which is why SetUp clears it.
std::vector<std::string> journal;

// Writes every hook it receives as "<tag>.<Hook>".
class Recorder : public MonoBehaviour {
public:
    std::string tag = "r";
    // Called in each Update for as long as it is set; a callback meant to run once must clear it.
    std::function<void(Recorder*)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }

private:
    void Note(const char* hook) { journal.push_back(tag + "." + hook); }
};

// On an active object Awake and OnEnable run inside AddComponent, before the tag is set, and are
// noted under "r"; on an inactive one they come later and carry the given tag.
Recorder* AddRecorder(GameObject* object, std::string tag) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->tag = std::move(tag);
    return recorder;
}

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("hero");
    // Tags are set after AddComponent, so the hooks run at add time show the default tag.
    object->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    GameObject* object = GameObject::Create("hero");
    Recorder* first = AddRecorder(object, "a");
    first->onUpdate = [](Recorder* self) {
        self->onUpdate = nullptr;
        self->gameObject()->AddComponent<Recorder>();
    };
    Take();
    Step();
    // Awake and OnEnable run within a's Update, at the AddComponent call, but the newcomer gets
    // neither Start nor Update nor LateUpdate in this frame.
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "r.Awake", "r.OnEnable", "a.LateUpdate"}));
    Step();
    // Start comes ahead of the frame's Updates, even that of a, which was added earlier.
    EXPECT_EQ(Take(), (Lines{"r.Start", "a.Update", "r.Update", "a.LateUpdate", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledAndInactiveGetNoFrameCalls) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Recorder* disabled = AddRecorder(parent, "off");
    AddRecorder(child, "child");
    disabled->SetEnabled(false);
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"child.Start", "child.Update", "child.LateUpdate"}));

    parent->SetActive(false);  // the child's hierarchy goes inactive too
    // The disabled recorder on the parent gets no second OnDisable, having already had it from
    // SetEnabled.
    EXPECT_EQ(Take(), (Lines{"child.OnDisable"}));
    Step(2);
    EXPECT_EQ(Take(), Lines{});

    parent->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"child.OnEnable", "off.OnEnable"}));
    Step();
    // off was disabled before it ever saw a frame, so its Start is still owed and comes now; child
    // had its own and does not start again.
    EXPECT_EQ(Take(), (Lines{"off.Start", "off.Update", "child.Update", "off.LateUpdate",
                             "child.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeWaitsForTheFirstActivation) {
    GameObject* object = GameObject::Create("sleeper");
    object->SetActive(false);
    AddRecorder(object, "s");
    Step();
    // Adding to an inactive object runs no hook at all, not even Awake.
    EXPECT_EQ(Take(), Lines{});
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"s.Awake", "s.OnEnable"}));
}

TEST_F(Lifecycle, DestroyRunsDisableAndDestroyInTheSweep) {
    GameObject* object = GameObject::Create("doomed");
    AddRecorder(object, "d");
    Step();
    Take();
    Object::Destroy(object);
    EXPECT_EQ(Take(), Lines{});  // nothing happens until the end of the frame
    Step();
    // A pending destroy does not cut the frame short: the object still gets Update and LateUpdate,
    // then OnDisable ahead of OnDestroy.
    EXPECT_EQ(Take(), (Lines{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Lifecycle, NeverActivatedBehaviourGetsNoDestroyHook) {
    GameObject* object = GameObject::Create("never");
    object->SetActive(false);
    AddRecorder(object, "n");
    Object::Destroy(object);
    Step();
    // Awake never ran, so there is nothing for OnDestroy to undo and it is left out.
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Lifecycle, ApplicationCallbacksReachActiveEnabledBehaviours) {
    GameObject* object = GameObject::Create("listener");
    AddRecorder(object, "on");
    AddRecorder(object, "off")->SetEnabled(false);
    Take();
    engine::PlayerLoop::SendApplicationFocus(false);
    engine::PlayerLoop::SendApplicationFocus(true);
    EXPECT_EQ(Take(), (Lines{"on.Blur", "on.Focus"}));
}

}  // namespace
