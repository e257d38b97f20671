/*
 * Exercises a tray that works out how long an effect lives, plays it and then hides or destroys
 * its object, and the ToolEffectPlay helpers that find trays in an object tree. Most tests build
 * an object with its particle systems, add the tray, give it one play or stop call and then
 * advance frames. A frame is 1/64 s, so each end is pinned by checking the frame before it and the
 * frame itself. Stops replace the computed life with the time they are given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Ref.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "tests/framework_utils/effect/EffectFixture.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::ParticleSystem;
using engine::Ref;

// The keys lie 0.1 s apart and all hold 0.25. Neither times nor values resemble the expected
// lives, so only a life taken from the number of keys can match.
AnimationCurve Keys(int count) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < count; ++i) keys.emplace_back(static_cast<float>(i) * 0.1f, 0.25f);
    return AnimationCurve(std::move(keys));
}

struct LifeCase {
    const char* what;
    SystemTiming timing;
    float life;
};

// The life is delay + lifetime, plus the duration if the system emits over time. So 1.5 + 0.5 +
// 2.0 gives 4, and 2 with rate 0. A curve counts as its number of keys: three keys give 3,
// whatever the multiplier 5. Of two constants or curves the upper is used: 2.5 + 1.0 = 3.5, and
// two keys give 2. A rate curve adds the duration only if it has keys: 1 + 2 = 3 against 1.
TEST_F(EffectTest, LifeTimeComesFromTheSystemsSettings) {
    const LifeCase cases[] = {
        {"constants, emitting", {1.5f, 0.5f, 2.0f, 10.0f}, 4.0f},
        {"no emission over time", {1.5f, 0.5f, 2.0f, 0.0f}, 2.0f},
        {"curve of three keys", {MinMaxCurve(5.0f, Keys(3)), 0.0f, 2.0f, 0.0f}, 3.0f},
        {"two constants: the upper",
         {MinMaxCurve(0.5f, 2.5f), MinMaxCurve(0.0f, 1.0f), 1.0f, 0.0f},
         3.5f},
        {"two curves: the upper's keys",
         {MinMaxCurve(1.0f, Keys(5), Keys(2)), 0.0f, 1.0f, 0.0f},
         2.0f},
        {"rate curve without keys", {1.0f, 0.0f, 2.0f, MinMaxCurve(1.0f, AnimationCurve())}, 1.0f},
        {"rate curve with keys", {1.0f, 0.0f, 2.0f, MinMaxCurve(1.0f, Keys(1))}, 3.0f},
    };
    for (const LifeCase& c : cases) {
        GameObject* effect = Inactive("effect");
        AddSystem(effect, c.timing);
        auto* tray = effect->AddComponent<EffectPlayTraySingle>();
        tray->Init(false);
        EXPECT_FLOAT_EQ(tray->liveTime(), c.life) << c.what;
    }
}

// The root system lives 1 s and the child 3 + 1 + 2 = 6 s, so the child decides, although it is
// inactive. Init(true) also reaches that child: it turns looping on and play-on-awake off.
TEST_F(EffectTest, TheLongestSystemBelowTheObjectCounts) {
    GameObject* effect = Inactive("effect");
    AddSystem(effect, {1.0f, 0.0f, 1.0f, 0.0f});
    GameObject* spark = Inactive("spark", effect);
    ParticleSystem* sparks = AddSystem(spark, {3.0f, 1.0f, 2.0f, 5.0f});  // 6 s, inactive child
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    tray->Init(true);
    EXPECT_FLOAT_EQ(tray->liveTime(), 6.0f);
    EXPECT_TRUE(sparks->main().loop);
    EXPECT_FALSE(sparks->main().playOnAwake);

    GameObject* empty = Inactive("empty");
    auto* none = empty->AddComponent<EffectPlayTraySingle>();
    none->Init(false);
    EXPECT_EQ(none->liveTime(), 0.0f);
}

// The default timing gives 4 s, or 256 frames. PlayAndHide shows the inactive object itself. Sums
// of 1/64 are exact in binary, which is why runTime can be compared with 4.0 without a tolerance.
TEST_F(EffectTest, PlayAndHideEndsAfterTheLifeTime) {
    GameObject* effect = Inactive("effect");
    ParticleSystem* system = AddSystem(effect, {});
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    tray->PlayAndHide();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(system->isPlaying());
    Step(255);
    EXPECT_TRUE(effect->activeSelf());
    Step();  // 256 / 64 = 4 s
    EXPECT_FALSE(effect->activeSelf());
    Step(100);
    EXPECT_EQ(tray->runTime(), 4.0f);  // no count while hidden

    // An effect without systems lives 0 s: hidden in the first frame after the call.
    GameObject* bare = Inactive("bare");
    auto* quick = bare->AddComponent<EffectPlayTraySingle>();
    quick->PlayAndHide();
    EXPECT_TRUE(bare->activeSelf());
    Step();
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_FALSE(bare->IsDestroyPending());
}

// The Ref is taken before any frame runs, so it can report the destruction in frame 256 without
// touching a dead object.
TEST_F(EffectTest, PlayAndDestoryRemovesTheObject) {
    GameObject* effect = Inactive("effect");
    AddSystem(effect, {});
    effect->AddComponent<EffectPlayTraySingle>()->PlayAndDestory();
    const Ref<GameObject> alive(effect);
    Step(255);
    EXPECT_TRUE(alive);
    Step();
    EXPECT_FALSE(alive);
}

TEST_F(EffectTest, LoopingEffectsWaitForAStop) {
    GameObject* effect = Inactive("effect");
    ParticleSystem* system = AddSystem(effect, {});
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    tray->PlayAndLoop();
    // 1000 frames are more than 15 s, far beyond the 4 s this system would live if it did not
    // loop.
    Step(1000);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(system->main().loop);
    EXPECT_TRUE(system->isEmitting());

    // The emitted particles stay visible half a second, then the object hides.
    tray->StopAndHide(0.5f);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_FALSE(system->main().loop);
    EXPECT_EQ(tray->liveTime(), 0.5f);
    // The count starts anew at the stop: despite the long play before it, the object lasts 31 more
    // frames and hides in the 32nd, at 0.5 s.
    Step(31);
    EXPECT_TRUE(effect->activeSelf());
    Step();
    EXPECT_FALSE(effect->activeSelf());

    // A stop does not show a hidden object; a play does, and loops again.
    tray->StopAndHide(0.5f);
    EXPECT_FALSE(effect->activeSelf());
    tray->PlayAndLoop();
    EXPECT_TRUE(effect->activeSelf());
    Step(100);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(system->isEmitting());
}

// 0.05 s is no whole number of frames, so the end falls in the first frame that passes it: the
// fourth at full speed.
TEST_F(EffectTest, StopAndDestoryCountsScaledFrameTime) {
    GameObject* effect = Inactive("effect");
    AddSystem(effect, {});
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    tray->PlayAndLoop();
    Step();
    tray->StopAndDestory(0.05f);
    const Ref<GameObject> alive(effect);
    Step(3);  // 0.046875 s
    EXPECT_TRUE(alive);
    Step();  // 0.0625 s
    EXPECT_FALSE(alive);

    // At half speed the same stop takes twice the frames.
    GameObject* slow = Inactive("slow");
    slow->AddComponent<EffectPlayTraySingle>()->StopAndDestory(0.05f);
    // A stop leaves the object hidden, and a hidden tray does not count, so the test has to
    // activate it.
    slow->SetActive(true);
    const Ref<GameObject> slowAlive(slow);
    engine::Time::SetTimeScale(0.5f);
    // At half scale a frame adds 1/128 s: six make 0.046875 s, still short of 0.05, and the
    // seventh makes 0.0546875 s.
    Step(6);
    EXPECT_TRUE(slowAlive);
    Step();
    EXPECT_FALSE(slowAlive);
}

// A tray that was never told to play or stop must leave its object alone, even though its life is
// still 0.
TEST_F(EffectTest, AnIdleTrayNeverEnds) {
    GameObject* effect = GameObject::Create("effect");
    effect->AddComponent<EffectPlayTraySingle>();
    Step(100);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(EffectTest, SortOrderReachesEverySystemsRenderer) {
    GameObject* effect = GameObject::Create("effect");
    AddSystem(effect, {});
    GameObject* spark = Inactive("spark", effect);  // never active: no renderer yet
    AddSystem(spark, {});
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    // The inactive child has no renderer yet, so setting the order has to bring one into being;
    // otherwise the child would be missed.
    tray->SetSortLayer(40);
    EXPECT_EQ(effect->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 40);
    ASSERT_NE(spark->GetComponent<engine::ParticleSystemRenderer>(), nullptr);
    EXPECT_EQ(spark->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 40);
    // Called on the child, the helper changes only from there down: the root keeps 40.
    ToolEffectPlay::SetParticleSystemLayer(spark, -3);
    EXPECT_EQ(spark->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), -3);
    EXPECT_EQ(effect->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 40);
}

// 16 frames are 0.25 s, and simulating 0.5 s more gives 0.75. A restart would give 0.5. The system
// is left paused.
TEST_F(EffectTest, SimulateAdvancesEachSystemWithoutRestarting) {
    GameObject* effect = GameObject::Create("effect");
    ParticleSystem* system = AddSystem(effect, {1.5f, 0.0f, 2.0f, 10.0f, true});
    auto* tray = effect->AddComponent<EffectPlayTraySingle>();
    Step(16);  // a quarter second of play
    tray->SimulateParticle(0.5f);
    EXPECT_FLOAT_EQ(system->time(), 0.75f);
    EXPECT_TRUE(system->isPaused());
}

// root (tray A)
//   child (tray B)
TEST_F(EffectTest, SingleFormsTakeTheNearestTrayAndPluralFormsTakeAll) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    auto* outer = root->AddComponent<EffectPlayTraySingle>();
    auto* inner = child->AddComponent<EffectPlayTraySingle>();

    // The root has a tray of its own, so the search ends there and the inner tray is untouched.
    ToolEffectPlay::PlayEffectAndLoop(root);
    EXPECT_TRUE(outer->isLoop());
    EXPECT_FALSE(inner->isLoop());
    // Starting from the child, the stop changes the inner tray and does not climb to the outer
    // one, which goes on looping.
    ToolEffectPlay::StopEffectAndHide(child, 1.0f);
    EXPECT_EQ(inner->liveTime(), 1.0f);
    EXPECT_TRUE(outer->isLoop());

    // Without a tray of its own, the first one below.
    GameObject* holder = GameObject::Create("holder");
    GameObject* below = GameObject::Create("below");
    below->transform()->SetParent(holder->transform(), false);
    auto* deep = below->AddComponent<EffectPlayTraySingle>();
    ToolEffectPlay::PlayEffectAndLoop(holder);
    EXPECT_TRUE(deep->isLoop());

    ToolEffectPlay::PlayEffectsAndLoop(root);
    EXPECT_TRUE(inner->isLoop());
    ToolEffectPlay::StopEffectsAndDestory(root, 0.25f);
    EXPECT_TRUE(outer->isDeleteObj() && inner->isDeleteObj());
    EXPECT_EQ(outer->liveTime(), 0.25f);
    // Each call overwrites the ending chosen before: this one clears the delete flag that the
    // previous stop set on both trays.
    ToolEffectPlay::StopEffectsAndHide(root, 0.5f);
    EXPECT_FALSE(outer->isDeleteObj() || inner->isDeleteObj());
    // Neither object has a particle system, so both lives are 0 and the root hides in the next
    // frame.
    ToolEffectPlay::PlayEffectsAndHide(root);
    EXPECT_FALSE(outer->isLoop() || inner->isLoop());
    EXPECT_TRUE(root->activeSelf() && child->activeSelf());
    Step();
    EXPECT_FALSE(root->activeSelf());

    // Nothing to act on: no trays, no object.
    ToolEffectPlay::PlayEffectsAndLoop(GameObject::Create("plain"));
    ToolEffectPlay::PlayEffectAndLoop(nullptr);
    ToolEffectPlay::StopEffectAndDestory(nullptr, 1.0f);
    ToolEffectPlay::StopEffectsAndHide(nullptr, 1.0f);
}

// Templates name their components by type string, so the tray must be found in the registry under
// exactly this name and be creatable from there.
TEST_F(EffectTest, TrayIsRegisteredForTemplates) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("EffectPlayTraySingle");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->CanCreate());
}

}  // namespace
