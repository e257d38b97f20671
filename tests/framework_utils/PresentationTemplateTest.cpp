// The presentation components as content files place them: created by type from a template,
// with their stored fields, and working in the instance.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/utils/anim/AnimatorControl.h"
#include "framework/utils/effect/EFT_AutoDestructShuriken.h"
#include "framework/utils/effect/EFT_AutodestructWhenNoChildren.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/motion/Simplemotion_Moves.h"
#include "framework/utils/render/SpriteRendererHelp.h"
#include "framework/utils/render/TextRendererHelp.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Puts each template through the whole path from JSON file to loaded original to instance, so the
// tests look at the copy that a scene would get.
class PresentationTemplateTest : public assets_testing::ResourceFolder {
protected:
    // The file gets the .json ending, but the load path goes without it. A failed load is recorded
    // here and gives null, which is why the callers assert on the result before using it.
    GameObject* Spawn(const char* path, const char* json) {
        Write(std::string(path) + ".json", json);
        GameObject* original = engine::Resources::Load<GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
};

TEST_F(PresentationTemplateTest, SpriteAndTextHelpersFitFromTheirStoredFields) {
    // The image has to be in the folder before the spawn, because the template names it by its
    // resource path.
    CopyImage("rgba4x2.png", "Sprites/gem.png");  // 4 × 2 pixels at 100 per unit
    // In this mode the stored height of 9 is not used. Four pixels are 0.04 units wide, so a width
    // of 2 needs a scale of 50, and the height takes the same factor; fitting 9 units to 0.02
    // would have given 450.
    GameObject* gem = Spawn("Prefab/Gem", R"({
      "components": [
        {"type": "engine.SpriteRenderer", "fields": {"sprite": "Sprites/gem"}},
        {"type": "SpriteRendererHelp", "fields": {"_mode": "AutoHeight", "_size": {"x": 2, "y": 9}}}
      ],
      "children": [{"name": "label", "components": [
        {"type": "engine.TextMesh"}, {"type": "TextRendererHelp", "fields": {"_sortOrder": 30}}]}]
    })");
    ASSERT_NE(gem, nullptr);
    auto* help = gem->GetComponent<SpriteRendererHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mode(), SpriteRendererHelp::UISpriteRendererHelpModeType::AutoHeight);
    EXPECT_EQ(gem->transform()->localScale(), Vector3(50, 50, 1));  // 2 units over 4 pixels
    GameObject* label = gem->transform()->Find("label")->gameObject();
    // The text component has no stored fields here, so the 30 has come from the helper beside it.
    EXPECT_EQ(label->GetComponent<engine::TextMesh>()->sortingOrder(), 30);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(PresentationTemplateTest, EffectComponentsComeWithTheirSettings) {
    // The 0.25 s live time decides when the burst ends. The particle system's 1 s duration and 9 s
    // start delay would both put the end much later, so they show that the stored time wins.
    GameObject* burst = Spawn("Prefab/Burst", R"({
      "components": [
        {"type": "engine.ParticleSystem", "fields": {
          "main": {"duration": 1, "loop": false, "startLifetime": {"constantMax": 1},
                   "startDelay": {"constantMax": 9}}}},
        {"type": "EFT_AutoDestructShuriken", "fields": {
          "OnlyDeactivate": true, "DeleteDelyTime": true, "mLiveTime": 0.25}},
        {"type": "EffectPlayTraySingle", "fields": {"mIsLoop": true}},
        {"type": "AnimatorControl"}
      ],
      "children": [{"name": "holder", "components": [{"type": "EFT_AutodestructWhenNoChildren"}]}]
    })");
    ASSERT_NE(burst, nullptr);
    auto* ender = burst->GetComponent<EFT_AutoDestructShuriken>();
    ASSERT_NE(ender, nullptr);
    // Because the object is switched off and not destroyed, the burst pointer can still be read
    // after its end.
    EXPECT_TRUE(ender->OnlyDeactivate);
    EXPECT_EQ(ender->mLiveTime, 0.25f);
    EXPECT_TRUE(burst->GetComponent<EffectPlayTraySingle>()->isLoop());
    ASSERT_NE(burst->GetComponent<AnimatorControl>(), nullptr);

    // The holder is destroyed during the next step, so it is held through a Ref, which then tests
    // false; a raw pointer could not tell.
    const Ref<GameObject> holder(burst->transform()->Find("holder")->gameObject());
    Step();
    EXPECT_FALSE(holder);  // no children: gone in its first frame
    // With the step above this makes 15 frames, or 15 / 64 = 0.234 s, just short of the 0.25 s
    // limit.
    Step(14);
    EXPECT_TRUE(burst->activeSelf());
    Step();  // 16 / 64 s after it was made
    EXPECT_FALSE(burst->activeSelf());
}

