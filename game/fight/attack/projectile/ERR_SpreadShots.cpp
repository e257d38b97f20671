/*
 * Flies single-strike projectiles as coroutines. Initialize hands the run to the base class and
 * then starts the flight, which checks its enemies and the board, makes the projectile, moves it
 * and strikes whatever enemy stands at the cell on arrival. A flight that has made no projectile
 * ends through finalEnd, and one that has made it ends through Finish. The projectile and the
 * board are engine references that can become empty during a wait, so they are tested again after
 * each move before use. The two hops share one routine and differ only in how they travel.
 */
#include "game/fight/attack/projectile/ERR_SpreadShots.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/motion/TweenMotion_BezierMoves.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/fight/attack/projectile/ProjectileLooks.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"

using engine::Vector3;

namespace {

constexpr int kStrikeCells = 2;
constexpr float kHopFirstRate = 0.4f;
constexpr float kHopSecondRate = 0.6f;
constexpr float kHopWidth = 2.0f;
constexpr float kHopSideways = 0.6f;

// Reads mResRoot without a test, so the enemy must have passed HasObject first; the callers here
// do both with no wait between.
Vector3 ObjectPos(const EnemyUnit& enemy) {
    return enemy.mResRoot->transform()->position();
}

}  // namespace

// ---- The two-cell strike -------------------------------------------------------------------

void ERR_Spread_diectStrike4VH::Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
    EmitterRuleBase::Initialize(run);
    StartFlight(Strike(run));
}

// The unnamed parameter is not idle: it lives in the coroutine's frame and so holds the run until
// the routine is over.
engine::Routine ERR_Spread_diectStrike4VH::Strike(std::shared_ptr<AssailantEmitterRun> /*held*/) {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    const engine::Ref<uiFightEnemyZone> board(Board());
    if (!HasObject(target) || !board) {
        finalEnd();
        co_return;
    }
    const EnemyUnits neighbours = board->GetEnemyVHFor4(target->mPos);
    if (!neighbours.empty()) {
        // The shuffle makes the first element a random neighbour; the list was tested for being
        // empty just above, so index 0 exists.
        mDirect =
            GameTool_Battle::GetEnemyDirect(*target, *ToolCore::RandomArrayList(neighbours)[0]);
    } else {
        mDirect = GameTool_Battle::GetRandomDirect(target->mPos, uiFightEnemyZone::mXCount,
                                                   uiFightEnemyZone::mYCount);
    }
    // Mid gives no way to go. The test stands before GenEmitterObj, so there is no projectile to
    // remove yet.
    if (mDirect == eDirectionType::Mid) {
        finalEnd();
        co_return;
    }
    const engine::Ref<LR_EmitterCell> emt(GenEmitterObj());
    if (!emt) {
        finalEnd();
        co_return;
    }
    emt->transform()->SetPosition(NearPos(ObjectPos(*target)));
    PlaySound_Out(*emt);
    // Starts at the target's own cell, which is therefore not struck: with the target at (2,2) and
    // a neighbour at (3,2), the strike visits (3,2) and then (4,2).
    Vector2I p = target->mPos;
    for (int step = 0; step < kStrikeCells; ++step) {
        const std::shared_ptr<BattleZoneGrid> next =
            board ? board->GetZoneGrid(GameTool_Battle::GetPosFromDirect(p, mDirect)) : nullptr;
        // Beyond the edge there is no cell, so a strike may end after one cell or none; the
        // closing pause below is then left out.
        if (!next || !emt) {
            Finish(emt);
            co_return;
        }
        emt->ToDirect(mDirect);
        const Vector3 end = CellPoint(*next, emt->transform()->position().y);
        co_await MoveTo(*emt, NearPos(end), mRollTimeOne);
        // Either reference may have emptied during the move. Finish is still called with the
        // possibly empty projectile, so it has to accept one.
        if (!emt || !board) {
            Finish(emt);
            co_return;
        }
        // Looked up after the move, so the hit goes to whoever stands there now. A dead enemy or
        // an empty cell is passed over and does not stop the strike.
        const std::shared_ptr<EnemyUnit> enemy = board->GetEnemyAtPos(next->mPos);
        if (enemy && enemy->isAlive()) MakeHit(enemy, emt.get());
        p = next->mPos;
    }
    co_await engine::WaitForSeconds{mAtkOverinterval * 0.5f};
    Finish(emt);
}

// ---- The shot through an empty cell --------------------------------------------------------

void ERR_Spread_emptyPos4Shoot::Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
    EmitterRuleBase::Initialize(run);
    StartFlight(Check(run));
}

engine::Routine ERR_Spread_emptyPos4Shoot::Check(std::shared_ptr<AssailantEmitterRun> run) {
    if (!HasObject(mTarget.lock())) {
        finalEnd();
        co_return;
    }
    // The held run is moved on into the second routine, so its hold passes over without a gap.
    // Shoot tests the target again, as it is a routine of its own.
    StartFlight(Shoot(std::move(run)));
}

