// The target rules of the single-target weapon abilities, and the hits of the four members
// whose hits differ (LRAW_SingleTarget.h).

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/abilities/LRAW_SingleTarget.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/attack/rule/ARW_ExtraHit.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/uiFightEnemyZone.h"

// Picks the enemy for each weapon ability and files the hits of the members that do not use plain
// ones. The ChooseTarget methods are thin: most pass the weapon's search list or the board's live
// list to the helpers in the unnamed namespace. A null result means no target, and TriggerOnce
// then ends the firing. The Strike overrides run later, when the weapon arrives, and file their
// rules through StrikeFirstHits or FilePlainHits. The helpers keep no state between calls.
CF_REFLECT(LRAW_seekBeAlone);
CF_REFLECT(LRAW_globalRandOne);
CF_REFLECT(LRAW_seekHpHighest);
CF_REFLECT(LRAW_seekEnclosure);
CF_REFLECT(LRAW_seekLeftfor1);
CF_REFLECT(LRAW_seekRightfor1);
CF_REFLECT(LRAW_seekdownfor1);
CF_REFLECT(LRAW_seekupfor1);
CF_REFLECT(LRAW_seekHpLowest);
CF_REFLECT(LRAW_seekHpRateHighest);
CF_REFLECT(LRAW_seekHpRateLowest);
CF_REFLECT(LRAW_weak_higharmor);
CF_REFLECT(LRAW_weak_lowfire);
CF_REFLECT(LRAW_weak_lowice);
CF_REFLECT(LRAW_weak_lowlight);
CF_REFLECT(LRAW_globalMoreHightRateHp);
CF_REFLECT(LRAW_globalMorelowRateHp);
CF_REFLECT(LRAW_globalOneMoreTarget);
CF_REFLECT(LRAW_globalOneMoreTargetdouble);

