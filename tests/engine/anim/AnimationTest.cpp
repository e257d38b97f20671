// The clip player: clips by name, one at a time; a clip that does not loop poses its end and
// stops; events by function name; clips that hide objects and slide rect transforms; the
// template form with clip assets by path.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::GameObject;
using engine::Keyframe;
using engine::WrapMode;

constexpr float kStep = std::numeric_limits<float>::infinity();  // a tangent that holds

AnimationEvent EventAt(float time, std::string functionName, int intParameter = 0) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    event.intParameter = intParameter;
    return event;
}

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(length);
    clip->SetWrapMode(mode);
    return clip;
}

class Listener : public engine::MonoBehaviour {};

// A frame has run before each test, so every step is 1/64 s.
class AnimationTest : public assets_testing::ResourceFolder {
protected:
    // The picture hangs below enemy, so a curve path of "picture" finds it from the object that
    // holds the Animation, while an empty path means enemy itself.
    void SetUp() override {
        ResourceFolder::SetUp();
        Step();
        enemy = GameObject::Create("enemy");
        picture = GameObject::Create("picture");
        picture->transform()->SetParent(enemy->transform(), false);
        animation = enemy->AddComponent<Animation>();
    }

    GameObject* enemy = nullptr;
    GameObject* picture = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysByNameStopsAndReportsLengths) {
    // The two clips differ in how they finish: open runs 0.25 s once, spin turns through 90
    // degrees every second and starts over.
    auto open = MakeClip("open", 0.25f, WrapMode::Once);
    open->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 0, 0.25f, 1));
    auto spin = MakeClip("spin", 1.0f, WrapMode::Loop);
    spin->SetCurve("", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::Linear(0, 0, 1, 90));
    animation->AddClip(open);
    animation->AddClip(spin);
    ASSERT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->clip(), open.get());  // the first one added
    EXPECT_EQ(animation->GetClip("open")->length(), 0.25f);
    EXPECT_EQ(animation->GetClip("spin")->length(), 1.0f);
    // Asking for an unknown clip gives null without an error line, which the complete log at the
    // end of this test confirms.
    EXPECT_EQ(animation->GetClip("shut"), nullptr);
    EXPECT_FALSE(animation->isPlaying());

    ASSERT_TRUE(animation->Play("open"));
    EXPECT_TRUE(animation->IsPlaying("open"));
    // Eight steps of 1/64 s are 0.125 s, half of open, so the line from 0 to 1 stands at 0.5.
    Step(8);
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 0.5f);
    Step(8);  // reaches the end: posed there, then over
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(animation->isPlaying());

    animation->Play("spin");
    // 80 steps are 1.25 s. The loop takes off one whole second and leaves 0.25 s, which on the
    // line to 90 degrees is 22.5.
    Step(80);  // a loop plays on past its length
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_FALSE(animation->IsPlaying("open"));
    EXPECT_NEAR(enemy->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    animation->Stop();
    Step(8);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(enemy->transform()->localEulerAngles().z, 22.5f, 1e-3f);  // left as it was

    // Playing an unknown name returns false and logs, unlike the lookup with GetClip. Adding null
    // logs too and leaves the player usable.
    EXPECT_FALSE(animation->Play("shut"));
    animation->AddClip(nullptr);
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{"Animation on enemy: no clip \"shut\"",
                                                       "Animation on enemy: cannot add a "
                                                       "missing clip"}));
}

