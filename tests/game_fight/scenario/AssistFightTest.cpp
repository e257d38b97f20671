// Ten minutes of game time of a weapon that feeds an assist and a skill (AssistScene: the pack's
// "增幅" assist, next_dmgup with a1 = 0.3, above the thump skill), fought headless: boards are
// won, no error line is written, and the assist shows in the damage: the first pipe's hits of
// the skill deal int(1.3 × d), d their damage with the same seed and an assist of a1 = 0 in
// its place (the same tree, energy and draws), while the weapon's hits are the same. The runs
// part after that first pipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "tests/game_fight/scenario/StrikeStage.h"
#include "tests/support/LogCapture.h"

namespace {

using State = ehookFightProcess;

constexpr int kTenMinutes = 10 * 60 * 64;  // frames of 1/64 s
constexpr const char* kAssist = "deploy_enchan_assist_nextdmg";
constexpr const char* kIdleAssist = "deploy_enchan_assist_idle";
// The pack's "增幅" with nothing to add.
constexpr const char* kIdleAssistTemplate = R"({"components": [{"type": "LR_SkillCell", "fields": {
  "_name": "idle", "_Energy": 2, "_AbilityObj": {"ref": 1}, "_addValue1": 0.0}}],
  "children": [{"name": "Ability", "components": [{"type": "LRAS_Assist_next_dmgup", "id": 1,
    "fields": {"_abilitytype": "Assist", "_attackType": "assist"}}]}]})";

class AssistFightTest : public fight_testing::StrikeStage {
protected:
    struct Run {
        // "<cell> <damage>" of each hit of the first pipe, weapon first, then in filing order.
        std::vector<std::string> firstPipe;
        int boardsWon = 0;
        std::vector<std::string> errors;
    };

    // A fresh start with `assist` on the assist cell, for `frames` frames or, with `firstOnly`,
    // until the first pipe has ended.
    Run Fight(const std::string& assist, int frames, bool firstOnly) {
        Restart();
        testing_support::LogCapture log;
        UseFightFixtures();
        Write(std::string("Prefab/Skills/") + kIdleAssist + ".json", kIdleAssistTemplate);
        fight_testing::FightScene scene = fight_testing::AssistScene(assist);
        scene.hpBase = 1000.0f;
        UseScene(scene);
        engine::Random::InitState(kSeed);
        Launch();
        Play(kSection, kLevel, 0);
        Run run;
        std::shared_ptr<AssailantPipe> first;
        std::map<const Assailantvessel*, std::size_t> read;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (!first && !chains().mPipeList.empty()) first = chains().mPipeList.front();
            if (first && first->state() != eAssPipeState::End) Read(*first, read, run.firstPipe);
            if (firstOnly && first && first->state() == eAssPipeState::End) break;
        }
        for (const std::string& line : journal_.TakeTexts()) run.boardsWon += line == "save";
        run.errors = log.errors();
        return run;
    }

private:
    static void Read(const AssailantPipe& pipe, std::map<const Assailantvessel*, std::size_t>& read,
                     std::vector<std::string>& hits) {
        std::vector<const Assailantvessel*> vessels{pipe.mWeaponves.get()};
        for (const auto& vessel : pipe.mSkillVes) vessels.push_back(vessel.get());
        for (const Assailantvessel* vessel : vessels) {
            if (!vessel) continue;
            for (std::size_t& i = read[vessel]; i < vessel->_dmgList.size(); ++i) {
                hits.push_back(vessel->CellName() + " " +
                               std::to_string(vessel->_dmgList[i]->mFinalDamage));
            }
        }
    }
};

TEST_F(AssistFightTest, TenMinutesWithAnAssistWinBoardsAndItLiftsTheSkillsDamage) {
    const Run idle = Fight(kIdleAssist, kTenMinutes, true);
    const Run lifted = Fight(kAssist, kTenMinutes, false);

    EXPECT_TRUE(idle.errors.empty()) << idle.errors.front();
    EXPECT_TRUE(lifted.errors.empty()) << lifted.errors.front();
    EXPECT_GE(lifted.boardsWon, 10);

    ASSERT_EQ(lifted.firstPipe.size(), idle.firstPipe.size());
    int skillHits = 0;
    for (std::size_t i = 0; i < idle.firstPipe.size(); ++i) {
        const std::string& plain = idle.firstPipe[i];
        const std::string cell = plain.substr(0, plain.find(' '));
        if (cell == "W") {
            EXPECT_EQ(lifted.firstPipe[i], plain);
            continue;
        }
        ++skillHits;
        const int d = std::stoi(plain.substr(plain.find(' ') + 1));
        EXPECT_EQ(lifted.firstPipe[i],
                  cell + " " + std::to_string(engine::Mathf::TruncToInt((0.3f + 1.0f) * d)));
    }
    EXPECT_EQ(skillHits, 2) << "the thump skill strikes twice";
}

}  // namespace
