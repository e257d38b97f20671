/*
 * Drives an Animator through its states and compares what it reports and how it poses the object
 * with exact expectations. The fixture builds a controller with a looping idle and a single-run
 * attack, and its listeners append each event and clip end to the recorder's list. Tests move time
 * either by frames of 1/64 s with Step or by a chosen number of seconds with Update, then empty
 * the list with Take and compare it. Whatever the default state fired earlier has to be taken out
 * first, or it would mix with the entries under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorStateInfo;
using engine::GameObject;
using engine::WrapMode;
using testing_support::LogCapture;

// Writes down every event and clip end it hears, as "name@normalizedTime".
class Recorder : public engine::MonoBehaviour {
public:
    // Event entries carry the event's time within its clip in thousandths of a second, end entries
    // the normalized time times 1000. For the 0.5 s attack, "Done@500" and "end attack@1000"
    // therefore mean the same moment.
    std::vector<std::string> heard;
};

AnimationEvent Event(float time, std::string function, std::string text = {}) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(function);
    event.stringParameter = std::move(text);
    return event;
}

std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode mode,
                                    std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->SetLength(length);
    clip->SetWrapMode(mode);
    clip->SetEvents(std::move(events));
    return clip;
}

class AnimatorFixture : public testing_support::EngineTest {
protected:
    // Each clip becomes a state under the clip's name. Idle is added first and is the state that
    // plays when no test has asked for another.
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("model");
        recorder = object->AddComponent<Recorder>();
        animator = object->AddComponent<Animator>();
        controller = std::make_shared<AnimatorController>("Weapon");
        // idle loops a quarter second with a step at its middle; attack runs half a second once.
        auto idle = Clip("idle", 0.25f, WrapMode::Loop, {Event(0.125f, "Step")});
        // Idle holds x at 0 and attack holds it at 10, so the object's x tells which state poses
        // it, and a value in between tells how far a blend has come.
        idle->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 0));
        auto attack = Clip("attack", 0.5f, WrapMode::Once,
                           {Event(0.0f, "Swing"), Event(0.25f, "Hit", "atk"), Event(0.5f, "Done")});
        attack->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 10));
        controller->AddClip(idle);
        controller->AddClip(attack);
        animator->SetRuntimeAnimatorController(controller);
        for (const char* name : {"Swing", "Hit", "Done", "Step"}) Listen(name);
        animator->AddClipEndListener(
            recorder, [this](const AnimationClip& clip, const AnimatorStateInfo& info) {
                recorder->heard.push_back("end " + clip.name() + "@" + Format(info.normalizedTime));
            });
    }

    void Listen(const std::string& name) {
        animator->AddEventListener(recorder, name, [this](const AnimationEvent& event) {
            recorder->heard.push_back(event.functionName + "@" + Format(event.time));
        });
    }

    // The cast cuts off the fraction. The times used here, such as 0.125 and 0.25, are exact in
    // binary, so none of them slips to the number below.
    static std::string Format(float value) {
        return std::to_string(static_cast<int>(value * 1000));
    }

    // Hands over the entries and leaves the list empty, so each comparison sees only what was
    // heard since the previous call.
    std::vector<std::string> Take() { return std::exchange(recorder->heard, {}); }

    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorFixture, NonLoopingClipFiresEachEventOnceThenReportsItsEndOnce) {
    Step(2);  // the default state loops: 1/64 s steps pass the middle of idle once
    animator->Play("attack", -1, 0.0f);
    // Clears after Play, yet Swing at time 0 is still expected below: Play only sets the state,
    // and its events wait for the next advance.
    Take();
    Step(40);  // 0.625 s, past the end
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Swing@0", "Hit@250", "Done@500", "end attack@1000"}));
    // Nothing more is heard once the end has been reported, although the state stays current and
    // its time runs on.
    Step(40);
    EXPECT_TRUE(Take().empty());
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("attack"));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(info.IsName("Base Layer.attack"));
    EXPECT_FALSE(info.IsName("idle"));
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // The two runs of 40 steps add up to 1.25 s, which is 2.5 lengths of attack. Normalized time
    // is not held at 1 when a clip that does not loop is over.
    EXPECT_FLOAT_EQ(info.normalizedTime, 80.0f / 64.0f / 0.5f);

    // Each restart fires everything again, including the end.
    animator->Play("attack", -1, 0.0f);
    Step(40);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Swing@0", "Hit@250", "Done@500", "end attack@1000"}));
}

TEST_F(AnimatorFixture, LoopingClipFiresOncePerPassAndNeverEnds) {
    Step(64);  // one second: four passes of the default idle
    EXPECT_EQ(Take(), (std::vector<std::string>(4, "Step@125")));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
    // The whole part counts finished passes: four passes of 0.25 s give 4.0, not a value wrapped
    // back to 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f, 1e-5f);

    // A step many passes long still fires once per pass.
    animator->Update(1.0f);
    // This single advance goes from 4.0 to 8.0 and crosses the middles at 4.5, 5.5, 6.5 and 7.5.
    EXPECT_EQ(Take(), (std::vector<std::string>(4, "Step@125")));
}

TEST_F(AnimatorFixture, PlayWithANormalizedTimeJumpsThereAndWithoutOneKeepsThePlayingState) {
    // Half of 0.5 s is 0.25 s, exactly where Hit lies. Swing at 0 is behind the starting point and
    // stays silent.
    animator->Play("attack", -1, 0.5f);
    animator->Update(0.0f);  // the start time itself is included
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hit@250"}));
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 10.0f);
    // 0.125 s is a quarter of attack, which takes the normalized time from 0.5 to 0.75.
    animator->Update(0.125f);
    animator->Play("attack");  // already playing: nothing changes
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    animator->Play("idle");  // another state: from its start
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f);

    LogCapture log;
    // Neither request can be met, one for its state and one for its layer. Both log a line and
    // leave idle playing.
    animator->Play("fly");
    animator->Play("idle", 3);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Animator on model: no state fly in any layer",
                                        "Animator on model: no layer 3"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorFixture, CrossFadeBlendsOverAFractionOfThePlayingClip) {
    animator->Play("attack", -1, 0.0f);
    // An advance of zero fires Swing at the start, and Take discards it, so the lists below hold
    // only events from the blend.
    animator->Update(0.0f);
    Take();
    // Half of attack's 0.5 s: a quarter second from x = 10 to idle's x = 0.
    animator->CrossFade("idle", 0.5f);
    // Halfway through the 0.25 s blend both states weigh the same: 10 * 0.5 + 0 * 0.5 = 5. Until
    // the blend is over, attack counts as the current state and idle as the next one.
    animator->Update(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 5.0f);
    // Both states advance and fire during the blend.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Step@125"}));
    // Attack reaches 0.25 s in the same advance that finishes the blend, and its Hit still fires.
    // Idle has then run 0.25 s, one full pass, and takes over as the current state without going
    // back to its start.
    animator->Update(0.125f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hit@250"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f);

    // An offset starts the new state there; a duration of 0 switches at once.
    animator->CrossFade("attack", 0.0f, -1, 0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorFixture, ListenersMayPlayTheNextStateFromTheEndReport) {
    // The pattern of a model that goes back to idle when its attack ends.
    auto ready = Clip("ready", 0.25f, WrapMode::Once, {Event(0.25f, "Done")});
    auto looping = std::make_shared<AnimatorController>(*controller);
    looping->AddClip(ready);
    animator->SetRuntimeAnimatorController(looping);
    // Recording is set up anew so that the listener for Done that writes the entry comes before
    // the one that starts idle. The expected list relies on that order.
    animator->RemoveListeners(recorder);
    Listen("Done");
    Listen("Step");
    animator->AddEventListener(recorder, "Done", [this](const AnimationEvent&) {
        animator->Play("idle", -1, 0.5f);
        // Runs the animator again from inside its own event report. Idle starts at 0.125 s, where
        // Step lies, so Step is heard before the outer advance has returned.
        animator->Update(0.0f);
    });
    animator->Play("ready", -1, 0.0f);
    // ready ends at 0.25 s; idle starts at its middle, fires there at once and again a pass later.
    Step(32);
    // Of the 0.5 s, ready uses the first 0.25 s and idle gets the rest, exactly one pass from
    // middle to middle. The start event is not repeated by the following frame, otherwise there
    // would be a fourth entry.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Done@250", "Step@125", "Step@125"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorFixture, ReportsEventsNobodyHearsAndFollowsSpeed) {
    animator->RemoveListeners(recorder);
    LogCapture log;
    animator->SetSpeed(2.0f);
    animator->Play("attack", -1, 0.0f);
    // At double speed 0.0625 s counts as 0.125 s, a quarter of attack. Only Swing lies in that
    // stretch, hence a single line.
    animator->Update(0.0625f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(
        log.errors(),
        (std::vector<std::string>{
            "Animator on model: AnimationEvent \"Swing\" of clip \"attack\" has no receiver"}));
    // A negative speed is not taken over; the earlier value stays.
    animator->SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
}

TEST_F(AnimatorFixture, EnablingStartsOverInTheDefaultState) {
    // Starts away from both the default state and time 0, so that a state or time kept across the
    // switch would be noticed.
    animator->Play("attack", -1, 0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(AnimatorHash, IsTheCrc32OfTheText) {
    // This is the standard check value for CRC-32. It is too large for a positive int, so the hash
    // comes back negative, and callers must not take negative hashes for errors.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

}  // namespace
