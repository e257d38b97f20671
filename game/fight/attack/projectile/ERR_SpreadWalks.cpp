/*
 * Moves a projectile from cell to cell until its count is used up. ERR_CellWalk owns the loop,
 * while the derived classes choose the next cell in NextCell and settle the arrival in Stop. They
 * share _leftCount, which Initialize sets before the flight starts and which Stop lowers by one
 * for each cell it accepts. The walk also ends when there is no next cell, when Stop refuses, or
 * when the projectile or board is gone after a move.
 */
#include "game/fight/attack/projectile/ERR_SpreadWalks.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"

namespace {

using Cell = std::shared_ptr<BattleZoneGrid>;

// The spring balls' choice among neighbour enemies: a random living one, else a random one of
// all; else a random one of `cells`; none when both are empty.
Cell SpringChoice(const uiFightEnemyZone& board, const EnemyUnits& enemies,
                  const ZoneGridList& cells) {
    EnemyUnits living;
    for (const std::shared_ptr<EnemyUnit>& enemy : enemies) {
        if (enemy->isAlive()) living.push_back(enemy);
    }
    const EnemyUnits& pool = living.empty() ? enemies : living;
    // The cells count only when there is no neighbour enemy at all. The ball then flies to an
    // empty cell, and unless an enemy has arrived there meanwhile, ERR_SpringBase::Stop ends the
    // walk.
    if (!pool.empty()) return board.GetZoneGrid(Ex_ArrayList::randGet(pool)->mPos);
    return Ex_ArrayList::randGet(cells, Cell{});
}

}  // namespace

void ERR_CellWalk::Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
    EmitterRuleBase::Initialize(run);
    // Must precede StartFlight, since the walk reads the count. With 3, the ball makes at most
    // three stops; with 0 it is made and finished without moving.
    _leftCount = BaseHitsWithAppends();
    StartFlight(Walk(run));
}

engine::Routine ERR_CellWalk::Walk(std::shared_ptr<AssailantEmitterRun> /*held*/) {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    engine::Ref<uiFightEnemyZone> board(Board());
    if (!HasObject(target) || !board) {
        finalEnd();
        co_return;
    }
    // `from` stays the starting cell, against which the facing is measured, while `p` moves along
    // with the ball.
    const Vector2I from = target->mPos;
    Vector2I p = from;
    Cell next;
    // Chosen ahead of the projectile's creation, so that a walk with nowhere to go ends without
    // showing one.
    if (NeedsFirstCell()) {
        next = NextCell(*board, p);
        if (!next) {
            finalEnd();
            co_return;
        }
    }
    const engine::Ref<LR_EmitterCell> emt(GenEmitterObj());
    if (!emt) {
        finalEnd();
        co_return;
    }
    const engine::Vector3 start = target->mResRoot->transform()->position();
    emt->transform()->SetPosition(UsesNearPoint() ? NearPos(start) : start);
    PlaySound_Out(*emt);
    while (_leftCount > 0 && emt && board) {
        // Empty on later rounds because of the reset below; on the first round a cell chosen above
        // is used as it is, without a second random draw.
        if (!next) next = NextCell(*board, p);
        if (!next) break;
        emt->ToDirect(GameTool_Battle::GetEnemyDirect(from, next->mPos));
        const engine::Vector3 end = CellPoint(*next, emt->transform()->position().y);
        co_await MoveTo(*emt, UsesNearPoint() ? NearPos(end) : end, mRollTimeOne);
        if (!emt || !board) break;
        if (!Stop(board->GetEnemyAtPos(next->mPos), *emt)) break;
        p = next->mPos;
        next.reset();
    }
    Finish(emt);
}

// Any enemy in the cell, dead or alive, takes a hit and uses one count. An empty cell ends the
// walk with the count unchanged.
bool ERR_SpringBase::Stop(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell& emt) {
    if (!enemy) return false;
    MakeHit(enemy, &emt);
    --_leftCount;
    return true;
}

std::shared_ptr<BattleZoneGrid> ERR_Spread_springHit4VH::NextCell(const uiFightEnemyZone& board,
                                                                  Vector2I p) const {
    return SpringChoice(board, board.GetEnemyVHFor4(p), board.GetZoneGridVHFor4(p));
}

std::shared_ptr<BattleZoneGrid> ERR_Spread_springHit4Slash::NextCell(const uiFightEnemyZone& board,
                                                                     Vector2I p) const {
    return SpringChoice(board, board.GetEnemyObliqueFor4(p), board.GetZoneGridObliqueFor4(p));
}

std::shared_ptr<BattleZoneGrid> ERR_Spread_springHitAround::NextCell(const uiFightEnemyZone& board,
                                                                     Vector2I p) const {
    ZoneGridList all;
    ZoneGridList living;
    ZoneGridList dead;
    for (const eDirectionType direct : {Direct1, Direct2}) {
        Cell cell = board.GetZoneGrid(GameTool_Battle::GetPosFromDirect(p, direct));
        if (!cell) continue;
        const std::shared_ptr<EnemyUnit> enemy = cell->GetEnemy();
        if (enemy && enemy->isAlive()) {
            living.push_back(cell);
        } else if (enemy) {
            dead.push_back(cell);
        }
        // Must come after the pushes above: it moves the pointer out, and a later copy would be
        // null.
        all.push_back(std::move(cell));
    }
    // With a living enemy on one side and a dead one on the other, the living side is certain.
    // `all` is reached only when neither cell holds an enemy, and if it is empty too, the null
    // result ends the walk.
    const ZoneGridList& pool = !living.empty() ? living : !dead.empty() ? dead : all;
    return Ex_ArrayList::randGet(pool, Cell{});
}

std::shared_ptr<BattleZoneGrid> ERR_Spread_harm6AroundSingle::NextCell(
    const uiFightEnemyZone& board, Vector2I p) const {
    return board.GetZoneGrid(GameTool_Battle::GetPosFromDirect(p, mToDirect));
}

// Each cell uses one count whether or not anything is hit: with 3 and living enemies on the first
// and third cells, there are two hits. It does not end the walk itself; the count or the board's
// edge does.
bool ERR_Spread_harm6AroundSingle::Stop(const std::shared_ptr<EnemyUnit>& enemy,
                                        const LR_EmitterCell& emt) {
    if (enemy && enemy->isAlive()) MakeHit(enemy, &emt);
    --_leftCount;
    return true;
}