namespace {

using Enemy = std::shared_ptr<EnemyUnit>;
using Vessel = std::shared_ptr<Assailantvessel>;

// Skips null and dead entries, so a list of null, a dead enemy, A and B gives A. Gives null when
// no entry is left.
Enemy FirstLive(const EnemyUnits& list) {
    const auto live = std::find_if(list.begin(), list.end(),
                                   [](const Enemy& enemy) { return enemy && enemy->isAlive(); });
    return live == list.end() ? nullptr : *live;
}

// The front entry is not tested: if it is dead, TriggerOnce drops the firing and does not try the
// next one.
Enemy First(const EnemyUnits& list) {
    return list.empty() ? nullptr : list.front();
}

Enemy RandomOf(const EnemyUnits& list) {
    // The empty pointer is the fallback for an empty list, which TriggerOnce reads as no target.
    return Ex_ArrayList::randGet(list, Enemy());
}

Enemy FirstLiveOfSearch(const Vessel& vessel) {
    return FirstLive(GameTool_Battle::GetWeaponSearchAliveTarget(vessel));
}

Enemy RandomOfSearch(const Vessel& vessel) {
    return RandomOf(GameTool_Battle::GetWeaponSearchAliveTarget(vessel));
}

// A random one of the live enemies whose hit-point rate passes the test, else of all of them.
template <typename Test>
Enemy RandomByRate(const uiFightEnemyZone& zone, Test&& test) {
    const EnemyUnits live = Ex_ArrayList::Copy(zone.aliveList());
    // The test dereferences each enemy, so the live list must hold no null entries.
    const EnemyUnits passing =
        Ex_ArrayList::findAll(live, [&](const Enemy& enemy) { return test(enemy->HpRate()); });
    // With rates 0.9, 0.7 and 0.3 and a test for above 0.6, the draw is between the first two.
    // With 0.5 and 0.3 nothing passes, so both are in the draw.
    return RandomOf(passing.empty() ? live : passing);
}

// A random one of the live enemies with the best value; `better` tells whether a value beats
// the best so far, starting from `start`.
template <typename Better>
Enemy RandomOfBest(const uiFightEnemyZone& zone, int (EnemyUnit::*value)() const, int start,
                   Better&& better) {
    // The start value has to be no better than a real one: an enemy whose value is worse than it
    // is passed over, and if that holds for the whole list the result is null.
    int best = start;
    EnemyUnits candidates;
    for (const Enemy& enemy : Ex_ArrayList::Copy(zone.aliveList())) {
        const int v = (*enemy.*value)();
        // A better value throws out the earlier candidates and an equal one joins them. For
        // highest armour with 5, 8, 8 and 3, the 5 is listed first, the first 8 replaces it, the
        // second 8 joins, the 3 is ignored, and the draw is between the two 8s.
        if (better(v, best)) {
            best = v;
            candidates.clear();
            candidates.push_back(enemy);
        } else if (v == best) {
            candidates.push_back(enemy);
        }
    }
    return RandomOf(candidates);
}

Enemy LowestResistance(const uiFightEnemyZone& zone, int (EnemyUnit::*resistance)() const) {
    // The comparison must stay strict: with <= an equal value would clear the list, and only the
    // last of the tied enemies would remain.
    return RandomOfBest(zone, resistance, 9999, [](int v, int best) { return v < best; });
}

Enemy FirstLiveOfShuffled(const uiFightEnemyZone& zone) {
    // Shuffling first makes the first live entry a random one, while the board's own order stays
    // as it is.
    return FirstLive(ToolCore::RandomArrayList(zone.aliveList()));
}

// Files GenAppendCount(chance) + 1 rules of type Rule on `target`, each a first hit from
// `fromAtk`.
template <typename Rule>
void StrikeFirstHits(const Vessel& vessel, const Enemy& target,
                     const std::shared_ptr<AssailantAtkRun>& fromAtk, float chance) {
    // Drawn once for the whole strike, before the loop, so the number of hits cannot change while
    // they are filed.
    const int hits = GameTool_Vals::GenAppendCount(chance) + 1;
    for (int i = 0; i < hits; ++i) {
        auto rule = std::make_shared<Rule>();
        // The fields have to be set before the move into PackAssailantAtkRun, which leaves this
        // pointer empty.
        rule->mTarget = target;
        rule->isFirstAtk = true;
        rule->_fromAtk = fromAtk;
        GameTool_Vals::PackAssailantAtkRun(vessel, std::move(rule), target, fromAtk);
    }
}

}  // namespace

Enemy LRAW_seekBeAlone::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return FirstLiveOfSearch(_vessel);
}

Enemy LRAW_globalRandOne::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    // No random draw is made here: the choice rests on the order of the search list, as for
    // LRAW_seekBeAlone.
    return FirstLiveOfSearch(_vessel);
}

Enemy LRAW_seekHpHighest::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    // No hit points are compared here, so the result depends on the order in which the search
    // lists its enemies.
    return First(GameTool_Battle::GetWeaponSearchAliveTarget(_vessel));
}

Enemy LRAW_seekEnclosure::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    // The four members after this one make the same draw, so a change to RandomOfSearch affects
    // all five.
    return RandomOfSearch(_vessel);
}

Enemy LRAW_seekLeftfor1::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return RandomOfSearch(_vessel);
}

Enemy LRAW_seekRightfor1::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return RandomOfSearch(_vessel);
}

Enemy LRAW_seekdownfor1::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return RandomOfSearch(_vessel);
}

Enemy LRAW_seekupfor1::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return RandomOfSearch(_vessel);
}

Enemy LRAW_seekHpLowest::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    const EnemyUnits live = Ex_ArrayList::Copy(zone.aliveList());
    // Among equals min_element keeps the first: hit points 30, 10 and 10 give the second enemy. On
    // an empty list it returns end, which must be tested before it is dereferenced.
    const auto lowest = std::min_element(
        live.begin(), live.end(), [](const Enemy& a, const Enemy& b) { return a->mHp < b->mHp; });
    return lowest == live.end() ? nullptr : *lowest;
}

