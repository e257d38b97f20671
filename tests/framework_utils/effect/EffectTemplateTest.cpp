/*
 * Runs effects that come from template files or are copied from existing objects.
 * LoadEffectPlayTray makes an instance from a path and hands back the tray on its root, while
 * PackEffectPlay copies an object and makes sure that the copy has one. The tests then check the
 * life of a played instance, the result for unusable input, and that neither a failed load nor a
 * copy leaves anything unwanted behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A hit effect: the tray on the root, one looping spark system below it that lives
// 0.5 + 0.25 s and emits over its 1 s duration: 1.75 s, 112 frames of 1/64 s.
constexpr const char* kHit = R"({
  "components": [{"type": "EffectPlayTraySingle"}],
  "children": [{"name": "spark", "components": [{"type": "engine.ParticleSystem", "fields": {
    "main": {"duration": 1, "loop": true, "startLifetime": {"constantMax": 0.5},
             "startDelay": {"constantMax": 0.25}},
    "emission": {"rateOverTime": {"constantMax": 20}},
    "randomSeed": 3}}]}]
})";

class EffectTemplateTest : public assets_testing::ResourceFolder {
protected:
    // Names the root objects of the active scene, so that an instance left over from a failed load
    // would show up.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const auto& root : engine::SceneManager::GetActiveScene().roots()) {
            names.push_back(root->name());
        }
        return names;
    }
};

// The template's system loops, so PlayAndDestory must switch that off, or the effect would not
// end. The spark sits on a child, which shows that the tray reaches below its own object.
TEST_F(EffectTemplateTest, ALoadedEffectPlaysForItsLifeAndIsDestroyed) {
    Write("Prefab/Effect/Hit.json", kHit);
    EffectPlayTraySingle* tray = ToolEffectPlay::LoadEffectPlayTray("Prefab/Effect/Hit");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->gameObject()->name(), "Hit(Clone)");
    tray->PlayAndDestory();
    EXPECT_FLOAT_EQ(tray->liveTime(), 1.75f);
    auto* spark = tray->gameObject()->GetComponentInChildren<engine::ParticleSystem>();
    EXPECT_FALSE(spark->main().loop);
    EXPECT_TRUE(spark->isPlaying());

    const Ref<GameObject> alive(tray->gameObject());
    // 1.75 s * 64 = 112 frames: the instance is alive after 111 and gone after one more.
    Step(111);
    EXPECT_TRUE(alive);
    Step();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EffectTemplateTest, ATemplateWithoutATrayLeavesNoInstanceBehind) {
    Write("Prefab/Effect/Plain.json", R"({"children": [{"name": "spark"}]})");
    EXPECT_EQ(ToolEffectPlay::LoadEffectPlayTray("Prefab/Effect/Plain"), nullptr);
    // No Step() comes before this check, so the instance must have left the scene's roots by the
    // time the call returns.
    EXPECT_TRUE(RootNames().empty());
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "ToolEffectPlay.LoadEffectPlayTray: \"Prefab/Effect/Plain\" "
                                 "has no EffectPlayTraySingle on its root"}));

    // Clearing the log keeps the first load's error out of the count below.
    log_.clear();
    EXPECT_EQ(ToolEffectPlay::LoadEffectPlayTray("Prefab/Effect/Missing"), nullptr);
    EXPECT_EQ(log_.errors().size(), 1u);  // Resources names what it did not find
    EXPECT_TRUE(RootNames().empty());
}

// The source has an offset parent, its own position, scale and rotation, and is inactive. Each of
// these differs from what the copy must show, so a value carried over from the source would fail a
// check.
TEST_F(EffectTemplateTest, PackedCopiesSitAtTheRootWithATray) {
    Write("Prefab/Effect/Hit.json", kHit);
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({5, 6, 7});
    GameObject* source = GameObject::Create("coin");
    source->transform()->SetParent(holder->transform(), false);
    source->transform()->SetLocalPosition({1, 2, 3});
    source->transform()->SetLocalScale({2, 2, 2});
    source->transform()->SetLocalEulerAngles({0, 0, 30});
    source->SetActive(false);

    EffectPlayTraySingle* tray = ToolEffectPlay::PackEffectPlay(source);
    ASSERT_NE(tray, nullptr);
    GameObject* copy = tray->gameObject();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(copy->transform()->localRotation(), engine::Quaternion::identity);
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The tray is added to the copy alone; the source must stay as it was.
    EXPECT_EQ(source->GetComponent<EffectPlayTraySingle>(), nullptr);

    // A template that has a tray keeps its own.
    GameObject* hit = engine::Resources::Load<GameObject>("Prefab/Effect/Hit");
    // Hit already has a tray on its root, so the copy must end up with one, not two.
    EffectPlayTraySingle* packed = ToolEffectPlay::PackEffectPlay(hit);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->gameObject()->GetComponents<EffectPlayTraySingle>().size(), 1u);
    EXPECT_EQ(ToolEffectPlay::PackEffectPlay(nullptr), nullptr);
}

}  // namespace
