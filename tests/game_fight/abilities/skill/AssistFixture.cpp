/*
 * Sets up a chain with an assist skill cell "A" and reports what its ability does to the cells
 * behind it and to the weapon's tray. Install must come first: it builds the cells once and puts
 * the ability into A's definition. BuildAgain then makes a pipe from the same tray and cells, and
 * Hit files single runs through its vessels. Lifted, AllStatistics and TakeAppends turn the
 * resulting state into text for comparison.
 */
#include "tests/game_fight/abilities/skill/AssistFixture.h"

#include <utility>

#include "engine/text/TextArg.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/machine/ChaGridRunCache.h"

namespace fight_testing {

namespace {

using S = AssailantDycProperty;

// Pointers to members let Lifted and AllStatistics walk the same statistics in the same order.
// Energy is not in the table, so AllStatistics adds it by hand and Lifted leaves it out.
const std::vector<std::pair<const char*, floatCrowd S::*>> kStatistics = {
    {"appendPb", &S::mAppendPbAdd}, {"final", &S::mFinalDmgAdd}, {"physics", &S::mPhysicsDmgAdd},
    {"fire", &S::mFireDmgAdd},      {"ice", &S::mIceDmgAdd},     {"light", &S::mLightDmgAdd},
    {"hit", &S::mHitRateAdd},       {"crit", &S::mCritRateAdd},  {"critDmg", &S::mCritDmgAdd},
    {"decArmor", &S::mDecArmor},    {"coolDown", &S::mCoolDown}};

// std::to_string would write 0.5 as 0.500000.
std::string Text(float value) {
    return engine::TextArg(value).ToText();
}

}  // namespace

void AssistFixture::SetUp() {
    FightStageFixture::SetUp();
    SetUpHit();
}

void AssistFixture::TearDown() {
    FightStageFixture::TearDown();
    // Nothing of this test's cells reaches the next start (Restart).
    skills_.clear();
    // A raw pointer to a cell of the ended start. With built_ false as well, the next Install
    // builds new cells instead of writing through it.
    assistCell_ = nullptr;
    built_ = false;
    hooksRead_ = 0;
    last_.reset();
}

// Chain::Weapon links W to A directly; the other chains put S1 between them. C1 and C2 hang behind
// A unless the chain is Childless. skills_ keeps the order S1, A, C1, C2, which the reports
// follow.
void AssistFixture::BuildCells(Chain chain) {
    ChaWeaponGrid& w = Weapon("W");
    // These values are set before the tray starts, since its first tick already charges with them.
    RunCacheOf(w).mWeaponAtkValue = kAttack;
    RunCacheOf(w).mLRWeaponCell->_Energy = kRunEnergy;
    RunCacheOf(w).mLRWeaponCell->_CoolTime = 0.0f;
    ChaSkillGrid& a = Skill("A", eAbilityConfigType::Assist);
    if (chain == Chain::Weapon) {
        Link(w, a);
    } else {
        ChaSkillGrid& s1 = Skill("S1");
        Link(w, s1);
        Link(s1, a);
        skills_.push_back(&s1);
    }
    skills_.push_back(&a);
    assistCell_ = &a;
    if (chain != Chain::Childless) {
        ChaSkillGrid& c1 = Skill("C1");
        ChaSkillGrid& c2 = Skill("C2");
        // Gives the two children different harm types, so an effect tied to one type can be told
        // apart.
        RunCacheOf(c2).mLRSkillCell->_harmType = eGameHarmType::Fire;
        Link(a, c1);
        Link(a, c2);
        skills_.push_back(&c1);
        skills_.push_back(&c2);
    }
    // The tray's cool time is 0: its first tick starts a charge of the weapon's 12 points.
    tray_ = &Tray(w);
    tray_->Start();
    tray_->Update();
    built_ = true;
}

void AssistFixture::Install(LRAS_AssistBase& ability, Chain chain, float a1, float a2) {
    // Only the first Install of a start builds cells. Later calls swap the ability and its two
    // values in the same A and ignore `chain`.
    if (!built_) BuildCells(chain);
    ability._abilitytype = eAbilityConfigType::Assist;
    ability._attackType = eAttackDetailType::assist;
    LR_SkillCell& skill = *RunCacheOf(*assistCell_).mLRSkillCell;
    skill._AbilityObj = &ability;
    skill._addValue1 = a1;
    skill._addValue2 = a2;
}

std::shared_ptr<AssailantPipe> AssistFixture::BuildAgain() {
    pipe_ = Build(*tray_->weapongrid(), skills_, {}, tray_);
    for (const char* child : {"C1", "C2"}) {
        // A Childless chain has no vessels of these names, hence the check.
        if (const std::shared_ptr<Assailantvessel> vessel = Vessel(child)) vessel->Trigger(nullptr);
    }
    return pipe_;
}

std::shared_ptr<AssailantAtkRun> AssistFixture::Hit(const std::string& cell,
                                                    const std::shared_ptr<EnemyUnit>& target,
                                                    const std::shared_ptr<AssailantAtkRun>& from,
                                                    bool crit) {
    auto run = GameTool_Vals::PackAssailantAtkRun(
        Vessel(cell), std::make_shared<fight_testing::HeldRule>(), target, from);
    // No run could be packed, so nothing is executed and last_ keeps its value.
    if (!run) return nullptr;
    // Adding 2 or -2 pushes a rate between 0 and 1 past either end, so `crit` decides the outcome
    // and not a draw. It must be set before the handler runs.
    run->SubHandler_CritRateAdd = [crit](AssailantDamageResult&, EnemyUnit&, AssailantAtkRun&) {
        return crit ? 2.0f : -2.0f;
    };
    GameTool_Battle::ExcuteAtkHandler(target, *run);
    // Remembers only hits from the cells ahead of A, not those of its children.
    if (cell == "S1" || cell == "W") last_ = run;
    return run;
}

int AssistFixture::Dealt(const std::shared_ptr<AssailantAtkRun>& run) {
    // -1 marks a missing run or result, which keeps it apart from a hit that dealt 0.
    return run && run->mDmgResult ? run->mDmgResult->mFinalDamage : -1;
}

std::string AssistFixture::Lifted() const {
    std::string text;
    const auto add = [&text](const std::string& holder, const AssailantDycProperty& stats) {
        for (const auto& [name, statistic] : kStatistics) {
            const float value = (stats.*statistic).value();
            // Layers that cancel out to 0 are skipped too; AllStatistics shows them by their
            // count.
            if (value == 0.0f) continue;
            text += (text.empty() ? "" : " ") + holder + "." + name + "=" + Text(value);
        }
    };
    for (ChaGridBase* cell : skills_) {
        const std::string name = cell->gameObject()->name();
        // S1 and A are left out, so a change to their own statistics shows only in AllStatistics.
        if (name == "C1" || name == "C2")
            add(name, static_cast<ChaGridRunTime*>(cell)->runData()->mAssailantDyc);
    }
    add("T", tray_->assailantDyc());
    return text;
}

// Prints zeros and layer counts as well, so comparing two calls reveals a layer left behind even
// when the value is back to 0. Each holder gives 12 lines, 11 from the table and one for energy: a
// Chain::Weapon setup with T, W, A, C1 and C2 gives 60.
std::vector<std::string> AssistFixture::AllStatistics() const {
    std::vector<std::string> lines;
    const auto add = [&lines](const std::string& holder, const AssailantDycProperty& stats) {
        for (const auto& [name, statistic] : kStatistics) {
            const floatCrowd& crowd = stats.*statistic;
            lines.push_back(holder + "." + name + "=" + Text(crowd.value()) + " in " +
                            std::to_string(crowd.layers().size()));
        }
        lines.push_back(holder + ".energy=" + std::to_string(stats.mEnergy.value()) + " in " +
                        std::to_string(stats.mEnergy.layers().size()));
    };
    add("T", tray_->assailantDyc());
    add("W", static_cast<ChaGridRunTime*>(tray_->weapongrid())->runData()->mAssailantDyc);
    for (ChaGridBase* cell : skills_) {
        add(cell->gameObject()->name(),
            static_cast<ChaGridRunTime*>(cell)->runData()->mAssailantDyc);
    }
    return lines;
}

std::string AssistFixture::TakeAppends() {
    std::string names;
    // hooksRead_ moves past other entries too, so each call reports only what was logged since the
    // last one.
    for (; hooksRead_ < hooks_.size(); ++hooksRead_) {
        const std::string& hook = hooks_[hooksRead_];
        // rfind at position 0 tests for the prefix. Its 7 characters are then cut off, so "append
        // C1" gives "C1".
        if (hook.rfind("append ", 0) != 0) continue;
        names += (names.empty() ? "" : " ") + hook.substr(7);
    }
    return names;
}

}  // namespace fight_testing
