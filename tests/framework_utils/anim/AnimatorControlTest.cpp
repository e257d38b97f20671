/*
 * Checks the component that plays animator states by name and reports when a clip that does not
 * loop has ended, then the sampler that poses a rig's children at a given time. The control has to
 * be bound to its animator by Init, or by Start on its first frame, before Play has any effect.
 * After that, Play sets the state name, frames advance the animator, and the end callback adds to
 * a list that the tests compare. Frames last 1/64 s, so a 0.25 s clip ends on frame 16.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/anim/ADSampleMgr.h"
#include "framework/utils/anim/AnimatorControl.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::WrapMode;

// The length is set outright, so clips without curves still have a definite end.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->SetLength(length);
    clip->SetWrapMode(mode);
    return clip;
}

// A weapon model: idle loops, sway ping-pongs, attack (0.25 s) and hit (0.125 s) run once.
// attack raises the model from y 0 to y 8 over its length.
class AnimatorControlTest : public testing_support::EngineTest {
protected:
    // The end callback is set before the control is bound, and a later Init keeps it. No frame
    // runs here, so each test chooses whether Init or Start does the binding.
    void SetUp() override {
        EngineTest::SetUp();
        model = GameObject::Create("model");
        auto* animator = model->AddComponent<Animator>();
        controller = std::make_shared<AnimatorController>("Weapon");
        controller->AddClip(Clip("idle", 0.5f, WrapMode::Loop));
        controller->AddClip(Clip("sway", 0.5f, WrapMode::PingPong));
        auto attack = Clip("attack", 0.25f, WrapMode::Once);
        // The empty path makes the curve move the model itself, not a child.
        attack->SetCurve("", AnimatedProperty::LocalPositionY,
                         AnimationCurve::Linear(0, 0, 0.25f, 8));
        controller->AddClip(attack);
        controller->AddClip(Clip("hit", 0.125f, WrapMode::Clamp));
        animator->SetRuntimeAnimatorController(controller);
        control = model->AddComponent<AnimatorControl>();
        control->InitEndCall([this](const AnimationEvent& event) {
            // The state name is read inside the callback, so the text also shows that it still
            // names the ended clip at that moment.
            ends.push_back(*control->aniStr() + "@" + std::to_string(event.time) + " " +
                           event.functionName);
        });
    }

    // Empties the list as it returns it, so each check sees only the ends since the last one.
    std::vector<std::string> Take() { return std::exchange(ends, {}); }

    GameObject* model = nullptr;
    AnimatorControl* control = nullptr;
    std::shared_ptr<AnimatorController> controller;
    std::vector<std::string> ends;
};

TEST_F(AnimatorControlTest, NonLoopingClipsReportTheirEndOncePerPlay) {
    control->Init();
    control->Play("attack", -1);
    Step(32);  // half a second, twice the clip
    EXPECT_EQ(Take(), (std::vector<std::string>{"attack@0.250000 endCall"}));
    Step(32);
    EXPECT_TRUE(Take().empty());

    // Playing the same state again restarts it and reports again; so does a Clamp clip.
    control->Play("attack", -1);
    Step(32);
    control->Play("hit", 0);
    Step(32);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"attack@0.250000 endCall", "hit@0.125000 endCall"}));

    // Replaying before the end restarts the count: one report, a full length after the replay.
    control->Play("attack", -1);
    // Eight frames are half the clip. The next 15 bring the total to 23, past the 16 at which the
    // first play would have ended, so the empty list proves that the count began again. Two more
    // frames pass the replay's own end.
    Step(8);
    control->Play("attack", -1);
    Step(15);
    EXPECT_TRUE(Take().empty());
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"attack@0.250000 endCall"}));
}

TEST_F(AnimatorControlTest, AnAuthoredEndCallEventEndsTheClipAtItsTime) {
    struct Case {
        const char* clip;
        WrapMode mode;
        float eventTime;  // of the authored endCall event; the clips are 0.25 s long
        std::vector<std::string> frameAndEnd;
    };
    // An event at 0.125 s falls on frame 8. At 0.25 s it coincides with the clip's end and must
    // still give one report, not two. The looping clip repeats it every 16 frames, on 8, 24 and
    // 40.
    const Case cases[] = {
        {"cast", WrapMode::Once, 0.125f, {"8 cast@0.125000 endCall"}},
        {"close", WrapMode::Once, 0.25f, {"16 close@0.250000 endCall"}},
        // Once per pass, as the animator fires it.
        {"spin",
         WrapMode::Loop,
         0.125f,
         {"8 spin@0.125000 endCall", "24 spin@0.125000 endCall", "40 spin@0.125000 endCall"}},
        // Past the length the animator never fires it: the end comes at the length.
        {"late", WrapMode::Once, 0.5f, {"16 late@0.250000 endCall"}},
    };
    for (const Case& c : cases) {
        auto authored = std::make_shared<AnimatorController>("Authored");
        auto clip = Clip(c.clip, 0.25f, c.mode);
        AnimationEvent end;
        end.time = c.eventTime;
        end.functionName = AnimatorControl::kEndCallName;
        end.intParameter = 7;
        clip->AddEvent(end);
        authored->AddClip(clip);
        model->GetComponent<Animator>()->SetRuntimeAnimatorController(authored);

        testing_support::LogCapture log;
        int parameter = 0;
        std::vector<std::string> seen;
        // Clips are listed by the first Init only, so from the second case on the list still holds
        // the first case's clip. The end reports must therefore work for a playing clip that is
        // not in the list.
        control->Init();
        // Takes the place of the previous round's callback, whose captured locals are gone; no
        // frame may run between the start of a round and this call.
        control->InitEndCall([&](const AnimationEvent& event) {
            parameter = event.intParameter;
            seen.push_back(*control->aniStr() + "@" + std::to_string(event.time) + " " +
                           event.functionName);
        });
        control->Play(c.clip, -1);
        std::vector<std::string> frameAndEnd;
        for (int frame = 1; frame <= 40; ++frame) {
            Step();
            // Emptied after each frame, so that every report is paired with the frame it came in.
            for (const std::string& text : std::exchange(seen, {}))
                frameAndEnd.push_back(std::to_string(frame) + " " + text);
        }
        EXPECT_EQ(frameAndEnd, c.frameAndEnd) << c.clip;
        // The 7 shows that the authored event itself is passed on. In the late case the report is
        // the control's own, with a parameter of 0.
        EXPECT_EQ(parameter, c.eventTime <= 0.25f ? 7 : 0) << c.clip;  // the clip's own event
        EXPECT_TRUE(log.errors().empty()) << c.clip;
    }
}

TEST_F(AnimatorControlTest, LoopAndPingPongClipsNeverEnd) {
    control->Init();
    for (const char* state : {"idle", "sway"}) {
        control->Play(state, -1);
        // 200 frames are 3.125 s, six full passes of a 0.5 s clip, so an end reported on any of
        // them would show.
        Step(200);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorControlTest, TheEndCallbackCanBeReplacedAndRemoved) {
    control->Init();
    std::vector<std::string> second;
    // There is one callback at a time: this one displaces the one from SetUp, so the fixture's
    // list stays empty.
    control->InitEndCall(
        [&](const AnimationEvent& event) { second.push_back(event.functionName); });
    control->Play("hit", -1);
    Step(16);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(second, (std::vector<std::string>{"endCall"}));
    control->RemoveEndCall();
    control->Play("hit", -1);
    // The clip ends on frame 8, so 16 frames leave ample time for a report that must not come.
    Step(16);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AnimatorControlTest, PlayShowsThePoseAtOnceAndRemembersTheState) {
    EXPECT_FALSE(control->aniStr().has_value());
    // With nothing played yet, even an empty name does not match.
    EXPECT_FALSE(control->isCurrentAnimation(""));
    Step();  // Start binds the animator
    ASSERT_EQ(control->animator(), model->GetComponent<Animator>());
    // The clip starts at y 0, so a height of 5 beforehand makes the change visible. No step
    // follows Play, which means that Play itself applies the pose.
    model->transform()->SetLocalPosition({0, 5, 0});
    control->Play("attack", -1);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, 0.0f);
    EXPECT_TRUE(control->isCurrentAnimation("attack"));
    EXPECT_FALSE(control->isCurrentAnimation("Attack"));
    EXPECT_TRUE(model->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("attack"));

    control->PlayCrossFade("idle", -1);
    // The name changes as soon as the fade begins, while the animator is still in transition.
    EXPECT_EQ(control->aniStr(), "idle");
    EXPECT_TRUE(model->GetComponent<Animator>()->IsInTransition(0));
}

TEST_F(AnimatorControlTest, ClipsAreListedOnceByTheFirstInit) {
    control->Init();
    ASSERT_EQ(control->aniClips().size(), 4u);
    // Equal pointers show that the list holds the controller's own clips, not copies, so a change
    // to one would reach every user of that controller.
    EXPECT_EQ(control->GetAniClip("attack"), controller->FindClip("attack"));
    EXPECT_EQ(control->GetAniClip("Attack"), nullptr);
    EXPECT_EQ(control->GetAniClip("missing"), nullptr);
    // The shared clips get no events of ours.
    for (const auto& clip : control->aniClips()) EXPECT_TRUE(clip->events().empty());

    auto other = std::make_shared<AnimatorController>("Other");
    other->AddClip(Clip("spin", 1.0f, WrapMode::Once));
    model->GetComponent<Animator>()->SetRuntimeAnimatorController(other);
    // Swapping the controller does not refresh the list: it keeps the four old clips and cannot
    // find the new one.
    control->Init();
    Step();  // Start's Init changes nothing either
    EXPECT_EQ(control->aniClips().size(), 4u);
    EXPECT_EQ(control->GetAniClip("spin"), nullptr);
}

TEST_F(AnimatorControlTest, WithoutAnAnimatorNothingIsBound) {
    testing_support::LogCapture log;
    GameObject* bare = GameObject::Create("bare");
    auto* lone = bare->AddComponent<AnimatorControl>();
    // No frame runs in this test, so Start does not call Init again and the log holds exactly one
    // message from each call, in this order.
    lone->Init();
    lone->Play("attack", -1);
    EXPECT_FALSE(lone->aniStr().has_value());
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "AnimatorControl.Init: no Animator on bare",
                  "AnimatorControl.Play on bare: no animator bound (call Init first)"}));
}

TEST_F(AnimatorControlTest, IsRegisteredForTemplates) {
    // Looked up by its text name, the way a template refers to a component.
    const engine::TypeInfo* type = engine::TypeRegistry::Find("AnimatorControl");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->CanCreate());
}

// Pose sampling: a rig whose direct children carry animators.
TEST_F(AnimatorControlTest, SamplingPosesAChildWhereItsClipSays) {
    // The rig has one child with an animator, one without, and a grandchild with one. Only the
    // first may give a collector.
    GameObject* rig = GameObject::Create("rig");
    model->transform()->SetParent(rig->transform(), false);
    GameObject* plain = GameObject::Create("plain");
    plain->transform()->SetParent(rig->transform(), false);
    GameObject* deep = GameObject::Create("deep");
    deep->transform()->SetParent(plain->transform(), false);
    deep->AddComponent<Animator>();

    auto rise = std::make_shared<AnimatorController>("Rise");
    rise->AddClip(Clip("rest", 1.0f, WrapMode::Once));
    rise->AddClip(controller->FindClip("attack"));
    // The default state is the second clip added, so the collector's clip shows that it follows
    // the default state and not the order of adding.
    rise->SetDefaultState(0, "attack");
    model->GetComponent<Animator>()->SetRuntimeAnimatorController(rise);

    ADSampleMgr samples;
    samples.Create(rig);
    ASSERT_EQ(samples.collectors().size(), 1u);  // children only, not the grandchild
    ADCollector* collector = samples.GetADCollector("model");
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->clip()->name(), "attack");
    // Halfway through the 0.25 s clip the rise from 0 to 8 stands at 4. Sampling returns the posed
    // object and needs no frame to pass.
    EXPECT_EQ(collector->Sample(0.125f), model);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, 4.0f);
    // At exactly the clip's length the pose is the last one, 8, and does not wrap back to the
    // start.
    collector->Sample(0.25f);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, 8.0f);
    EXPECT_EQ(samples.GetADCollector("plain"), nullptr);

    // Children without animators give no collectors.
    GameObject* props = GameObject::Create("props");
    GameObject* stone = GameObject::Create("stone");
    stone->transform()->SetParent(props->transform(), false);
    ADSampleMgr empty;
    empty.Create(props);
    EXPECT_TRUE(empty.collectors().empty());
    EXPECT_EQ(empty.GetADCollector("stone"), nullptr);
    ADSampleMgr none;
    // A null rig is accepted and simply leaves the list empty.
    none.Create(nullptr);
    EXPECT_TRUE(none.collectors().empty());
}

}  // namespace