Enemy LRAW_seekHpRateHighest::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    // The bound is strict, so a rate equal to it does not pass; such an enemy is drawn only when
    // no other passes.
    return RandomByRate(zone, [](float rate) { return rate > 0.6f; });
}

Enemy LRAW_seekHpRateLowest::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return RandomByRate(zone, [](float rate) { return rate < 0.4f; });
}

Enemy LRAW_weak_higharmor::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return RandomOfBest(zone, &EnemyUnit::ArmorValue, -9999,
                        [](int v, int best) { return v > best; });
}

Enemy LRAW_weak_lowfire::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return LowestResistance(zone, &EnemyUnit::ResiFire);
}

Enemy LRAW_weak_lowice::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return LowestResistance(zone, &EnemyUnit::ResiIce);
}

Enemy LRAW_weak_lowlight::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return LowestResistance(zone, &EnemyUnit::ResiLight);
}

Enemy LRAW_globalMoreHightRateHp::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    // The hit-point rate plays no part in this choice. What sets this member apart from
    // LRAW_globalMorelowRateHp is the rule type its strike files.
    return FirstLiveOfShuffled(zone);
}

void LRAW_globalMoreHightRateHp::Strike(const Vessel& _vessel, const Enemy& target,
                                        const std::shared_ptr<AssailantAtkRun>& _fromAtk) const {
    // Only the weapon record's chance is used here; LRAW_globalOneMoreTarget adds the definition's
    // as well.
    StrikeFirstHits<ARW_globalMoreHightRateHp>(_vessel, target, _fromAtk, RecordAppendPb(*_vessel));
}

Enemy LRAW_globalMorelowRateHp::ChooseTarget(const uiFightEnemyZone& zone, const Vessel&) const {
    return FirstLiveOfShuffled(zone);
}

void LRAW_globalMorelowRateHp::Strike(const Vessel& _vessel, const Enemy& target,
                                      const std::shared_ptr<AssailantAtkRun>& _fromAtk) const {
    StrikeFirstHits<ARW_globalMorelowRateHp>(_vessel, target, _fromAtk, RecordAppendPb(*_vessel));
}

Enemy LRAW_globalOneMoreTarget::ChooseTarget(const uiFightEnemyZone&, const Vessel& _vessel) const {
    return FirstLiveOfSearch(_vessel);
}

void LRAW_globalOneMoreTarget::Strike(const Vessel& _vessel, const Enemy& target,
                                      const std::shared_ptr<AssailantAtkRun>& _fromAtk) const {
    // The two chances are added before the draw, so 0.2 and 0.1 make one draw at 0.3, not two
    // separate ones.
    StrikeFirstHits<ARW_globalOneMoreTarget>(
        _vessel, target, _fromAtk, RecordAppendPb(*_vessel) + DefinitionAppendPb(*_vessel));
}

Enemy LRAW_globalOneMoreTargetdouble::ChooseTarget(const uiFightEnemyZone&,
                                                   const Vessel& _vessel) const {
    return FirstLiveOfSearch(_vessel);
}

void LRAW_globalOneMoreTargetdouble::Strike(
    const Vessel& _vessel, const Enemy& target,
    const std::shared_ptr<AssailantAtkRun>& _fromAtk) const {
    const float p = RecordAppendPb(*_vessel) + DefinitionAppendPb(*_vessel);
    // These are running upper bounds on a scale of 100, not separate widths. With p = 0.2 they are
    // 20, 30 and 100, so the middle step covers only what lies between 20 and 30.
    const std::vector<float> steps{100.0f * p, 100.0f * p + 50.0f * p, 100.0f};
    const auto r = static_cast<float>(engine::Random::Range(0, 100));
    const int step = ToolCore::GetStepInArrayLess(steps, r);
    // With p = 0.2, a draw of 10 falls in step 0 and gives 2 hits, 25 falls in step 1 and gives 3,
    // and 60 gives 1. The hits are plain rules, without the first-hit mark that StrikeFirstHits
    // sets.
    FilePlainHits(_vessel, target, _fromAtk, step == 0 ? 2 : step == 1 ? 3 : 1);
}
