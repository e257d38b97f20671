// Each pass of the frame walks only the behaviours that take part in it. These journals pin
// that the walks still see what one walk over every behaviour in creation order saw, while the
// visits switch behaviours on and off; and the table pins which callbacks a class is seen to
// override.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BehaviourCallback;
using engine::BehaviourCallbacks;
using engine::BitOf;
using engine::GameObject;
using Lines = std::vector<std::string>;

std::vector<std::string> journal;

// Writes its frame hooks as "<tag>.<Hook>" and runs `onUpdate` (once) from its Update.
class Stepper : public engine::MonoBehaviour {
public:
    std::string tag;
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;

protected:
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Note("FixedUpdate");
        if (onFixedUpdate) std::exchange(onFixedUpdate, nullptr)();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void OnApplicationPause(bool) override { Note("Pause"); }

private:
    void Note(const char* hook) const { journal.push_back(tag + "." + hook); }
};

class PassList : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    Stepper* Add(const std::string& tag) {
        auto* stepper = GameObject::Create(tag)->AddComponent<Stepper>();
        stepper->tag = tag;
        return stepper;
    }
    static Lines Take() { return std::exchange(journal, {}); }
};

TEST_F(PassList, SwitchesDuringAPassAreSeenAsInOneWalkInCreationOrder) {
    Stepper* a = Add("a");
    Stepper* b = Add("b");
    Stepper* c = Add("c");
    Stepper* d = Add("d");
    Step();
    Take();
    // b switches a (before it) and c (after it) off and on again, and frees d.
    a->SetEnabled(false);
    b->onUpdate = [&] {
        a->SetEnabled(true);
        c->SetEnabled(false);
        c->SetEnabled(true);
        engine::Object::DestroyImmediate(d);
    };
    Step();  // frames 2 to 4 each have one fixed step, frame 5 none
    EXPECT_EQ(Take(),
              (Lines{"b.FixedUpdate", "c.FixedUpdate", "d.FixedUpdate", "b.Update", "c.Update"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                             "b.Update", "c.Update"}));

    // Switched off and back on while inactive in between: still one Update a frame, in order.
    b->onUpdate = [&] {
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
        a->gameObject()->SetActive(false);
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                             "b.Update", "c.Update"}));
    a->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(PassList, MadeInAFixedStepStartsThisFrameMadeInUpdateTheNext) {
    Stepper* a = Add("a");
    Step(2);  // started; the second frame reaches the first fixed step
    Take();
    a->onFixedUpdate = [&] { Add("fixed"); };
    a->onUpdate = [&] { Add("late"); };
    Step();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "fixed.Start", "a.Update", "fixed.Update"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "fixed.FixedUpdate", "late.Start", "a.Update",
                             "fixed.Update", "late.Update"}));
}

TEST_F(PassList, NotificationsReachOnlyActiveAndEnabledOverriders) {
    Add("on");
    Add("off")->SetEnabled(false);
    Add("away")->gameObject()->SetActive(false);
    Take();
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Take(), (Lines{"on.Pause"}));
    engine::Application::Reset();
}

// Classes for the probe: none, some, inherited through a class between, public, final.
struct Bare : engine::MonoBehaviour {};
class Updating : public engine::MonoBehaviour {
protected:
    void Update() override {}
};
class UpdatingHeir : public Updating {
protected:
    void Start() override {}
};
struct PublicLate : engine::MonoBehaviour {
    void LateUpdate() override {}
    void OnApplicationFocus(bool) override {}
};
class Sealed final : public engine::MonoBehaviour {
protected:
    void Update() override {}
};

TEST(BehaviourCallbacks, ReadFromTheClass) {
    using engine::kEveryCallback;
    EXPECT_EQ(BehaviourCallbacks::Of<Bare>(), 0);
    EXPECT_EQ(BehaviourCallbacks::Of<Updating>(), BitOf(BehaviourCallback::Update));
    EXPECT_EQ(BehaviourCallbacks::Of<UpdatingHeir>(),
              BitOf(BehaviourCallback::Update) | BitOf(BehaviourCallback::Start));
    EXPECT_EQ(BehaviourCallbacks::Of<PublicLate>(),
              BitOf(BehaviourCallback::LateUpdate) | BitOf(BehaviourCallback::OnApplicationFocus));
    EXPECT_EQ(BehaviourCallbacks::Of<Sealed>(), kEveryCallback);
    EXPECT_EQ(BehaviourCallbacks::Of<Stepper>(),
              BitOf(BehaviourCallback::Start) | BitOf(BehaviourCallback::FixedUpdate) |
                  BitOf(BehaviourCallback::Update) | BitOf(BehaviourCallback::OnApplicationPause));
    // A class never added by type nor registered takes part in every pass.
    struct Unseen : engine::MonoBehaviour {};
    EXPECT_EQ(BehaviourCallbacks::Recorded(typeid(Unseen)), kEveryCallback);
}

}  // namespace
