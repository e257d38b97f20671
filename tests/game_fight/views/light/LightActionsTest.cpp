/*
 * Checks the light players that blend a light between presets, for a weapon in flight and on a
 * hit, and for a scene light called by key. Each test builds a player with its own preset list,
 * starts an action and compares the light with values worked out per frame of 1/64 s. For weapons
 * the place in the list gives the role: 0 is rest, 1 flight, 2 the hit and 3 what follows it.
 * Scene lights look presets up by key and return to "_normal".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/fight/views/light/GameLightActions.h"
#include "game/fight/views/light/WeaponLightActions.h"
#include "tests/game_fight/views/ViewsFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Light;
using engine::Vector3;

// Derives range, position and red from the intensity, so presets of unequal intensity differ in
// all four and a value left unblended shows up. Intensity 2 gives range 20, height 2 and red 0.25.
LightActionCfg State(const char* key, float time, float intensity) {
    LightActionCfg cfg;
    cfg._key = key;
    cfg._time = time;
    cfg._intensity = intensity;
    cfg._range = intensity * 10.0f;
    cfg._pos = Vector3(0, intensity, 0);
    cfg._color = Color(intensity / 8.0f, 0.5f, 1.0f, 1.0f);
    return cfg;
}

class LightActionsTest : public fight_views_testing::ViewsFixture {
protected:
    template <typename Player>
    Player* MakePlayer(std::vector<LightActionCfg> presets) {
        GameObject* object = GameObject::Create("light");
        // Activation comes last, so the player starts up with its light and presets already in
        // place.
        object->SetActive(false);
        object->AddComponent<Light>();
        auto* player = object->AddComponent<Player>();
        player->_shakeCfgs = std::move(presets);
        object->SetActive(true);
        return player;
    }
    static float Intensity(const LightActionsBase& player) {
        return player.mCurrentLight->intensity();
    }
    // The light's intensity after each of `frames` frames.
    std::vector<float> Trace(const LightActionsBase& player, int frames) {
        std::vector<float> trace;
        for (int i = 0; i < frames; ++i) {
            Step();
            trace.push_back(Intensity(player));
        }
        return trace;
    }
    // Compares exactly, without tolerance: a finished leg must land on the preset's own values,
    // not on a rounded blend.
    static void ExpectState(const LightActionsBase& player, const LightActionCfg& cfg) {
        const Light& light = *player.mCurrentLight;
        EXPECT_EQ(light.intensity(), cfg._intensity);
        EXPECT_EQ(light.range(), cfg._range);
        EXPECT_EQ(light.color(), cfg._color);
        EXPECT_EQ(player.transform()->localPosition(), cfg._pos);
    }
};

TEST_F(LightActionsTest, TheFlightLegStepsEveryFrameAndEndsOnTheExactPreset) {
    auto* light = MakePlayer<WeaponLightActions>(
        {State("rest", 1, 0), State("fly", 1, 2), State("hit", 0.25f, 6), State("after", 1, 1)});
    // The argument sets the length of the flight, not the preset's own time of 1 s: 0.5 s is 32
    // frames.
    light->StartMoveToEnemy(0.5f);
    EXPECT_EQ(Intensity(*light), 0.0f);
    EXPECT_EQ(light->mFromCfg->_key, "rest");
    EXPECT_EQ(light->mRunCfg->_key, "fly");
    const std::vector<float> trace = Trace(*light, 33);
    for (int frame = 1; frame < 32; ++frame) {
        // A straight blend from 0 to 2, so frame 16 gives 1.0. The trace starts after the first
        // step, hence the index one lower.
        EXPECT_FLOAT_EQ(trace[static_cast<std::size_t>(frame - 1)], 2.0f * frame / 32.0f) << frame;
    }
    ExpectState(*light, State("fly", 1, 2));
    EXPECT_FALSE(light->mRunCoroutine);
}

TEST_F(LightActionsTest, AHitStopsTheFlightAndPlaysBothHitLegsFromThePresets) {
    auto* light = MakePlayer<WeaponLightActions>(
        {State("rest", 1, 0), State("fly", 1, 2), State("hit", 0.25f, 6), State("after", 0.5f, 1)});
    light->StartMoveToEnemy(1.0f);
    // A quarter of the flight has passed, so the light stands at 0.5 when the hit comes.
    StepSeconds(0.25);
    light->StartHitEnemy();
    EXPECT_EQ(Intensity(*light), 2.0f);  // the hit legs start from preset 1, not where it was
    EXPECT_EQ(light->mRunCfg->_key, "hit");
    // The hit leg lasts its preset's own 0.25 s. On the frame that reaches 6 the player has
    // already moved on to the next pair of presets.
    StepSeconds(0.25);
    EXPECT_EQ(Intensity(*light), 6.0f);
    EXPECT_EQ(light->mFromCfg->_key, "hit");
    EXPECT_EQ(light->mRunCfg->_key, "after");
    StepSeconds(0.25);
    // Halfway through the 0.5 s leg from 6 to 1: 6 - 5 * 0.5 = 3.5.
    EXPECT_FLOAT_EQ(Intensity(*light), 3.5f);
    StepSeconds(0.25);
    ExpectState(*light, State("after", 0.5f, 1));
    EXPECT_FALSE(light->mRunCoroutine);
}

TEST_F(LightActionsTest, WithTwoPresetsBothHitLegsHoldTheFlightPresetForItsTime) {
    auto* light = MakePlayer<WeaponLightActions>({State("rest", 1, 0), State("fly", 0.25f, 2)});
    light->StartHitEnemy();
    EXPECT_EQ(light->mFromCfg->_key, "fly");
    EXPECT_EQ(light->mRunCfg->_key, "fly");
    // Both legs take the 0.25 s of preset 1, 16 frames each, so the coroutine is over after
    // exactly 32.
    const std::vector<float> trace = Trace(*light, 32);
    EXPECT_EQ(trace, std::vector<float>(32, 2.0f));
    EXPECT_FALSE(light->mRunCoroutine);
    Step();
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LightActionsTest, APlayerWithoutPresetsHasNothingToPlay) {
    auto* weapon = MakePlayer<WeaponLightActions>({});
    weapon->StartMoveToEnemy(0.5f);
    weapon->StartHitEnemy();
    EXPECT_FALSE(weapon->mRunCoroutine);
    // With an empty list no preset is chosen at all, so the running preset stays null.
    EXPECT_FALSE(weapon->mRunCfg);

    auto* scene = MakePlayer<GameLightActions>({});
    scene->StartToRun("_normal");
    EXPECT_FALSE(scene->mRunCoroutine);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LightActionsTest, ASceneLightGoesToTheNamedPresetAndBackAndReplaysTheLastForAnUnknownKey) {
    auto* light = MakePlayer<GameLightActions>(
        {State("_normal", 0.25f, 1), State("flash", 0.5f, 5), State("dim", 0.25f, 0)});
    // An unknown key falls back on the last preset played, and nothing has played yet.
    light->StartToRun("nothing yet");
    EXPECT_FALSE(light->mRunCoroutine);

    light->StartToRun("flash");
    StepSeconds(0.5);
    EXPECT_EQ(Intensity(*light), 5.0f);
    // The way back takes the 0.25 s of "_normal", not the 0.5 s of "flash": halfway from 5 to 1 is
    // 3.
    StepSeconds(0.125);
    EXPECT_FLOAT_EQ(Intensity(*light), 3.0f);
    StepSeconds(0.125);
    ExpectState(*light, State("_normal", 0.25f, 1));
    Step();
    EXPECT_FALSE(light->mRunCoroutine);

    // The fallback is the last preset asked for, "flash", although the light has since returned to
    // "_normal".
    light->StartToRun("unknown");
    EXPECT_EQ(light->mRunCfg->_key, "flash");
    StepSeconds(0.5);
    EXPECT_EQ(Intensity(*light), 5.0f);
}

TEST_F(LightActionsTest, TheWeaponModelGivesItsLightTyped) {
    GameObject* model = GameObject::Create("model");
    auto* definition = model->AddComponent<LR_WeaponModel>();
    // A model whose light is not set gives null, so callers of Of must allow for it.
    EXPECT_EQ(WeaponLightActions::Of(*definition), nullptr);
    auto* light = MakePlayer<WeaponLightActions>({State("rest", 1, 0)});
    definition->mWeaponLight = light;
    EXPECT_EQ(WeaponLightActions::Of(*definition), light);
}

}  // namespace