// Keys in the file come out of time order on purpose: reading puts them in order.
TEST_F(PresentationTemplateTest, CurvesAndGradientsAreTemplateFieldsThatPlay) {
    // Emission and play on awake are off, so the one particle emitted by hand is the only one. Its
    // lifetime of 1 s makes its age in seconds equal to its position on the size curve and the
    // color gradient.
    GameObject* flyer = Spawn("Prefab/Flyer", R"({
      "components": [
        {"type": "Simplemotion_localPosMove", "fields": {
          "durationTime": 1,
          "mValueList": [{"x": 0, "y": 0, "z": 0}, {"x": 8, "y": 0, "z": 0}],
          "animationCurve": {"keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0}]}}},
        {"type": "engine.ParticleSystem", "fields": {
          "main": {"loop": false, "playOnAwake": false, "startLifetime": {"constantMax": 1},
                   "startSize": {"constantMax": 2}, "startSpeed": {"constantMax": 0}},
          "emission": {"enabled": false},
          "sizeOverLifetime": {"enabled": true, "size": {"mode": "Curve", "curveMax": {"keys": [
              {"time": 1, "value": 0, "inTangent": -1},
              {"time": 0, "value": 1, "outTangent": -1}]}}},
          "colorOverLifetime": {"enabled": true, "color": {"mode": "Gradient", "gradientMax": {
              "colorKeys": [{"color": {"r": 0, "g": 0, "b": 1, "a": 1}, "time": 1},
                            {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0}],
              "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}}}}
      ]
    })");
    ASSERT_NE(flyer, nullptr);
    auto* motion = flyer->GetComponent<Simplemotion_localPosMove>();
    ASSERT_NE(motion, nullptr);
    // The file gives these keys no tangents, and they equal keys built from time and value alone,
    // which is what flattens the curve at both ends.
    EXPECT_EQ(motion->animationCurve,
              engine::AnimationCurve({engine::Keyframe(0, 0), engine::Keyframe(1, 1)}));
    Step();  // the first frame's length is not 1/64 s
    // Starting by hand after the odd first frame makes the motion cover exactly 16 frames of 1/64
    // s, a quarter of its duration.
    motion->OnStart();
    Step(16);
    // A quarter of the way along the flat-ended curve: 3t² - 2t³ = 0.15625, of 8 units.
    EXPECT_EQ(flyer->transform()->localPosition(), Vector3(1.25f, 0, 0));

    auto* sparks = flyer->GetComponent<engine::ParticleSystem>();
    sparks->Emit(1);
    // The particle emitted just before must survive this call, which takes it a quarter of the way
    // through its life.
    sparks->Simulate(0.25f, true, false, false);
    ASSERT_EQ(sparks->particleCount(), 1);
    const engine::Particle& spark = sparks->particles().front();
    // Both tangents are -1, so the curve is a straight line and gives 0.75 at 0.25; the start size
    // of 2 makes that 1.5.
    EXPECT_FLOAT_EQ(sparks->CurrentSize(spark), 2.0f * 0.75f);  // the curve falls from 1 to 0
    const engine::Color color = sparks->CurrentColor(spark);
    // A quarter of the way from red to blue leaves 0.75 red and 0.25 blue, and alpha falls from 1
    // to 0.75 alongside.
    EXPECT_FLOAT_EQ(color.r, 0.75f);
    EXPECT_FLOAT_EQ(color.b, 0.25f);
    EXPECT_FLOAT_EQ(color.a, 0.75f);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
