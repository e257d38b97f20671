/*
 * Checks an enemy's health display, a row of hearts that share one rate between them. Tests
 * instantiate the display, call SetHeartCount to build the row and then SetHpbarValue to spread
 * the rate over it. The fill is read back from the "_Cutoff" of each heart's bar material, which
 * is why it matters that hearts do not share a material. Further tests cover the layout, replacing
 * a row, following an enemy, and what is left out when running headless.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/fight/views/FightViewRes.h"
#include "tests/game_fight/support/FightRunnerFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Vector3;

class EmyHeartHpTest : public fight_testing::FightRunnerFixture {
protected:
    // Each call makes a separate instance, so a test can hold two displays side by side and
    // compare their materials.
    EmyHeartHp* NewDisplay() {
        EmyHeartHp* display = engine::Object::Instantiate(FightViewRes::GetEmyHeartHpBar());
        EXPECT_TRUE(display);
        return display;
    }
    static SpriteRenderer* Bar(const Ref<GameObject>& heart) {
        return Ex_GameObject::FindComponentInChild<SpriteRenderer>(heart, "bar");
    }
    // Each heart's fill, 1 - its own "_Cutoff".
    static std::vector<float> Fills(const EmyHeartHp& display) {
        std::vector<float> fills;
        for (const auto& heart : display.mHeartList) {
            // The cutoff runs against the fill: 0 shows the whole heart and 1 hides it.
            fills.push_back(1.0f - Bar(heart)->sharedMaterial()->GetFloat("_Cutoff"));
        }
        return fills;
    }
};

// The rate times the heart count is the number of hearts to fill, counted from the end of the row.
// Four hearts at 0.6 make 2.4: the last two are full, the second holds 0.4 and the first is empty.
struct FillCase {
    const char* name;
    int hearts;
    float rate;
    std::vector<float> fills;  // first heart to last
};

class HeartFill : public EmyHeartHpTest, public testing::WithParamInterface<FillCase> {};

TEST_P(HeartFill, TheLastHeartFillsFirstAndTheFirstEmptiesFirst) {
    const FillCase& c = GetParam();
    EmyHeartHp* display = NewDisplay();
    // The hearts must exist before the rate is set, as a rate given to an empty row has nothing to
    // fill.
    display->SetHeartCount(c.hearts);
    display->SetHpbarValue(c.rate);
    const std::vector<float> fills = Fills(*display);
    ASSERT_EQ(fills.size(), c.fills.size());
    for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-6f) << i;
}

// The last two cases go outside 0 to 1 and show that the fills are held within that range. The
// name field becomes part of the test's name, so names must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HeartFill,
                         testing::Values(FillCase{"FourAtHalf", 4, 0.5f, {0, 0, 1, 1}},
                                         FillCase{"FourAtSixTenths", 4, 0.6f, {0, 0.4f, 1, 1}},
                                         FillCase{"FourEmpty", 4, 0.0f, {0, 0, 0, 0}},
                                         FillCase{"FourFull", 4, 1.0f, {1, 1, 1, 1}},
                                         FillCase{"OneIsTheRate", 1, 0.3f, {0.3f}},
                                         FillCase{"BeyondFullStaysFull", 2, 1.5f, {1, 1}},
                                         FillCase{"BelowEmptyStaysEmpty", 2, -0.5f, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmyHeartHpTest, HeartsAreLaidOutInACentredRowNamedInOrderShownAndFull) {
    EmyHeartHp* display = NewDisplay();
    // The heart inside the display is a hidden template; the visible ones are copies placed beside
    // it under the same parent.
    EXPECT_FALSE(display->mHeartHp->activeSelf());
    display->SetHeartCount(3);
    ASSERT_EQ(display->mHeartList.size(), 3u);
    // Neighbouring hearts are one heart width plus the gap apart.
    const float step = display->mWidth + display->mInterval;
    for (int i = 0; i < 3; ++i) {
        const Ref<GameObject>& heart = display->mHeartList[static_cast<std::size_t>(i)];
        EXPECT_EQ(heart->name(), "H" + std::to_string(i));
        EXPECT_TRUE(heart->activeSelf());
        EXPECT_EQ(heart->transform()->parent(), display->mHeartHp->transform()->parent());
        // With three hearts the middle one has index 1 and sits at zero, so the row runs from
        // -step through 0 to +step.
        EXPECT_FLOAT_EQ(heart->transform()->localPosition().x, (i - 1) * step);
        EXPECT_EQ(heart->transform()->localPosition().y, 0.0f);
    }
    // No rate has been set yet, so a fresh row starts out full.
    EXPECT_EQ(Fills(*display), (std::vector<float>{1, 1, 1}));

    // A new count replaces the row; the old hearts go at the end of the frame.
    const Ref<GameObject> old = display->mHeartList.front();
    display->SetHeartCount(1);
    EXPECT_EQ(display->mHeartList.size(), 1u);
    // A single heart is its own centre, so it has no offset at all.
    EXPECT_EQ(display->mHeartList.front()->transform()->localPosition().x, 0.0f);
    Step();
    EXPECT_FALSE(old);
}

TEST_F(EmyHeartHpTest, EveryHeartFillsItsOwnMaterialNeverTheSharedOne) {
    EmyHeartHp* first = NewDisplay();
    EmyHeartHp* second = NewDisplay();
    first->SetHeartCount(2);
    second->SetHeartCount(1);
    first->SetHpbarValue(0.75f);
    second->SetHpbarValue(0.2f);

    // This is the material on the prefab's own heart, the one every copy would write to if it did
    // not get its own.
    const engine::Material* shared =
        Bar(FightViewRes::GetEmyHeartHpBar()->mHeartHp)->sharedMaterial();
    std::set<const engine::Material*> materials;
    for (const EmyHeartHp* display : {first, second}) {
        for (const auto& heart : display->mHeartList)
            materials.insert(Bar(heart)->sharedMaterial());
    }
    // Two hearts and one heart must give three different materials. The set drops duplicates, so
    // any sharing would lower the count.
    EXPECT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials.count(shared), 0u);
    // The prefab's material keeps its cutoff of 0 although both displays were given new rates.
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0.0f);
    // Two hearts at 0.75 make 1.5 hearts, so the last is full and the first is half full.
    EXPECT_EQ(Fills(*first), (std::vector<float>{0.5f, 1}));
    EXPECT_NEAR(Fills(*second).front(), 0.2f, 1e-6f);
}

TEST_F(EmyHeartHpTest, ARateBeforeAnyHeartDoesNothingAndTheDisplayFollowsItsTransform) {
    EmyHeartHp* display = NewDisplay();
    // A rate with no hearts must neither create any nor log an error.
    display->SetHpbarValue(0.5f);
    EXPECT_TRUE(display->mHeartList.empty());
    EXPECT_TRUE(log_.errors().empty());

    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform()->SetPosition(Vector3(2, 1, 3));
    display->Follow(enemy->transform());
    Step();
    EXPECT_EQ(display->transform()->position(), Vector3(2, 1, 3));
    // The second move shows that the position is taken again on later frames and not just once
    // when Follow is called.
    enemy->transform()->SetPosition(Vector3(-1, 0, 4));
    Step();
    EXPECT_EQ(display->transform()->position(), Vector3(-1, 0, 4));
}

// Headless the hearts are made and laid out as ever, but no heart gets a material of its own or
// fills, and the display stays where it is.
TEST_F(EmyHeartHpTest, HeadlessHeartsAreMadeButNeitherFillNorFollow) {
    // The switch comes before the display is made, so creation, layout and filling all run
    // headless.
    engine::Application::SetHeadless(true);
    EmyHeartHp* display = NewDisplay();
    display->SetHeartCount(3);
    display->SetHpbarValue(0.5f);
    ASSERT_EQ(display->mHeartList.size(), 3u);
    const engine::Material* shared =
        Bar(FightViewRes::GetEmyHeartHpBar()->mHeartHp)->sharedMaterial();
    for (const auto& heart : display->mHeartList) {
        EXPECT_TRUE(heart->activeSelf());
        // The bars still hold the prefab's material, so a fill written here would have changed it
        // for every display.
        EXPECT_EQ(Bar(heart)->sharedMaterial(), shared);
    }
    // The starting position is kept for comparison, because the display must ignore the enemy's
    // (2, 1, 3) after a frame.
    const Vector3 stand = display->transform()->position();
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform()->SetPosition(Vector3(2, 1, 3));
    display->Follow(enemy->transform());
    Step();
    EXPECT_EQ(display->transform()->position(), stand);
}

}  // namespace