engine::Routine ERR_Spread_emptyPos4Shoot::Shoot(std::shared_ptr<AssailantEmitterRun> /*held*/) {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    const engine::Ref<uiFightEnemyZone> board(Board());
    // The projectile is made only when the target, the empty cell and the board are all there; the
    // one test below then covers each of these failures and a failed creation.
    const engine::Ref<LR_EmitterCell> emt(HasObject(target) && mZoneGird && board ? GenEmitterObj()
                                                                                  : nullptr);
    if (!emt) {
        finalEnd();
        co_return;
    }
    // Fixed once, from the target's cell towards mZoneGird, and kept for the whole flight.
    const eDirectionType direct = GameTool_Battle::GetEnemyDirect(target->mPos, mZoneGird->mPos);
    emt->transform()->SetPosition(ObjectPos(*target));
    PlaySound_Out(*emt);
    // The first goal is mZoneGird itself, so an enemy that has come to stand there by the time of
    // arrival is struck there.
    std::shared_ptr<BattleZoneGrid> cell = mZoneGird;
    while (cell && emt && board) {
        emt->ToDirect(direct);
        const Vector3 from = emt->transform()->position();
        const Vector3 end = CellPoint(*cell, from.y);
        // Time follows from distance, which keeps the speed even between cells of different
        // spacing: 3 units at speed 6 take 0.5 s.
        co_await MoveTo(*emt, end, Vector3::Distance(from, end) / mRollSpeed);
        if (!emt || !board) break;
        const std::shared_ptr<EnemyUnit> enemy = board->GetEnemyAtPos(cell->mPos);
        if (enemy && enemy->isAlive()) {
            MakeHit(enemy, emt.get());
            break;
        }
        // Gives null past the edge of the board, which ends the loop without a hit.
        cell = board->GetZoneGrid(GameTool_Battle::GetPosFromDirect(cell->mPos, direct));
    }
    Finish(emt);
}

// ---- The hops --------------------------------------------------------------------------------

void ERR_Hop::Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
    EmitterRuleBase::Initialize(run);
    BaseHitsWithAppends();  // asking hands the trigger's appends out; a hop strikes once
    StartFlight(Hop(run));
}

// Needs two enemies with objects: mFrom gives the starting point and the target only its cell.
// That cell is fixed here, so a target that moves during the hop is not followed.
engine::Routine ERR_Hop::Hop(std::shared_ptr<AssailantEmitterRun> /*held*/) {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    const std::shared_ptr<EnemyUnit> from = mFrom.lock();
    const engine::Ref<uiFightEnemyZone> board(Board());
    const std::shared_ptr<BattleZoneGrid> cell =
        HasObject(target) && board ? board->GetZoneGrid(target->mPos) : nullptr;
    const engine::Ref<LR_EmitterCell> emt(cell && HasObject(from) ? GenEmitterObj() : nullptr);
    if (!emt) {
        finalEnd();
        co_return;
    }
    emt->transform()->SetPosition(NearPos(ObjectPos(*from)));
    PlaySound_Out(*emt);
    const Vector3 end = NearPos(CellPoint(*cell, emt->transform()->position().y));
    co_await Travel(*emt, end, cell->mPos, cell->mPos == from->mPos);
    if (emt && board) {
        // There is no test for being alive here, unlike in the two shots above: a dead enemy still
        // in the cell takes the hit.
        if (const std::shared_ptr<EnemyUnit> enemy = board->GetEnemyAtPos(cell->mPos)) {
            MakeHit(enemy, emt.get());
        }
    }
    Finish(emt);
}

engine::WaitUntil ERR_Spread_jumpHit::Travel(LR_EmitterCell& emt, Vector3 end, Vector2I /*cell*/,
                                             bool ontoOwnCell) {
    const Vector3 start = emt.transform()->position();
    Vector3 bend{0.0f, 1.0f, 0.0f};
    if (ontoOwnCell) bend.x = ProjectileLooks::Range(-kHopSideways, kHopSideways);
    // Shared between the tween's callback and the returned wait, because both are used after this
    // function has returned and a local flag would be gone.
    auto arrived = std::make_shared<bool>(false);
    TweenMotion_SimpleBezierMove::Create(emt.gameObject(), start, end, kHopFirstRate,
                                         kHopSecondRate, kHopWidth, kHopWidth, bend,
                                         Vector3::Distance(start, end) / mRollSpeed,
                                         EaseType::linear, [arrived] { *arrived = true; });
    // Moving the flag is fine here, as the callback already holds its own copy of the pointer.
    return Arrival(*emt.gameObject(), std::move(arrived));
}

engine::WaitUntil ERR_Spread_randHit8Around::Travel(LR_EmitterCell& emt, Vector3 end, Vector2I cell,
                                                    bool /*ontoOwnCell*/) {
    emt.ToDirect(GameTool_Battle::GetEnemyDirect(cell, cell));
    // The time is fixed, so a longer hop flies faster, whereas the jump above keeps its speed and
    // varies its time.
    return MoveTo(emt, end, mRollTimeOne);
}
