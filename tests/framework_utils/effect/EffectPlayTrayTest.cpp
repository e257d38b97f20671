/*
 * Covers a second tray that counts time through TimeMgr and ends its object by hiding or
 * destroying it. Unlike EffectPlayTraySingle, it does not show its object on play, ends at once if
 * never played, and ignores a stop's time while the last play was a loop.
 */
#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "framework/core/timer/TimeMgr.h"
#include "framework/utils/effect/EffectPlayTray.h"
#include "tests/framework_utils/effect/EffectFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class EffectPlayTrayTest : public EffectTest {
protected:
    // The time scale is static state, so without this reset a test that halves it would slow the
    // next one.
    void TearDown() override {
        TimeMgr::Reset();
        EffectTest::TearDown();
    }
};

TEST_F(EffectPlayTrayTest, ATrayNeverPlayedHidesItsObjectAtOnce) {
    GameObject* effect = GameObject::Create("effect");
    AddSystem(effect, {});
    effect->AddComponent<EffectPlayTray>();
    Step();
    EXPECT_FALSE(effect->activeSelf());
}

// The life is 0.25 s without emission; at half scale 32 frames of 1/128 s reach it.
TEST_F(EffectPlayTrayTest, ItCountsTweenTimeAndDoesNotShowItsObject) {
    GameObject* effect = Inactive("effect");
    AddSystem(effect, {0.25f, 0.0f, 1.0f, 0.0f});
    auto* tray = effect->AddComponent<EffectPlayTray>();
    tray->PlayAndHide();
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(tray->liveTime(), 0.25f);
    effect->SetActive(true);
    TimeMgr::SetDeltaTimeScale(0.5f);
    Step(31);
    EXPECT_TRUE(effect->activeSelf());
    Step();  // 32 frames of half time
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(EffectPlayTrayTest, StopsKeepTheLoopSettingOfTheLastPlay) {
    GameObject* effect = GameObject::Create("effect");
    engine::ParticleSystem* system = AddSystem(effect, {});
    auto* tray = effect->AddComponent<EffectPlayTray>();
    tray->PlayAndLoop();
    tray->StopAndHide(0.1f);
    EXPECT_FALSE(system->isEmitting());
    Step(100);
    EXPECT_TRUE(effect->activeSelf());

    // This play turns looping off, so the following stop does end the object, in the fourth frame
    // (0.0625 s).
    tray->PlayAndHide();
    tray->StopAndDestory(0.05f);
    EXPECT_TRUE(tray->isDeleteObj());
    const Ref<GameObject> alive(effect);
    Step(3);
    EXPECT_TRUE(alive);
    Step();
    EXPECT_FALSE(alive);
}

}  // namespace
