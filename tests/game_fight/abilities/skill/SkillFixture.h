#pragma once
// Skill abilities on the projectile fixture's board (ProjectileFixture.h): S1's skill carries the
// ability under test with the test's values, the origin run of the weapon (held, never striking
// itself) triggers S1, and the frames of the projectiles S1 throws are read back.
//
//   Give<LRAS_defult>(2, 0.0f, 0.0f, 1.0f);   // base hits, a1, a2, append chance
//   EXPECT_EQ(Launches(40), (Frames{1, 8, 15}));

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/attack/projectile/ProjectileFixture.h"

namespace fight_testing {

class SkillFixture : public fight_testing::ProjectileFixture {
protected:
    // S1's skill carries an ability of type A with these values.
    template <typename A>
    A& Give(int baseHits, float a1 = 0.0f, float a2 = 0.0f, float appendPb = 0.0f) {
        SetUpPipe(baseHits);
        LR_SkillCell& skill = *Vessel("S1")->runData()->mLRSkillCell;
        auto* ability = engine::GameObject::Create("ability")->AddComponent<A>();
        skill._AbilityObj = ability;
        skill._addValue1 = a1;
        skill._addValue2 = a2;
        skill._appendPb = appendPb;
        return *ability;
    }
    // Runs `frames` frames after a trigger of S1 by the origin run: the frames (1 = the
    // trigger's) in which projectiles were launched, one entry per projectile.
    std::vector<int> Launches(int frames, const std::function<void(int)>& eachFrame = {}) {
        return Watch(frames, eachFrame,
                     [](const Assailantvessel& v) { return v.mEmitterList.size(); });
    }
    // The same for the attack runs S1 files (hits without a projectile, and projectiles' hits).
    std::vector<int> Filed(int frames) {
        return Watch(frames, {}, [](const Assailantvessel& v) { return v.mRunList.size(); });
    }
    // The rule of S1's i-th projectile.
    template <typename Rule>
    Rule& Thrown(std::size_t i) {
        return dynamic_cast<Rule&>(*Vessel("S1")->mEmitterList.at(i)->mEmtRule);
    }
    std::vector<bool> IgnoreFlags() {
        std::vector<bool> flags;
        for (const auto& run : Vessel("S1")->mEmitterList) {
            flags.push_back(static_cast<ERR_Spread_Selfhit&>(*run->mEmtRule).misIgnoreAppend);
        }
        return flags;
    }
    using Frames = std::vector<int>;

private:
    std::vector<int> Watch(int frames, const std::function<void(int)>& eachFrame,
                           const std::function<std::size_t(const Assailantvessel&)>& size) {
        const std::shared_ptr<Assailantvessel> vessel = Vessel("S1");
        std::vector<int> at;
        std::size_t seen = size(*vessel);
        vessel->Trigger(from_);
        for (int frame = 1; frame <= frames; ++frame) {
            for (; seen < size(*vessel); ++seen) at.push_back(frame);
            if (eachFrame) eachFrame(frame);
            Step();
        }
        return at;
    }
};

}  // namespace fight_testing
