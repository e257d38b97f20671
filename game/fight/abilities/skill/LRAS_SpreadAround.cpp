/*
 * Works out cells and directions around the struck enemy and hands projectile rules to
 * LRAS_Counted::Throw. The counted skills are coroutines: they lock the run's target once, loop up
 * to _count times and suspend after a throw. For the others TriggerOnce does the shared checks and
 * a subclass's MakeRule only builds the rule. What a strike needs sits in its parameters and
 * locals, so nothing is kept between strikes.
 */
#include "game/fight/abilities/skill/LRAS_SpreadAround.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_SpreadShots.h"
#include "game/fight/attack/projectile/ERR_SpreadWalks.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/uiFightEnemyZone.h"

CF_REFLECT(LRAS_Spread_puncture2HitFor);
CF_REFLECT(LRAS_Spread_puncture2HitForLeft);
CF_REFLECT(LRAS_Spread_puncture2HitForRight);
CF_REFLECT(LRAS_Spread_puncture2HitForUp);
CF_REFLECT(LRAS_Spread_puncture2HitForDown);
CF_REFLECT(LRAS_Spread_puncture2HitForLeftUp);
CF_REFLECT(LRAS_Spread_puncture2HitForLeftDown);
CF_REFLECT(LRAS_Spread_puncture2HitForRightUp);
CF_REFLECT(LRAS_Spread_puncture2HitForRightDown);
CF_REFLECT(LRAS_Spread_diectStrike4VH);
CF_REFLECT(LRAS_Spread_emptyPos4Shoot);
CF_REFLECT(LRAS_SpreadOneRule);
CF_REFLECT(LRAS_Spread_punctureHit8Around);
CF_REFLECT(LRAS_Spread_springHit4VH);
CF_REFLECT(LRAS_Spread_springHit4Slash);
CF_REFLECT(LRAS_SpreadBounce);
CF_REFLECT(LRAS_Spread_springHitLeftRight);
CF_REFLECT(LRAS_Spread_springHitUpDown);
CF_REFLECT(LRAS_Spread_springHitLeftUp);
CF_REFLECT(LRAS_Spread_springHitRightUp);

namespace {

constexpr float kStepWait = 0.1f;
constexpr float kShotWait = 0.2f;
// The walk steps before it looks, so the cells examined, six at most, start one beyond the empty
// cell.
constexpr int kFilterSteps = 6;

// Returns the concrete rule type, not EmitterRuleBase, so a caller can still fill in fields such
// as mToDirect or mZoneGird before throwing.
template <typename Rule>
std::shared_ptr<Rule> AimedAt(const std::shared_ptr<EnemyUnit>& T) {
    auto rule = std::make_shared<Rule>();
    rule->mTarget = T;
    return rule;
}

}  // namespace

// ---- Counted -----------------------------------------------------------------------------------

