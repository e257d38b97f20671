// The pack's machine holding one member of each family (FamiliesScene: a line and a list weapon,
// a spread, a random-target and a chance skill, a second spread), fought headless. For each
// family, a break while its member is mid-routine (the weapon's flight out, the skill's
// projectiles out) and a win at that moment leave nothing behind: no attack chain and no
// projectile, no fight routine after a break, and after a win none of the routines the board
// left running outlives the next board's first ten seconds (a win lets them run out); the next
// board stands untouched until its own first attack. And
// ten minutes of it: boards won, every member strikes, no error line, and from the third board
// on every board stands ready with as many live objects as the one before, and no more fight
// routines than the earlier boards had.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using State = ehookFightProcess;

constexpr int kTenMinutes = 10 * 60 * 64;  // frames of 1/64 s
// A cross around (2, 2), for the spread skills' neighbours, and three apart.
const std::vector<Vector2I> kEnemies = {{2, 2}, {2, 1}, {1, 2}, {3, 2},
                                        {2, 3}, {0, 0}, {5, 5}, {4, 0}};

int CountObjects(const engine::Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(*transform.GetChild(i));
    return count;
}

class FamiliesEndTest : public fight_testing::StrikeStage {
protected:
    // A family's member: its cell, and whether it is a weapon (mid-routine while its flight is
    // out) or a skill (while a projectile of its is out).
    struct Member {
        const char* family;
        const char* cell;
        bool weapon;
    };
    static std::vector<Member> Members() {
        return {{"line weapon", "Weapon_0_1", true},
                {"list weapon", "Weapon_1_1", true},
                {"spread skill", "Skill_0_2", false},
                {"random-target skill", "Skill_1_2", false},
                {"chance skill", "Skill_0_3", false}};
    }

    void Start(float hpBase) {
        Restart();
        UseFightFixtures();
        UseScene(fight_testing::FamiliesScene(kEnemies, hpBase));
        Launch();
        Play(kSection, kLevel, 0);
    }
    // Whether the member's vessel in a live chain is mid-routine.
    bool Midway(const Member& member) const {
        for (const std::shared_ptr<AssailantPipe>& pipe : chains().mPipeList) {
            std::vector<const Assailantvessel*> vessels{pipe->mWeaponves.get()};
            for (const auto& vessel : pipe->mSkillVes) vessels.push_back(vessel.get());
            for (const Assailantvessel* vessel : vessels) {
                if (!vessel || vessel->CellName() != member.cell) continue;
                if (member.weapon && vessel->mTriggerState == 1 && vessel->mWeaponAtkState == 0)
                    return true;
                for (const auto& run : vessel->mEmitterList) {
                    if (!run->isOver()) return true;
                }
            }
        }
        return false;
    }
    // Frames until the member is mid-routine; false after two minutes.
    bool StepUntilMidway(const Member& member) {
        for (int frame = 0; frame < 64 * 120; ++frame) {
            if (Midway(member)) return true;
            Step();
        }
        return false;
    }
    int Projectiles() const {
        return static_cast<int>(fightRoot_->GetComponentsInChildren<LR_EmitterCell>(true).size());
    }
    // Frames of the next board: no chain or projectile of the last board is left, the board
    // stands at full hit points until its own first chain, and every routine the last board
    // left running (`lastBoard`: a win lets the enemies' deaths and the flights out run on) ends
    // within its first ten seconds.
    void ExpectACleanNextBoard(std::vector<engine::Coroutine> lastBoard) {
        ASSERT_GE(StepUntil(State::Fighting, 64 * 10), 0);
        EXPECT_EQ(Projectiles(), 0);
        int frame = 0;
        for (; chains().mPipeList.empty() && frame < 64 * 10; ++frame) {
            for (const auto& enemy : board().EnemyList())
                ASSERT_EQ(enemy->mHp, enemy->mMaxHp) << enemy->mPos.ToString();
            Step();
        }
        EXPECT_FALSE(chains().mPipeList.empty()) << "the next board never fired";
        const auto running = [&lastBoard] {
            return std::count_if(lastBoard.begin(), lastBoard.end(),
                                 [](const engine::Coroutine& routine) { return bool(routine); });
        };
        for (; running() > 0 && frame < 64 * 10; ++frame) Step();
        EXPECT_EQ(running(), 0);
        EXPECT_EQ(log_.errors(), std::vector<std::string>{});
    }
    struct Census {
        int objects;   // the fight root's live objects
        int routines;  // the fight routines
    };
    Census Count() const {
        return {CountObjects(*fightRoot_->transform()),
                static_cast<int>(process().fightCoroutines().size())};
    }
};

TEST_F(FamiliesEndTest, ABreakMidRoutineStopsEverythingOfEveryFamily) {
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.family);
        Start(100000.0f);
        ASSERT_TRUE(StepUntilMidway(member));
        process().BreakToReset();
        EXPECT_TRUE(chains().mPipeList.empty());
        EXPECT_TRUE(process().fightCoroutines().empty());
        Step();
        EXPECT_EQ(Projectiles(), 0);
        ExpectACleanNextBoard({});
    }
}

TEST_F(FamiliesEndTest, AWinMidFlightLeavesNothingOfEveryFamilyForTheNextBoard) {
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.family);
        Start(100000.0f);
        ASSERT_TRUE(StepUntilMidway(member));
        KillAll();
        ASSERT_GE(StepUntil(State::Over, 4), 0);
        EXPECT_TRUE(chains().mPipeList.empty());
        ExpectACleanNextBoard(process().fightCoroutines());
    }
}

TEST_F(FamiliesEndTest, TenMinutesOfEveryFamilyWinBoardsWithoutAnErrorLine) {
    Start(300.0f);
    std::set<std::string> struck;
    // The census on the last frame of each board before its first chain.
    std::vector<Census> readies;
    bool fired = false;
    for (int frame = 0; frame < kTenMinutes; ++frame) {
        const Census census = Count();
        const bool fighting = process().fightSign() == State::Fighting;
        Step();
        if (!fighting) fired = false;
        if (fighting && !fired && !chains().mPipeList.empty()) {
            fired = true;
            readies.push_back(census);
        }
        for (const std::shared_ptr<AssailantPipe>& pipe : chains().mPipeList) {
            if (!pipe->mWeaponves->_dmgList.empty()) struck.insert(pipe->mWeaponves->CellName());
            for (const auto& vessel : pipe->mSkillVes) {
                if (!vessel->_dmgList.empty()) struck.insert(vessel->CellName());
            }
        }
    }
    EXPECT_EQ(log_.errors(), std::vector<std::string>{});
    ASSERT_GE(readies.size(), 6u);
    // The objects stand steady; the routines of the last kills' deaths may still run then, but
    // they pile up no more in the later boards than in the earlier ones.
    int earlier = 0;
    int later = 0;
    for (std::size_t board = 2; board < readies.size(); ++board) {
        EXPECT_EQ(readies[board].objects, readies[2].objects) << "board " << board;
        int& most = board < readies.size() / 2 ? earlier : later;
        most = std::max(most, readies[board].routines);
    }
    EXPECT_LE(later, std::max(earlier, 1));
    for (const Member& member : Members()) EXPECT_EQ(struck.count(member.cell), 1u) << member.cell;
    EXPECT_EQ(struck.count("Skill_1_3"), 1u);
}

}  // namespace
