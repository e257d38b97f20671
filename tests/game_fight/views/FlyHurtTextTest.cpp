/*
 * Checks the number that flies up from a hit and the text shown for a miss: what it says, how far
 * it rises, whether it grows, and when it goes. The prefab has a moving parent with the text below
 * it. A hit moves and scales the parent, while a miss moves the text itself, so the tests look for
 * the motion on one and its absence on the other. Both kinds last 0.75 s, checked just before and
 * at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "game/fight/views/FightViewRes.h"
#include "tests/game_fight/support/FightRunnerFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using testing_support::ScriptedPresentationRandom;

class FlyHurtTextTest : public fight_testing::FightRunnerFixture {
protected:
    void SetUp() override {
        FightRunnerFixture::SetUp();
        // If the prefab cannot be made, the assertion below ends SetUp and the test body is not
        // run, so no test works with a null text.
        text = engine::Object::Instantiate(FightViewRes::GetFlyHurtText());
        ASSERT_TRUE(text);
        // A checked reference is needed here, since the tests ask whether the object still exists
        // after its time is up.
        root = text->gameObject();
        label = text->mHpBar->gameObject();
        mover = label->transform()->parent()->gameObject();
    }

    // The end of the rise of `object`'s local-position motion.
    static float RiseTarget(GameObject* object) {
        auto* motion = object->GetComponent<TweenMotion_LocalVector3>();
        // The last value of the motion is where the rise ends. An object with no such motion gives
        // -1, which matches none of the expected rises.
        return motion ? motion->mValueList.back().y : -1.0f;
    }
    float Scale() const { return mover->transform()->localScale().x; }

    FlyHurtText* text = nullptr;
    Ref<GameObject> root;
    GameObject* label = nullptr;
    GameObject* mover = nullptr;
};

struct RiseCase {
    const char* name;
    bool crit;
    // The upper bound is excluded, so 14 is the highest rise and 8 the lowest.
    int drawnRise;  // the scripted whole number in [8, 15)
    float endScale;
};

class FlyHurtTextRise : public FlyHurtTextTest, public testing::WithParamInterface<RiseCase> {};

TEST_P(FlyHurtTextRise, RisesItsWholeUnitsGrowsWhenCriticalAndEndsAfterThreeQuarters) {
    const RiseCase& c = GetParam();
    // The script holds a single value, which becomes the height of the rise in whole units.
    ScriptedPresentationRandom random({c.drawnRise});
    text->StartToGo("-1.2k", c.crit);
    EXPECT_EQ(text->mHpBar->text(), "-1.2k");
    EXPECT_EQ(RiseTarget(mover), static_cast<float>(c.drawnRise));
    // The text must have no motion of its own, or it would add to that of its parent.
    EXPECT_EQ(label->GetComponent<TweenMotion_LocalVector3>(), nullptr);
    EXPECT_EQ(mover->transform()->localPosition(), Vector3::zero);

    StepSeconds(0.25);
    // The growth is finished after a quarter of a second: a critical hit stands at 1.4 and a
    // normal one is still at 1.
    EXPECT_FLOAT_EQ(Scale(), c.endScale);
    StepSeconds(0.4375);  // 0.6875 s: still rising, above halfway (ease-out)
    ASSERT_TRUE(root);
    EXPECT_GT(mover->transform()->localPosition().y, c.drawnRise * 0.5f);
    EXPECT_FLOAT_EQ(Scale(), c.endScale);
    // This brings the total to 0.6875 + 0.0625 = 0.75 s, when the whole object is destroyed and
    // not only its text.
    StepSeconds(0.0625);
    EXPECT_FALSE(root);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyHurtTextRise,
                         testing::Values(RiseCase{"LowestNormal", false, 8, 1.0f},
                                         RiseCase{"HighestNormal", false, 14, 1.0f},
                                         RiseCase{"Critical", true, 11, 1.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyHurtTextTest, AMissRisesTheTextItselfFortyFiveUnitsAndNeverScales) {
    // The script is empty because a miss has a fixed rise of 45 and needs no draw.
    ScriptedPresentationRandom random;
    text->StartUnHit();
    EXPECT_EQ(text->mHpBar->text(), "未命中");
    EXPECT_EQ(RiseTarget(label), 45.0f);
    EXPECT_EQ(mover->GetComponent<TweenMotion_LocalVector3>(), nullptr);
    EXPECT_EQ(random.remaining(), 0u);
    StepSeconds(0.6875);
    ASSERT_TRUE(root);
    // Half of 45 is 22.5; the rise slows towards its end, so the text is well past the middle by
    // now.
    EXPECT_GT(label->transform()->localPosition().y, 22.5f);
    EXPECT_EQ(Scale(), 1.0f);
    StepSeconds(0.0625);
    EXPECT_FALSE(root);
}

// Headless a number keeps its object, its draw and its time, and neither rises, grows nor
// takes its text: it goes in the same frame as a drawn one.
TEST_F(FlyHurtTextTest, HeadlessANumberGoesWhenADrawnOneWouldWithoutRisingOrItsText) {
    engine::Application::SetHeadless(true);
    // The prefab's own text is kept, as a headless number must still show it afterwards.
    const std::string templateText = text->mHpBar->text();
    for (const bool crit : {false, true}) {
        SCOPED_TRACE(crit);
        // Each round uses a new object, because the one before it has been destroyed by the end of
        // its round.
        FlyHurtText* number = engine::Object::Instantiate(FightViewRes::GetFlyHurtText());
        const Ref<GameObject> numberRoot(number->gameObject());
        // The script is made anew each round with one value to spare, so a round shows by what is
        // left whether it drew.
        ScriptedPresentationRandom random({9});
        // A hit draws its rise, a miss draws nothing.
        if (crit) {
            number->StartToGo("-7", true);
        } else {
            number->StartUnHit();
        }
        // A hit still makes its draw headless, which keeps the random sequence in step with a
        // drawn run; a miss leaves the 9 unused.
        EXPECT_EQ(random.remaining(), crit ? 0u : 1u);
        EXPECT_EQ(number->mHpBar->text(), templateText);
        StepSeconds(0.6875);
        ASSERT_TRUE(numberRoot);
        // Both the text and its parent are checked, since a miss would move the first and a hit
        // the second.
        EXPECT_EQ(number->mHpBar->transform()->localPosition(), Vector3::zero);
        EXPECT_EQ(number->mHpBar->transform()->parent()->localPosition(), Vector3::zero);
        EXPECT_EQ(number->mHpBar->transform()->parent()->localScale().x, 1.0f);
        StepSeconds(0.0625);
        EXPECT_FALSE(numberRoot);
    }
}

TEST_F(FlyHurtTextTest, TheColourGoesToTheText) {
    text->SetColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->mHpBar->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(FlyHurtTextTest, ANumberWithoutItsTextSaysSoAndGoes) {
    // Without the text there is also no moving parent to find, as the parent is reached through
    // it.
    text->mHpBar = nullptr;
    text->StartToGo("-3", false);
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{"FlyHurtText.StartToGo on \"FlyHurtText(Clone)\": no text "
                                       "under a moving parent (mHpBar)"});
    // One frame is enough here: a number that cannot be shown is removed at once and does not wait
    // out its 0.75 s.
    Step();
    EXPECT_FALSE(root);
}

}  // namespace
