#pragma once
// Assist skills in pipes of code-built cells on the stage fixture's hit board
// (FightStageFixture.h): the assist cell "A" carries the ability under test with the test's a1 and
// a2, the other cells recording abilities, in one of three chains:
//
//   Linked     W → S1 → A → C1, C2     P = {S1}: the assist linked on both sides
//   Weapon     W → A → C1, C2          P = {W}: weapon → assist → skill
//   Childless  W → S1 → A              no attacking child
//
// C2's skill is Fire, every other cell physics; every attack is 41 (rate 1 × the weapon's 41).
// The tray holds 12 points of run energy. The children are triggered once when the pipe is
// built, so that each holds one append group and a TriggerAppend reaches its ability ("append
// C1" among the hooks).
//
// Hits go straight to the damage step, no rule waiting: Hit("S1", Enemy(2, 2)) packs a held
// run on S1's vessel and strikes at once; a critical or a plain hit is forced by the run's
// critical-rate hook (+2 or -2), and with no avoidance every hit lands.
//
//   Assist<LRAS_Assist_next_dmgup>(Chain::Linked, 0.4f);
//   Hit("C1", Enemy(2, 2), last_);               // 57: int(1.4 × 41)
//   EXPECT_EQ(Lifted(), "C1.final=0.4 C2.final=0.4");

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/abilities/skill/LRAS_Assist_Abilities.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace fight_testing {

enum class Chain { Linked, Weapon, Childless };

class AssistFixture : public fight_testing::FightStageFixture {
protected:
    static constexpr int kAttack = 41;
    static constexpr int kRunEnergy = 12;

    // A pipe whose assist cell carries an ability of type A with these values; the cells and
    // their tray are built by the first call, later calls build more pipes of the same tray.
    template <typename A>
    A& Assist(Chain chain, float a1 = 0.0f, float a2 = 0.0f) {
        A& ability = Equip<A>(chain, a1, a2);
        BuildAgain();
        return ability;
    }
    // The same without the pipe: the pipes built from now on carry this assist.
    template <typename A>
    A& Equip(Chain chain, float a1 = 0.0f, float a2 = 0.0f) {
        auto* ability = engine::GameObject::Create("assist")->AddComponent<A>();
        Install(*ability, chain, a1, a2);
        return *ability;
    }
    // Another pipe of the same cells and tray, its assist the one equipped last; the children
    // are triggered once.
    std::shared_ptr<AssailantPipe> BuildAgain();

    // A landed hit of the vessel of `cell` in the newest pipe on `target`, with origin `from`;
    // kept in last_ when it is a hit of S1 or W.
    std::shared_ptr<AssailantAtkRun> Hit(const std::string& cell,
                                         const std::shared_ptr<EnemyUnit>& target,
                                         const std::shared_ptr<AssailantAtkRun>& from = nullptr,
                                         bool crit = false);
    // The damage of a run's hit.
    static int Dealt(const std::shared_ptr<AssailantAtkRun>& run);

    // Every statistic of T, C1 and C2 that is not 0, "C1.final=0.4 C2.final=0.4 T.hit=0.25".
    std::string Lifted() const;
    // Every statistic of the tray and of every cell, with its number of layers.
    std::vector<std::string> AllStatistics() const;
    // The children reached by TriggerAppend since the last call, "C1 C2".
    std::string TakeAppends();

    std::shared_ptr<AssailantAtkRun> last_;

    void SetUp() override;
    void TearDown() override;

private:
    void Install(LRAS_AssistBase& ability, Chain chain, float a1, float a2);
    void BuildCells(Chain chain);

    bool built_ = false;
    std::vector<ChaGridBase*> skills_;
    ChaSkillGrid* assistCell_ = nullptr;
    std::size_t hooksRead_ = 0;
};

}  // namespace fight_testing