engine::Routine LRAS_Spread_puncture2HitFor::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                     std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                     int _count, bool /*fromApend*/) {
    // The strong pointer keeps the enemy object in existence across the waits, even if the board
    // lets go of it.
    const std::shared_ptr<EnemyUnit> T = _fromAtk->mTargetEnemy.lock();
    if (!T) co_return;
    // Read before the first step's wait; from then on the loop uses only locals and static helpers
    // and does not come back to the skill object.
    const eDirectionType direct = Direction();
    const Vector2I cell = GameTool_Battle::GetPosFromDirect(T->mPos, direct);
    for (int i = 0; i < _count; ++i) {
        const uiFightEnemyZone* board = Board();
        // A skipped step does not suspend, so with the cell off the board the remaining steps run
        // out at once.
        if (!board || !board->GetZoneGrid(cell)) continue;
        auto rule = AimedAt<ERR_Spread_harm6AroundSingle>(T);
        rule->mToDirect = direct;
        Throw(_vessel, std::move(rule), T, _fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
    }
}

engine::Routine LRAS_Spread_diectStrike4VH::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                    std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                    int _count, bool /*fromApend*/) {
    const std::shared_ptr<EnemyUnit> T = _fromAtk->mTargetEnemy.lock();
    for (int i = 0; i < _count && T; ++i) {
        // Tested each step because T can die during a wait. With _count 3 and a death after the
        // first throw, steps two and three pass and the routine ends having struck once.
        if (!T->isAlive()) continue;
        Throw(_vessel, AimedAt<ERR_Spread_diectStrike4VH>(T), T, _fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
    }
}

ZoneGridList LRAS_Spread_emptyPos4Shoot::FilterDirectHasEnemy(const ZoneGridList& cells,
                                                              Vector2I _pos) {
    const uiFightEnemyZone* board = Board();
    if (cells.empty() || !board) return cells;
    ZoneGridList found;
    for (const std::shared_ptr<BattleZoneGrid>& start : cells) {
        // For _pos in column 2 and a start in column 3 of the same row, the walk goes on to column
        // 4, then 5, away from _pos.
        const eDirectionType direct = GameTool_Battle::GetEnemyDirect(_pos, start->mPos);
        Vector2I at = start->mPos;
        for (int step = 0; step < kFilterSteps; ++step) {
            at = GameTool_Battle::GetPosFromDirect(at, direct);
            const std::shared_ptr<BattleZoneGrid> cell = board->GetZoneGrid(at);
            if (!cell) break;
            const std::shared_ptr<EnemyUnit> first = cell->GetEnemy();
            if (!first) continue;
            // The first occupied cell ends the walk either way, so a dead enemy hides a living one
            // behind it. What is kept is the enemy's cell, not the empty cell the walk began from.
            if (first->isAlive()) found.push_back(cell);
            break;
        }
    }
    // A non-empty input thus gives a non-empty result, either enemy cells or the original cells,
    // never a mix.
    return found.empty() ? cells : found;
}

engine::Routine LRAS_Spread_emptyPos4Shoot::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                    std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                    int _count, bool /*fromApend*/) {
    const std::shared_ptr<EnemyUnit> T = _fromAtk->mTargetEnemy.lock();
    const uiFightEnemyZone* board = Board();
    if (!T || !board) co_return;
    // Chosen once for the whole strike: enemies that move or die during the waits do not change
    // the candidates.
    const ZoneGridList cells = FilterDirectHasEnemy(board->GetEmptyVHFor4(T->mPos), T->mPos);
    if (cells.empty()) co_return;
    for (int i = 0; i < _count; ++i) {
        if (!T->isAlive()) continue;
        auto rule = AimedAt<ERR_Spread_emptyPos4Shoot>(T);
        // The list is const and keeps its picks, so several shots may go through the same cell.
        rule->mZoneGird = Ex_ArrayList::randGet(cells);
        Throw(_vessel, std::move(rule), T, _fromAtk);
        co_await engine::WaitForSeconds{kShotWait};
    }
}

// ---- Single rule -------------------------------------------------------------------------------

void LRAS_SpreadOneRule::TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    if (!_vessel || !_fromAtk || LRAS_Counted::BoardCleared()) return;
    const std::shared_ptr<EnemyUnit> T = _fromAtk->mTargetEnemy.lock();
    if (!T) return;
    LRAS_Counted::Throw(_vessel, MakeRule(T, *LRAS_Counted::Board()), T, _fromAtk);
}

std::shared_ptr<EmitterRuleBase> LRAS_Spread_punctureHit8Around::MakeRule(
    const std::shared_ptr<EnemyUnit>& T, const uiFightEnemyZone& board) const {
    auto rule = AimedAt<ERR_Spread_puncture2Hit4VH>(T);
    const EnemyUnits neighbours = board.GetEnemyVHFor4(T->mPos);
    if (!neighbours.empty()) {
        // The emptiness test above is what makes element 0 of the shuffled copy valid.
        rule->mToDirect =
            GameTool_Battle::GetEnemyDirect(*T, *ToolCore::RandomArrayList(neighbours)[0]);
    } else {
        rule->mToDirect = GameTool_Battle::GetRandomDirect(T->mPos, uiFightEnemyZone::mXCount,
                                                           uiFightEnemyZone::mYCount);
    }
    return rule;
}

std::shared_ptr<EmitterRuleBase> LRAS_Spread_springHit4VH::MakeRule(
    const std::shared_ptr<EnemyUnit>& T, const uiFightEnemyZone& /*board*/) const {
    return AimedAt<ERR_Spread_springHit4VH>(T);
}

std::shared_ptr<EmitterRuleBase> LRAS_Spread_springHit4Slash::MakeRule(
    const std::shared_ptr<EnemyUnit>& T, const uiFightEnemyZone& /*board*/) const {
    return AimedAt<ERR_Spread_springHit4Slash>(T);
}

std::shared_ptr<EmitterRuleBase> LRAS_SpreadBounce::MakeRule(
    const std::shared_ptr<EnemyUnit>& T, const uiFightEnemyZone& /*board*/) const {
    auto rule = AimedAt<ERR_Spread_springHitAround>(T);
    // The subclasses supply opposite directions: LRAS_Spread_springHitLeftUp, for instance, gives
    // LeftUp and RightDown.
    rule->Direct1 = Direct1();
    rule->Direct2 = Direct2();
    return rule;
}