// Both events sit on one clip that does not loop: OnStart at its very beginning, OnHit halfway
// with a number that must reach the listener.
TEST_F(AnimationTest, FiresEventsOncePerPlayAndReportsTheUnheard) {
    auto hit = MakeClip("hit", 0.5f, WrapMode::Once);
    hit->AddEvent(EventAt(0.0f, "OnStart"));
    hit->AddEvent(EventAt(0.25f, "OnHit", 3));
    animation->AddClip(hit);
    std::vector<std::string> heard;
    auto* listener = enemy->AddComponent<Listener>();
    animation->AddEventListener(listener, "OnStart",
                                [&](const AnimationEvent&) { heard.push_back("start"); });
    animation->AddEventListener(listener, "OnHit", [&](const AnimationEvent& event) {
        heard.push_back("hit " + std::to_string(event.intParameter));
    });
    // Play without a name takes the default clip, here the only one. 64 steps are 1 s, twice the
    // clip's length, so an event that fired again after the end would show up in the list.
    animation->Play();
    Step(64);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "hit 3"}));
    // One step is enough to hear OnStart again, since an event at time 0 belongs to the first
    // advance after Play.
    animation->Play();
    Step();
    EXPECT_EQ(heard.back(), "start");

    // The clip is only 1/64 s into its second run here. Play puts it back to the start even so,
    // otherwise OnStart would not come up again and no line would be logged. OnHit at 0.25 s is
    // not reached, which keeps the log at one line.
    animation->RemoveListeners(listener);
    animation->Play();
    Step();
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{"Animation on enemy: AnimationEvent "
                                                       "\"OnStart\" of clip \"hit\" has no "
                                                       "receiver"}));
}

TEST_F(AnimationTest, AClipHidesAnObjectAtItsEndAndSlidesAnAnchoredPosition) {
    auto* panelRect = GameObject::Create("panel")->AddComponent<engine::RectTransform>();
    panelRect->transform()->SetParent(enemy->transform(), false);
    // Only the x of the anchored position has a curve. The 7 in y has to survive every pose, so it
    // is checked along with x below.
    panelRect->SetAnchoredPosition({-40, 7});

    auto dead = MakeClip("dead", 0.5f, WrapMode::Once);
    // The first key's infinite out tangent holds the value at 1 until the key at 0.5 s, where it
    // drops to 0. With an ordinary tangent the curve would pass through values between 1 and 0,
    // and the moment of hiding would depend on how those are turned into a flag.
    dead->SetCurve("picture", AnimatedProperty::Active,
                   AnimationCurve({Keyframe(0, 1, 0, kStep), Keyframe(0.5f, 0)}));
    dead->SetCurve("panel", AnimatedProperty::AnchoredPositionX,
                   AnimationCurve::Linear(0, -40, 0.5f, 0));
    animation->AddClip(dead);
    animation->Play("dead");
    // 16 steps are 0.25 s, half of the clip: x has gone from -40 to -20.
    Step(16);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(panelRect->anchoredPosition(), engine::Vector2(-20, 7));
    // 31 steps in all make 0.484375 s, still short of the key at 0.5 s. The next step lands on it
    // exactly, as 1/64 has an exact binary value and the sum does not drift.
    Step(15);
    EXPECT_TRUE(picture->activeSelf());  // one frame before the end
    Step();
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(panelRect->anchoredPosition(), engine::Vector2(0, 7));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AnimationTest, ATemplateListsClipAssetsAndPlaysTheDefaultOne) {
    // Both tangents are 4, the slope of a rise of 1 in 0.25 s, so the curve between the keys is a
    // straight line and gives 0.5 at 0.125 s.
    Write("Anim/pop.json", R"({"name": "pop", "length": 0.25, "curves": [
        {"path": "", "property": "localScale.y",
         "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 4},
                            {"time": 0.25, "value": 1, "inTangent": 4}]}}]})");
    Write("Anim/shut.json", R"({"name": "shut", "length": 0.5})");
    // Anim/pop is named twice, as the default and in the list, yet counts once: two clips in all.
    // It also comes second in the list, so the default must come from "clip" and not from the
    // first entry.
    Write("Prefab/Popup.json", R"({"components": [{"type": "engine.Animation", "fields": {
        "clip": "Anim/pop", "clips": ["Anim/shut", "Anim/pop"]}}]})");
    GameObject* popup =
        engine::Object::Instantiate(engine::Resources::Load<GameObject>("Prefab/Popup"));
    ASSERT_NE(popup, nullptr);
    auto* player = popup->GetComponent<Animation>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_EQ(player->clip()->name(), "pop");
    EXPECT_EQ(player->GetClip("shut")->length(), 0.5f);
    EXPECT_TRUE(player->IsPlaying("pop"));  // playAutomatically
    Step(8);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().y, 0.5f);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
