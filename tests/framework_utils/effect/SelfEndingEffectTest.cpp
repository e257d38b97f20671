#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "framework/utils/effect/EFT_AutoDestructShuriken.h"
#include "framework/utils/effect/EFT_AutodestructWhenNoChildren.h"
#include "tests/framework_utils/effect/EffectFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;

class SelfEndingEffectTest : public EffectTest {
protected:
    // An inactive effect object with one system and the self-ending component.
    EFT_AutoDestructShuriken* Make(const SystemTiming& timing, bool withSystem = true) {
        effect = Inactive("effect");
        if (withSystem) system = AddSystem(effect, timing);
        return effect->AddComponent<EFT_AutoDestructShuriken>();
    }

    // Steps until the object is gone or hidden; the frame count, or -1 past `limit`.
    int FramesUntilEnded(int limit) {
        const Ref<GameObject> alive(effect);
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!alive || !alive->activeSelf()) return frame;
        }
        return -1;
    }

    GameObject* effect = nullptr;
    ParticleSystem* system = nullptr;
};

// A non-looping system kept alive for 5 s by its start delay, so only the timed check ends it.
const SystemTiming kDelayed{2.0f, 5.0f, 1.0f, 10.0f};

TEST_F(SelfEndingEffectTest, AFixedTimeEndsTheObject) {
    EFT_AutoDestructShuriken* ender = Make(kDelayed);
    ender->DeleteDelyTime = true;
    ender->mLiveTime = 0.2f;
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(1000), 13);  // 13 / 64 s is the first step past 0.2 s
}

TEST_F(SelfEndingEffectTest, TheDerivedTimeIsOneAndAHalfLives) {
    EFT_AutoDestructShuriken* ender = Make(kDelayed);
    ender->DeleteDelyTime = true;
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(1000), 288);  // (1 + 2) × 1.5 = 4.5 s
}

TEST_F(SelfEndingEffectTest, ADeadSystemEndsTheObjectAtAHalfSecondCheck) {
    Make({2.0f, 0.0f, 1.0f, 10.0f});
    effect->SetActive(true);
    // The last particles, born just before 1 s, die just before 3 s; the system advances after
    // the check of its frame, so the check at 3 s still sees them and the one at 3.5 s ends it.
    EXPECT_EQ(FramesUntilEnded(1000), 224);
}

TEST_F(SelfEndingEffectTest, ALoopingSystemEndsOnlyOnceItDiesOut) {
    EFT_AutoDestructShuriken* ender = Make({1.0f, 0.0f, 1.0f, 10.0f, true});
    ender->DeleteDelyTime = true;  // ignored for a looping system
    ender->mLiveTime = 0.2f;
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(640), -1);
    // Stopped at 10 s, its last particles die at 11 s, seen by the check at 11.5 s.
    system->Stop();
    EXPECT_EQ(FramesUntilEnded(1000), 96);
}

TEST_F(SelfEndingEffectTest, DeactivatedObjectsStartBothChecksAfreshWhenShownAgain) {
    EFT_AutoDestructShuriken* ender = Make(kDelayed);
    ender->OnlyDeactivate = true;
    ender->DeleteDelyTime = true;
    ender->mLiveTime = 0.2f;
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(1000), 13);
    EXPECT_FALSE(effect->IsDestroyPending());
    Step(50);
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(1000), 13);

    // Hidden by other code midway: the old count is gone, a new one starts.
    effect->SetActive(true);
    Step(10);
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(1000), 13);
}

TEST_F(SelfEndingEffectTest, WithoutASystemNothingEnds) {
    EFT_AutoDestructShuriken* ender = Make({}, false);
    ender->DeleteDelyTime = true;
    ender->mLiveTime = 0.2f;
    effect->SetActive(true);
    EXPECT_EQ(FramesUntilEnded(200), -1);
}

TEST_F(SelfEndingEffectTest, AnEmptyParentGoesTheFrameAfterItsLastChild) {
    GameObject* parent = GameObject::Create("holder");
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    first->transform()->SetParent(parent->transform(), false);
    second->transform()->SetParent(parent->transform(), false);
    parent->AddComponent<EFT_AutodestructWhenNoChildren>();
    const Ref<GameObject> alive(parent);
    Step(3);
    engine::Object::Destroy(first);
    Step(3);
    EXPECT_TRUE(alive);
    engine::Object::Destroy(second);
    Step();  // the child is swept at the end of this frame
    EXPECT_TRUE(alive);
    Step();
    EXPECT_FALSE(alive);

    // Created empty: gone in its first frame.
    const Ref<GameObject> empty(GameObject::Create("empty"));
    empty->AddComponent<EFT_AutodestructWhenNoChildren>();
    Step();
    EXPECT_FALSE(empty);
}

}  // namespace
