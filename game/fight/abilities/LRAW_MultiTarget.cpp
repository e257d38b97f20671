// The multi-target and line weapon abilities (LRAW_MultiTarget.h).

#include "game/fight/abilities/LRAW_MultiTarget.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/ChaGridRunCache.h"

CF_REFLECT(LRAW_CellsWeapon);
CF_REFLECT(LRAW_global2DifTarget);
CF_REFLECT(LRAW_global3DifTarget);
CF_REFLECT(LRAW_globalOneMoreRound);
CF_REFLECT(LRAW_ShootToZone);
CF_REFLECT(LRAW_LineWeapon);
CF_REFLECT(LRAW_nextTo2Horiz);
CF_REFLECT(LRAW_nextTo2Vertical);
CF_REFLECT(LRAW_nextTo3Horiz);
CF_REFLECT(LRAW_nextTo3Vertical);

namespace {

using Enemy = std::shared_ptr<EnemyUnit>;
using Vessel = std::shared_ptr<Assailantvessel>;

constexpr int kLiveScore = 5;
constexpr int kTwoTargets = 2;

// Gives the board only while there is a fight with a zone whose enemies are not all dead. Both
// TriggerOnce methods stop on null, so a firing without a live board starts no animation.
const uiFightEnemyZone* LiveBoard() {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    const uiFightEnemyZone* zone = fight ? fight->mEnemyZone.get() : nullptr;
    return zone && !zone->IsEmyAllDead() ? zone : nullptr;
}

const LR_WeaponCell* WeaponOf(const Assailantvessel& vessel) {
    const ChaGridRunCache* cache = vessel.runData();
    return cache ? cache->mLRWeaponCell.get() : nullptr;
}

// A vessel without run data or a weapon definition counts as 0 base hits, which leaves only the
// appended ones.
int BaseHits(const Assailantvessel& vessel) {
    const LR_WeaponCell* weapon = WeaponOf(vessel);
    return weapon ? weapon->_baseHits : 0;
}

template <typename T>
std::vector<T> FirstOf(const std::vector<T>& list, int count) {
    // The clamp keeps the end iterator inside the list: from 3 entries, a count of 5 takes 3 and a
    // count of -1 takes none.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(list.size())));
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

// ---- The list weapons ------------------------------------------------------------------------

void LRAW_CellsWeapon::TriggerOnce(const Vessel& _vessel,
                                   const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    const uiFightEnemyZone* zone = LiveBoard();
    if (!zone || !_vessel) return;
    // The vessel and origin travel in the callback; the ability keeps nothing.
    MulWeaponHitCall hit = [vessel = _vessel,
                            fromAtk = _fromAtk](const std::shared_ptr<BattleZoneGrid>& cell) {
        // The enemy is read from the cell when the strike arrives, not when it is fired, so
        // whoever stands there at that moment is hit, and one that died in between is not.
        const Enemy enemy = cell ? cell->GetEnemy() : nullptr;
        if (!enemy || !enemy->isAlive()) return;
        // Each arrival makes its own rule, because the rule carries the target of that one hit.
        auto rule = std::make_shared<ARW_DefultNoTrack>();
        rule->mTarget = enemy;
        GameTool_Vals::PackAssailantAtkRun(vessel, std::move(rule), enemy, fromAtk);
    };
    Fire(_vessel, *zone, std::move(hit));
}

void LRAW_global2DifTarget::Fire(const Vessel& _vessel, const uiFightEnemyZone& /*zone*/,
                                 MulWeaponHitCall hit) {
    // An append count of 1 makes k 3; when the search finds only 2 targets, FirstOf cuts the
    // strikes to 2.
    const int k = GameTool_Vals::GenAppendCount(RecordAppendPb(*_vessel)) + kTwoTargets;
    StartWeaponAtkAnimation(
        _vessel, FirstOf(GameTool_Battle::GetWeaponSearchAliveTarget(_vessel), k), std::move(hit));
}

void LRAW_global3DifTarget::Fire(const Vessel& _vessel, const uiFightEnemyZone& /*zone*/,
                                 MulWeaponHitCall hit) {
    const int k = GameTool_Vals::GenAppendCount(RecordAppendPb(*_vessel)) + BaseHits(*_vessel);
    StartWeaponAtkAnimation(
        _vessel, FirstOf(GameTool_Battle::GetWeaponSearchAliveTarget(_vessel), k), std::move(hit));
}

void LRAW_globalOneMoreRound::Fire(const Vessel& _vessel, const uiFightEnemyZone& zone,
                                   MulWeaponHitCall hit) {
    std::vector<fsortGroup> groups;
    // Shuffled before the stable sort, which keeps the order of equal groups. Centres with the
    // same number of neighbours therefore take the first place at random.
    for (const Enemy& enemy : ToolCore::RandomArrayList(zone.aliveList())) {
        groups.push_back({enemy, zone.GetEnemyRoundFor8Alive(enemy->mPos)});
    }
    // front() below needs at least one group.
    if (groups.empty()) return;
    std::stable_sort(groups.begin(), groups.end(), [](const fsortGroup& a, const fsortGroup& b) {
        return a.mEmyList.size() > b.mEmyList.size();
    });
    const fsortGroup& best = groups.front();
    const int n = GameTool_Vals::GenAppendCount(RecordAppendPb(*_vessel)) + 1;
    // The same centre is listed n times, so it is struck n times. An append count of 1 gives
    // centre, centre and then one random neighbour; a centre without neighbours gets just its own
    // strikes.
    EnemyUnits strikes(static_cast<std::size_t>(n), best.mMidEnemy);
    if (!best.mEmyList.empty()) strikes.push_back(Ex_ArrayList::randGet(best.mEmyList));
    StartWeaponAtkAnimation(_vessel, strikes, std::move(hit));
}

void LRAW_ShootToZone::FillEnemyUnit(const EnemyUnits& _from, ZoneGridList& _bat, int _maxCount) {
    // Room is what earlier calls left over, so the order of the calls sets the priority: the first
    // list passed gets the places first.
    const int room = _maxCount - static_cast<int>(_bat.size());
    if (room <= 0) return;
    for (const Enemy& enemy : FirstOf(ToolCore::RandomArrayList(_from), room)) {
        // An enemy whose cell is gone takes up one of the picks but adds no cell. The place stays
        // open for the caller's next step.
        if (const std::shared_ptr<BattleZoneGrid> cell = enemy->mZoneGrid.lock())
            _bat.push_back(cell);
    }
}

void LRAW_ShootToZone::Fire(const Vessel& _vessel, const uiFightEnemyZone& /*zone*/,
                            MulWeaponHitCall hit) {
    // Places are filled in three steps until k is reached. With k 5, two live enemies and one dead
    // one give 3 cells, and the last 2 come from the rest of the range.
    const int k = GameTool_Vals::GenAppendCount(RecordAppendPb(*_vessel)) + BaseHits(*_vessel);
    EnemyUnits live;
    EnemyUnits dead;
    GameTool_Battle::GetWeaponSearchTarget(_vessel, live, dead);
    ZoneGridList cells;
    FillEnemyUnit(live, cells, k);
    FillEnemyUnit(dead, cells, k);
    const int room = k - static_cast<int>(cells.size());
    if (room > 0) {
        ZoneGridList rest = GameTool_Battle::GetWeaponSearchZoneGrid(_vessel);
        // Cells already chosen are taken out first, so filling up with range cells does not strike
        // one of them a second time.
        std::erase_if(rest, [&](const std::shared_ptr<BattleZoneGrid>& cell) {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        });
        for (const auto& cell : FirstOf(ToolCore::RandomArrayList(rest), room))
            cells.push_back(cell);
    }
    // Fewer than k cells are passed on when the range has no more to give.
    StartWeaponAtkAnimation(_vessel, cells, std::move(hit));
}

// ---- The line weapons ------------------------------------------------------------------------

std::vector<EnemyGroup> LRAW_LineWeapon::FilterEnemyGroup(const std::vector<EnemyGroup>& groups) {
    // Starts below the lowest possible score of 0, so even a group without living members is kept
    // when nothing beats it. A non-empty input thus gives a non-empty result, which
    // GetCanUseEnemyList relies on.
    int best = -1;
    std::vector<EnemyGroup> kept;
    for (const EnemyGroup& group : groups) {
        const auto living = std::count_if(group.mEmyList.begin(), group.mEmyList.end(),
                                          [](const Enemy& e) { return e && e->isAlive(); });
        const int score = kLiveScore * static_cast<int>(living);
        if (score > best) {
            best = score;
            // A better score drops the groups kept so far, and an equal one joins them. Groups
            // with 1, 2 and 2 living members score 5, 10 and 10, and the last two remain.
            kept.clear();
        }
        if (score == best) kept.push_back(group);
    }
    return kept;
}

EnemyUnits LRAW_LineWeapon::GetRandomOne(const EnemyUnits& list) {
    if (list.empty()) return {};
    return {ToolCore::RandomArrayList(list).front()};
}

EnemyUnits LRAW_LineWeapon::GetCanUseEnemyList(const uiFightEnemyZone& zone) const {
    const EnemyUnits& live = zone.aliveList();
    if (live.empty()) return {};
    const std::vector<EnemyGroup> groups = Lines(zone, live);
    // Without a line on the board the weapon still strikes, as a line of one enemy.
    if (groups.empty()) return GetRandomOne(live);
    // The shuffle makes the choice among equally good groups random; front() has an element
    // because the groups are not empty here.
    return ToolCore::RandomArrayList(FilterEnemyGroup(groups)).front().mEmyList;
}

// Works in two stages. The members, their rules and the aim are fixed at firing; the effect and
// the hits wait in the strike callback until the weapon arrives. Enemies that step into the line
// meanwhile are not added.
void LRAW_LineWeapon::TriggerOnce(const Vessel& _vessel,
                                  const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    const uiFightEnemyZone* zone = LiveBoard();
    if (!zone || !_vessel) return;
    std::vector<std::shared_ptr<AR_WeaponBase>> rules;
    engine::Vector3 sum{};
    for (const Enemy& member : GetCanUseEnemyList(*zone)) {
        if (member->mResRoot) sum = sum + member->mResRoot->GetHitPos();
        auto rule = MakeRule();
        rule->mTarget = member;
        rules.push_back(std::move(rule));
    }
    engine::Vector3 aim;
    if (!rules.empty()) {
        // The mean puts the aim in the middle of the line: hit points at x 2 and 4 give x 3.
        aim = sum / static_cast<float>(rules.size());
    } else {
        const ZoneGridList range = GameTool_Battle::GetWeaponSearchZoneGrid(_vessel);
        const std::shared_ptr<BattleZoneGrid> cell = Ex_ArrayList::randGet(range, {});
        // With neither a member nor a cell to aim at there is nowhere to fly, so no animation
        // starts.
        if (!cell || !cell->mBordPos) return;
        aim = cell->mBordPos->transform()->position();
    }
    aim = Ex::ySet(aim, 0.0f);
    // Held as a Ref because it is tested again at arrival, when the effect template may be gone.
    const engine::Ref<engine::GameObject> standby(
        WeaponOf(*_vessel) ? WeaponOf(*_vessel)->_standbyEft.get() : nullptr);
    auto strike = [vessel = _vessel, fromAtk = _fromAtk, rules = std::move(rules), aim, standby] {
        // The fight and board are looked up again, as the callback runs later and the zone found
        // at firing may no longer be there.
        const MHHookFightSystem* fight = MHHookFightSystem::instance();
        const uiFightEnemyZone* board = fight ? fight->mEnemyZone.get() : nullptr;
        if (standby && board && board->EftRoot) {
            engine::GameObject* effect = engine::Object::Instantiate(standby.get());
            Ex_Transform::toParentClear(effect->transform(), board->EftRoot->transform());
            if (auto* play = effect->GetComponent<EffectPlayTraySingle>()) play->PlayAndDestory();
            // Set after the parenting, so that the world position is the one that lasts.
            effect->transform()->SetPosition(aim);
        }
        // Outside the effect's condition: the hits are filed even when there is no effect or no
        // root to play it under.
        for (const std::shared_ptr<AR_WeaponBase>& rule : rules) {
            // The rule refers to its target weakly, so the lock gives null for an enemy destroyed
            // during the flight.
            GameTool_Vals::PackAssailantAtkRun(vessel, rule, rule->mTarget.lock(), fromAtk);
        }
    };
    StartWeaponAtkAnimation(_vessel, aim, std::move(strike));
}

// Each line weapon is a pair of overrides: Lines picks the shape searched for, MakeRule the rule
// its members take. The base class does the rest, so a new shape needs both, plus its CF_REFLECT
// line above.
std::vector<EnemyGroup> LRAW_nextTo2Horiz::Lines(const uiFightEnemyZone& zone,
                                                 const EnemyUnits& live) const {
    return zone.GetEnemyHorizonFor2(&live);
}
std::vector<EnemyGroup> LRAW_nextTo2Vertical::Lines(const uiFightEnemyZone& zone,
                                                    const EnemyUnits& live) const {
    return zone.GetEnemyVerticalFor2(&live);
}
std::vector<EnemyGroup> LRAW_nextTo3Horiz::Lines(const uiFightEnemyZone& zone,
                                                 const EnemyUnits& live) const {
    return zone.GetEnemyHorizonFor3(&live);
}
std::vector<EnemyGroup> LRAW_nextTo3Vertical::Lines(const uiFightEnemyZone& zone,
                                                    const EnemyUnits& live) const {
    return zone.GetEnemyVerticalFor3(&live);
}

// TriggerOnce calls MakeRule once per member and then sets the target on the result, so each call
// must return a new object, not a shared one.
std::shared_ptr<AR_WeaponBase> LRAW_nextTo2Horiz::MakeRule() const {
    return std::make_shared<ARW_nextTo2Horiz>();
}
std::shared_ptr<AR_WeaponBase> LRAW_nextTo2Vertical::MakeRule() const {
    return std::make_shared<ARW_nextTo2Vertical>();
}
std::shared_ptr<AR_WeaponBase> LRAW_nextTo3Horiz::MakeRule() const {
    return std::make_shared<ARW_nextTo3Horiz>();
}
std::shared_ptr<AR_WeaponBase> LRAW_nextTo3Vertical::MakeRule() const {
    return std::make_shared<ARW_nextTo3Vertical>();
}
