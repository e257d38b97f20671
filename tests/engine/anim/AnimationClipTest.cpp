/*
 * Checks how animation clips pose objects, fire events and are read from JSON. A clip holds curves
 * keyed by object path and property; sampling turns a time into a clip time through the length and
 * wrap mode, then writes the values into the tree below the given root. Event timing is tested
 * apart from any object, as a pure calculation on a step from one time to another. The last tests
 * read controllers with their clips and layers, write them back, and check the single error line
 * that each bad form gives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipTimeline.h"
#include "engine/core/Application.h"
#include "engine/render/AnimatedColorTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::AnimatorController;
using engine::ClipStep;
using engine::ClipTimeline;
using engine::Color;
using engine::GameObject;
using engine::WrapMode;
using testing_support::LogCapture;
using Json = nlohmann::ordered_json;

// Gives the colour curves something to write to without a renderer. It starts white, so a channel
// that no curve touches still reads 1.
class Tinted : public engine::MonoBehaviour, public engine::AnimatedColorTarget {
public:
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color value) override { color = value; }
    Color color = Color::white;
};

class ClipSampling : public testing_support::EngineTest {};

TEST_F(ClipSampling, PosesTheTreeAtATime) {
    GameObject* root = GameObject::Create("root");
    GameObject* body = GameObject::Create("body");
    body->transform()->SetParent(root->transform(), false);
    auto* tint = body->AddComponent<Tinted>();
    // Nonzero x and z would show a sample that writes the whole position instead of y alone.
    root->transform()->SetLocalPosition({5, 0, 7});

    AnimationClip clip("pose");
    clip.SetLength(1.0f);
    // The arguments are start time, start value, end time and end value, so this runs from 0 to 2
    // over one second. The empty path is the sampled object itself.
    clip.SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
    clip.SetCurve("", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::Linear(0, 0, 1, 90));
    // A path is looked up by object name below the sampled root.
    clip.SetCurve("body", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    clip.SetCurve("body", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    // No object has this name: the curve must be passed over while the others still pose the tree.
    clip.SetCurve("missing", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(0, 1, 9));

    clip.SampleAnimation(root, 0.5f);
    // Only the animated components change.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().z, 7.0f);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    // Halfway from 1 to 3. The y scale has no curve on this object and keeps its 1.
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
    EXPECT_FLOAT_EQ(tint->color.r, 1.0f);

    // Past the end a clip that does not loop holds its last pose, a looping one wraps.
    clip.SampleAnimation(root, 1.75f);
    // The time 1.75 is held at the length of 1, where the curve ends at 2.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 2.0f);
    clip.SetWrapMode(WrapMode::Loop);
    clip.SampleAnimation(root, 1.25f);
    // Looping turns 1.25 into 0.25, and the curve gives 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 0.5f);
    clip.SetWrapMode(WrapMode::PingPong);
    clip.SampleAnimation(root, 1.25f);
    // On the way back 1.25 becomes 2 - 1.25 = 0.75, which gives 1.5.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 1.5f);

    // A weight moves each property only part of the way from where it is.
    clip.SampleAnimation(root, 0.0f, 0.25f);
    // The object stands at 1.5 from the sample before and the curve gives 0 at time 0, so a weight
    // of 0.25 leaves 1.5 + 0.25 * (0 - 1.5) = 1.125. The result depends on the order of the
    // samples above.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 1.125f);
}

// Headless a sample moves what code reads, the transforms and the active flag, and leaves the
// colours, which only the picture reads. Curves of one object set apart from each other, and a
// curve set again, pose their object once, as when drawn.
TEST_F(ClipSampling, HeadlessPosesTransformsAndActiveFlagsButNoColour) {
    AnimationClip clip("hit");
    clip.SetLength(1.0f);
    clip.SetCurve("body", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 4));
    clip.SetCurve("body", AnimatedProperty::ColorG, AnimationCurve::Linear(0, 1, 1, 0));
    clip.SetCurve("body/mark", AnimatedProperty::Active, AnimationCurve::Constant(0, 1, 0));
    clip.SetCurve("body", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::Linear(0, 0, 1, 80));
    // Replaces the curve to 4 set above. At 0.5 the new one gives 4, where the old one would give
    // 2.
    clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 8));
    // Holds plain copies of the results, since each tree is destroyed before the two runs are
    // compared.
    struct Posed {
        float rootX, bodyScale, bodyTurn, green;
        bool markShown;
    };
    // Indexed by the headless flag: false is slot 0, the drawn run, and true is slot 1.
    Posed posed[2];
    for (const bool headless : {false, true}) {
        engine::Application::SetHeadless(headless);
        // Each run gets a new tree, so the headless one cannot pass on values that the drawn one
        // left behind.
        GameObject* root = GameObject::Create("root");
        GameObject* body = GameObject::Create("body");
        body->transform()->SetParent(root->transform(), false);
        GameObject* mark = GameObject::Create("mark");
        mark->transform()->SetParent(body->transform(), false);
        auto* tint = body->AddComponent<Tinted>();
        clip.SampleAnimation(root, 0.5f);
        posed[headless] = {root->transform()->localPosition().x, body->transform()->localScale().x,
                           body->transform()->localEulerAngles().z, tint->color.g,
                           mark->activeSelf()};
        engine::Object::Destroy(root);
    }
    for (const Posed& pose : posed) {
        EXPECT_FLOAT_EQ(pose.rootX, 4.0f);
        EXPECT_FLOAT_EQ(pose.bodyScale, 2.0f);
        EXPECT_NEAR(pose.bodyTurn, 40.0f, 1e-3f);
        EXPECT_FALSE(pose.markShown);
    }
    // Green falls from 1 to 0, so the drawn run reads 0.5, while the headless run keeps the
    // initial white.
    EXPECT_FLOAT_EQ(posed[false].green, 0.5f);
    EXPECT_FLOAT_EQ(posed[true].green, 1.0f);
}

// A clip keeps its curves' values from one sample to the next of the same time, for the many
// objects that play it in step: each of them must still be posed, and a change of a curve, of
// the length or of the wrap mode between two samples of one time must show in the second.
TEST_F(ClipSampling, ObjectsSampledAtOneTimeAllTakeThePoseAndSeeEveryChangeOfTheClip) {
    // One edit made to the clip between two samples of the same time, with the height that the
    // second object must then take.
    struct Change {
        const char* what;
        std::function<void(AnimationClip&)> make;
        float expectedY;  // at 1.5 s, before any change 2 (held at the end)
    };
    // At 1.5 s each expected height follows from the edited clip. A length of 0.25 holds the time
    // at 0.25, so 2 * 0.25 = 0.5; looping wraps 1.5 to 0.5, so 1.0.
    const std::vector<Change> changes = {
        {"nothing", [](AnimationClip&) {}, 2.0f},
        {"a curve set again",
         [](AnimationClip& clip) {
             clip.SetCurve("", AnimatedProperty::LocalPositionY,
                           AnimationCurve::Linear(0, 0, 1, 6));
         },
         6.0f},
        {"a curve added",
         [](AnimationClip& clip) {
             // The new curve moves x only. The height must stay 2, so adding a curve may not mix
             // up the values of those already there.
             clip.SetCurve("", AnimatedProperty::LocalPositionX,
                           AnimationCurve::Linear(0, 0, 1, 1));
         },
         2.0f},
        {"the length", [](AnimationClip& clip) { clip.SetLength(0.25f); }, 0.5f},
        {"the wrap mode", [](AnimationClip& clip) { clip.SetWrapMode(WrapMode::Loop); }, 1.0f},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        AnimationClip clip("step");
        clip.SetLength(1.0f);
        clip.SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        // This sample makes the clip keep its values for 1.5 s; the edit comes after it, so the
        // second sample fails if it uses stale ones.
        clip.SampleAnimation(first, 1.5f);
        change.make(clip);
        clip.SampleAnimation(second, 1.5f);
        // Editing the clip does not reach back to an object already posed.
        EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 2.0f);
        EXPECT_FLOAT_EQ(second->transform()->localPosition().y, change.expectedY);
        // The same time again, with a weight: kept values blend as fresh ones.
        second->transform()->SetLocalPosition({0, 0, 0});
        // The height was put back to 0, so half the weight gives half the expected value, for
        // example 3 for the curve that ends at 6.
        clip.SampleAnimation(second, 1.5f, 0.5f);
        EXPECT_FLOAT_EQ(second->transform()->localPosition().y, change.expectedY / 2.0f);
        engine::Object::Destroy(first);
        engine::Object::Destroy(second);
    }
}

// Only the times are set, as the crossing tests tell events apart by their index.
std::vector<AnimationEvent> Events(std::vector<float> times) {
    std::vector<AnimationEvent> events;
    for (float time : times) {
        AnimationEvent event;
        event.time = time;
        events.push_back(event);
    }
    return events;
}

// Crossings gives the indices of the events in the order they fire, so an event can appear more
// than once in one step.
TEST(ClipTimelineCrossings, FollowTheWrapMode) {
    using Indices = std::vector<std::size_t>;
    const auto events = Events({0.0f, 0.5f, 1.0f});
    // A step holds its start, its end and whether the start itself counts. Normally it does not,
    // as the step before has already fired what lies there.
    struct Case {
        WrapMode mode;
        ClipStep step;
        Indices fired;
    };
    // The end of a step counts, the start only with the flag: 0 to 0.5 fires {0, 1} with it and
    // {1} without. The loop from 0.75 to 2.25 meets the events at 1, then 0, 0.5 and 1 of the next
    // round, then 0 again at 2, which gives {2, 0, 1, 2, 0}.
    const std::vector<Case> cases{
        {WrapMode::Once, {0.0f, 0.5f, true}, {0, 1}},
        {WrapMode::Once, {0.0f, 0.5f, false}, {1}},
        {WrapMode::Once, {0.5f, 3.0f, false}, {2}},
        {WrapMode::Clamp, {1.0f, 3.0f, false}, {}},
        {WrapMode::Loop, {0.75f, 2.25f, false}, {2, 0, 1, 2, 0}},
        // Out and back: each turning point once per turn, the way back in reverse.
        {WrapMode::PingPong, {0.0f, 2.0f, true}, {0, 1, 2, 1, 0}},
        {WrapMode::PingPong, {1.0f, 2.5f, false}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::WrapModes::Name(c.mode)) + " " +
                     std::to_string(c.step.from) + ".." + std::to_string(c.step.to));
        EXPECT_EQ(ClipTimeline::Crossings(events, 1.0f, c.mode, c.step), c.fired);
    }
    // The end is reported by the one step that arrives at it. A step that starts there has already
    // reported it, and a looping clip has no end however far it runs.
    EXPECT_TRUE(ClipTimeline::ReachesEnd(1.0f, WrapMode::Once, {0.5f, 1.0f, false}));
    EXPECT_FALSE(ClipTimeline::ReachesEnd(1.0f, WrapMode::Once, {1.0f, 2.0f, false}));
    EXPECT_FALSE(ClipTimeline::ReachesEnd(1.0f, WrapMode::Loop, {0.5f, 9.0f, false}));
    // A clip of length 0 is over at its first step.
    EXPECT_EQ(ClipTimeline::Crossings(events, 0.0f, WrapMode::Once, {0.0f, 0.1f, true}),
              Indices{0});
    // With length 0 the start is also the end, so the first step must count its start; the next
    // step reports nothing, which keeps the end from being told twice.
    EXPECT_TRUE(ClipTimeline::ReachesEnd(0.0f, WrapMode::Once, {0.0f, 0.1f, true}));
    EXPECT_FALSE(ClipTimeline::ReachesEnd(0.0f, WrapMode::Once, {0.1f, 0.2f, false}));
}

TEST(ClipEvents, StaySortedByTimeAndKeepTheirOrderOnTies) {
    AnimationClip clip("c");
    AnimationEvent late, first, second;
    late.time = 2.0f;
    first.time = 1.0f;
    first.functionName = "first";
    second.time = 1.0f;
    second.functionName = "second";
    // The latest event goes in first, so the order in the clip must come from the times. Of the
    // two at 1.0 the one added first stays in front.
    clip.AddEvent(late);
    clip.AddEvent(first);
    clip.AddEvent(second);
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].functionName, "first");
    EXPECT_EQ(clip.events()[1].functionName, "second");
    EXPECT_EQ(clip.events()[2].time, 2.0f);
}

// The default state is listed second and the first state uses the second clip, so reading names as
// positions, or always taking the first, would show. Both the state and the clip orders have to
// survive the round trip.
const char* kControllerJson = R"({
  "name": "Weapon",
  "clips": [
    {"name": "idle", "length": 1, "wrapMode": "Loop",
     "curves": [{"path": "", "property": "localPosition.y",
                 "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}]}}],
     "events": []},
    {"name": "attack", "length": 0.5, "wrapMode": "Once", "curves": [],
     "events": [{"time": 0.25, "functionName": "OnHit", "floatParameter": 1.5,
                 "intParameter": 3, "stringParameter": "atk"}]}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "rest",
              "states": [{"name": "swing", "clip": "attack", "speed": 2},
                         {"name": "rest", "clip": "idle", "speed": 1}]}]
})";

TEST(ControllerJson, ReadsAndWritesTheSameForm) {
    const Json json = Json::parse(kControllerJson);
    const auto controller = AnimatorController::FromJson(json);
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->animationClips().size(), 2u);
    const auto attack = controller->FindClip("attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->events()[0].stringParameter, "atk");
    EXPECT_EQ(attack->events()[0].intParameter, 3);
    // The name "rest" is resolved to its index in the state list.
    EXPECT_EQ(controller->layers()[0].defaultState, 1);
    // A state shares the clip object held by the controller instead of having a copy of its own.
    EXPECT_EQ(controller->layers()[0].states[0].clip, attack);
    // The JSON type keeps the order of its keys and compares it too, so the written form must
    // match in order as well as in values.
    EXPECT_EQ(controller->ToJson(), json);

    // Without layers: one base layer, a state per clip, starting in the first.
    Json bare = json;
    bare.erase("layers");
    const auto simple = AnimatorController::FromJson(bare);
    ASSERT_TRUE(simple);
    ASSERT_EQ(simple->layers().size(), 1u);
    EXPECT_EQ(simple->layers()[0].name, "Base Layer");
    // The states take the names of their clips, in clip order.
    EXPECT_EQ(simple->layers()[0].states[1].name, "attack");

    // The clip length defaults to the last key.
    const auto clip = AnimationClip::FromJson(Json::parse(
        R"({"name": "x", "curves": [{"property": "color.a", "curve": {"keys": [{"time": 0.75, "value": 1}]}}]})"));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    // A missing wrap mode reads as Once, and the missing path and events are accepted as well.
    EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
}

TEST(ControllerJson, RefusesBadFormsWithOneLine) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The prefix of each message tells which part refused the form, the clip or the controller,
    // followed by its name and the index or value at fault.
    const std::vector<Case> cases{
        {R"([])", "AnimatorController: expected an object, not array"},
        {R"({"clips": []})", "AnimatorController: \"name\" is missing"},
        {R"({"name": "c", "clips": [{"name": "a", "wrapMode": "Forever"}]})",
         "AnimationClip a: unknown wrap mode \"Forever\" (Once, Loop, PingPong or Clamp)"},
        {R"({"name": "c", "clips": [{"name": "a", "curves": [{"property": "alpha", "curve": {"keys": []}}]}]})",
         "AnimationClip a curve 0: unknown property \"alpha\""},
        {R"({"name": "c", "clips": [{"name": "a", "events": [{"time": "soon", "functionName": "f"}]}]})",
         "AnimationClip a event 0: \"time\" must be a number, not string"},
        {R"({"name": "c", "clips": [{"name": "a"}, {"name": "a"}]})",
         "AnimatorController c: two clips are named \"a\""},
        {R"({"name": "c", "clips": [{"name": "a"}], "layers": [{"name": "L", "states": [{"name": "s", "clip": "b"}]}]})",
         "AnimatorController c: no clip named \"b\""},
        {R"({"name": "c", "clips": [{"name": "a"}], "layers": [{"name": "L", "defaultState": "z", "states": [{"name": "a"}]}]})",
         "AnimatorController c: layer L has no state z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case keeps the errors of earlier cases out of the comparison.
        LogCapture log;
        EXPECT_EQ(AnimatorController::FromJson(Json::parse(c.json)), nullptr);
        // Comparing the whole list also proves that an error found in a clip is not reported a
        // second time by the controller that holds it.
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
    }
}

}  // namespace
