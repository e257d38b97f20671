/*
 * Picks random enemies and strikes them step by step. The hop skills send a projectile rule from
 * the target to the chosen enemy through HopTo; some share the loop in HopsFromTarget and supply
 * just a pick function, while the row and column skills share LineHits. The fire, ice and light
 * skills use no projectile: NormalHit packs a hit straight onto the enemy. LiveBoard is tested
 * once at the start of a strike, and loops that need the board after a wait fetch it again.
 */
#include "game/fight/abilities/skill/LRAS_SpreadRandom.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_SpreadShots.h"
#include "game/fight/attack/rule/ARS_Hits.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/uiFightEnemyZone.h"

CF_REFLECT(LRAS_Spread_randHit8Around);
CF_REFLECT(LRAS_Spread_randSameHorizHit);
CF_REFLECT(LRAS_Spread_randSameVerticalHit);
CF_REFLECT(LRAS_Spread_globalRandFarHit);
CF_REFLECT(LRAS_Spread_globalRandForFire);
CF_REFLECT(LRAS_Spread_globalRandForIce);
CF_REFLECT(LRAS_Spread_globalRandForLight);
CF_REFLECT(LRAS_Spread_globalRandForphysics);
CF_REFLECT(LRAS_Spread_assist2HitFor);
CF_REFLECT(LRAS_Spread_assist2HitForDown);
CF_REFLECT(LRAS_Spread_assist2HitForLeft);
CF_REFLECT(LRAS_Spread_assist2HitForRight);
CF_REFLECT(LRAS_Spread_assist2HitForUp);

namespace {

using Enemy = std::shared_ptr<EnemyUnit>;

constexpr float kStepWait = 0.1f;
constexpr int kFarDistance = 2;

// The board unless every enemy on it is truly dead.
const uiFightEnemyZone* LiveBoard() {
    return LRAS_Counted::BoardCleared() ? nullptr : LRAS_Counted::Board();
}

EnemyUnits Living(const EnemyUnits& enemies) {
    EnemyUnits living;
    std::copy_if(enemies.begin(), enemies.end(), std::back_inserter(living),
                 [](const Enemy& e) { return e->isAlive(); });
    return living;
}

// The first living enemy of a shuffled copy of the alive list, or none.
Enemy FirstLivingOfShuffle(const uiFightEnemyZone& board) {
    // The entries of aliveList() are still tested with isAlive(). Scanning past dead ones finds a
    // living enemy whenever the list holds one: from dead, living, living it returns the second.
    const EnemyUnits shuffled = ToolCore::RandomArrayList(board.aliveList());
    const auto it =
        std::find_if(shuffled.begin(), shuffled.end(), [](const Enemy& e) { return e->isAlive(); });
    return it == shuffled.end() ? nullptr : *it;
}

// A hop from T onto `to`.
template <typename Rule>
void HopTo(const std::shared_ptr<Assailantvessel>& vessel, const Enemy& T, const Enemy& to,
           const std::shared_ptr<AssailantAtkRun>& fromAtk) {
    auto rule = std::make_shared<Rule>();
    rule->mFrom = T;
    rule->mTarget = to;
    // Throw is given the enemy hopped onto, not T, which serves just as the start of the hop.
    LRAS_Counted::Throw(vessel, std::move(rule), to, fromAtk);
}

// The hop loop: up to `count` steps from the strike's target T, a hop and a wait each, onto the
// enemy `pick` chooses from the board as it stands at that step. The pick returns no value to end
// the strike, or a null enemy to pass the step with neither a hop nor a wait.
template <typename Rule, typename Pick>
engine::Routine HopsFromTarget(std::shared_ptr<Assailantvessel> vessel,
                               std::shared_ptr<AssailantAtkRun> fromAtk, int count, Pick pick) {
    // T is held for the whole strike and its life is not tested, so hops go on starting from it
    // after it dies.
    const Enemy T = fromAtk->mTargetEnemy.lock();
    if (!LiveBoard() || !T) co_return;
    for (int i = 0; i < count; ++i) {
        const uiFightEnemyZone* board = LRAS_Counted::Board();
        const std::optional<Enemy> next = board ? pick(*board, *T) : std::nullopt;
        if (!next) co_return;
        // A passed step still uses up one of the count: with count 3 and picks of null, enemy,
        // enemy there are two hops and 0.2 s of waiting.
        if (!*next) continue;
        HopTo<Rule>(vessel, T, *next, fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
    }
}

// A direct normal hit on `enemy`.
void NormalHit(const std::shared_ptr<Assailantvessel>& vessel, const Enemy& enemy,
               const std::shared_ptr<AssailantAtkRun>& fromAtk) {
    auto rule = std::make_shared<ARS_Template_NormalHit>();
    rule->mTarget = enemy;
    GameTool_Vals::PackAssailantAtkRun(vessel, std::move(rule), enemy, fromAtk);
}

// The row or column routine: each living enemy of `line` at most once.
engine::Routine LineHits(std::shared_ptr<Assailantvessel> vessel,
                         std::shared_ptr<AssailantAtkRun> fromAtk, int count, bool byRow) {
    const uiFightEnemyZone* board = LiveBoard();
    const Enemy T = fromAtk->mTargetEnemy.lock();
    if (!board || !T) co_return;
    // Taken once per strike, so an enemy that enters the line later is not struck, and one that
    // dies during a wait stays a candidate.
    EnemyUnits line = byRow ? board->GetEnemyByRow(T->mPos.y) : board->GetEnemyByColumn(T->mPos.x);
    // With count 5 and three enemies in the line there are three hops.
    for (int i = 0; i < count && !line.empty(); ++i) {
        const Enemy picked = Ex_ArrayList::randGet(line);
        HopTo<ERR_Spread_jumpHit>(vessel, T, picked, fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
        // The line is local to this routine, so the picked entry is still there after the wait and
        // the search cannot miss.
        line.erase(std::find(line.begin(), line.end(), picked));
    }
}

// For an append count of 1 and _baseHits of 2 both placeholders show 3.
std::string TwiceTheHits(const std::string& desc, const LR_SkillCell& skill, float append) {
    const int hits = GameTool_Vals::GenAppendCount(append) + skill._baseHits;
    return engine::TextFormat::Format(desc, hits, hits);
}

}  // namespace

engine::Routine LRAS_Spread_randHit8Around::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                    std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                    int _count, bool /*fromApend*/) {
    // Not a coroutine itself: it returns the routine that HopsFromTarget makes, and the
    // captureless pick never reaches back to the skill.
    return HopsFromTarget<ERR_Spread_randHit8Around>(
        std::move(_vessel), std::move(_fromAtk), _count,
        [](const uiFightEnemyZone& board, const EnemyUnit& T) -> std::optional<Enemy> {
            const EnemyUnits around = board.GetEnemyRoundFor8(T.mPos);
            if (around.empty()) return std::nullopt;
            const EnemyUnits living = Living(around);
            // Dead neighbours are drawn only when no living one is left, so a step with just dead
            // enemies around still hops.
            return Ex_ArrayList::randGet(living.empty() ? around : living);
        });
}

engine::Routine LRAS_Spread_randSameHorizHit::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                      std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                      int _count, bool /*fromApend*/) {
    return LineHits(std::move(_vessel), std::move(_fromAtk), _count, true);
}

engine::Routine LRAS_Spread_randSameVerticalHit::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                         std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                         int _count, bool /*fromApend*/) {
    return LineHits(std::move(_vessel), std::move(_fromAtk), _count, false);
}

std::string LRAS_Spread_randSameHorizHit::GetDesc(const LR_SkillCell& skill, float append) const {
    return TwiceTheHits(_desc, skill, append);
}

std::string LRAS_Spread_randSameVerticalHit::GetDesc(const LR_SkillCell& skill,
                                                     float append) const {
    return TwiceTheHits(_desc, skill, append);
}

// True when _to lies outside the 3 x 3 block centred on _from: (2,2) to (3,3) gives false, (2,2)
// to (4,2) gives true. T's own cell gives false, so T is not picked.
bool LRAS_Spread_globalRandFarHit::isTargetAround(Vector2I _from, Vector2I _to) {
    return std::abs(_from.x - _to.x) >= kFarDistance || std::abs(_from.y - _to.y) >= kFarDistance;
}

engine::Routine LRAS_Spread_globalRandFarHit::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                      std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                      int _count, bool /*fromApend*/) {
    const uiFightEnemyZone* board = LiveBoard();
    const Enemy T = _fromAtk->mTargetEnemy.lock();
    if (!board || !T) co_return;
    const EnemyUnits shuffled = ToolCore::RandomArrayList(board->aliveList());
    // Here _count limits how many enemies are looked at, not how many are hit. With _count 2 and
    // the first two shuffled enemies next to T, nobody is struck even if a third is far away.
    const int looked = std::min(_count, static_cast<int>(shuffled.size()));
    for (int i = 0; i < looked; ++i) {
        if (!isTargetAround(T->mPos, shuffled[static_cast<std::size_t>(i)]->mPos)) continue;
        HopTo<ERR_Spread_jumpHit>(_vessel, T, shuffled[static_cast<std::size_t>(i)], _fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
        co_return;
    }
}

engine::Routine LRAS_Spread_globalRandForFire::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                       std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                       int _count, bool /*fromApend*/) {
    const uiFightEnemyZone* board = LiveBoard();
    // The run's own target is not looked at, so H may be that same enemy.
    const Enemy H = board ? FirstLivingOfShuffle(*board) : nullptr;
    if (!H) co_return;
    // This hit comes on top of the loop's, and no wait separates it from the first of them: _count
    // 3 gives four hits, two at the start and then one every 0.1 s.
    NormalHit(_vessel, H, _fromAtk);
    for (int i = 0; i < _count; ++i) {
        NormalHit(_vessel, H, _fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
    }
}

engine::Routine LRAS_Spread_globalRandForIce::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                      std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                      int _count, bool /*fromApend*/) {
    if (!LiveBoard()) co_return;
    for (int i = 0; i < _count; ++i) {
        const uiFightEnemyZone* board = Board();
        if (const Enemy H = board ? FirstLivingOfShuffle(*board) : nullptr) {
            NormalHit(_vessel, H, _fromAtk);
        }
        // The wait lies outside the if, so the strike's length does not depend on finding enemies:
        // five steps wait 0.5 s in all.
        co_await engine::WaitForSeconds{kStepWait};
    }
}

engine::Routine LRAS_Spread_globalRandForLight::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                        std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                        int _count, bool /*fromApend*/) {
    const uiFightEnemyZone* start = LiveBoard();
    const Enemy H = start ? FirstLivingOfShuffle(*start) : nullptr;
    if (!H) co_return;
    NormalHit(_vessel, H, _fromAtk);
    for (int i = 0; i < _count; ++i) {
        const uiFightEnemyZone* board = Board();
        // H is held by a strong pointer, so its position can be read after it dies; the ring is
        // centred on where H stands at this step.
        const EnemyUnits around = board ? board->GetEnemyRoundFor8(H->mPos) : EnemyUnits{};
        if (around.empty()) co_return;
        NormalHit(_vessel, Ex_ArrayList::randGet(around), _fromAtk);
        co_await engine::WaitForSeconds{kStepWait};
    }
}

engine::Routine LRAS_Spread_globalRandForphysics::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                          std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                          int _count, bool /*fromApend*/) {
    return HopsFromTarget<ERR_Spread_jumpHit>(
        std::move(_vessel), std::move(_fromAtk), _count,
        [](const uiFightEnemyZone& board, const EnemyUnit&) -> std::optional<Enemy> {
            const EnemyUnits shuffled = ToolCore::RandomArrayList(board.aliveList());
            if (shuffled.empty()) return std::nullopt;
            // Only the first entry is looked at. Enemy{} makes an optional that holds a null
            // pointer, which passes the step, unlike std::nullopt, which ends the strike.
            return shuffled[0]->isAlive() ? shuffled[0] : Enemy{};
        });
}

engine::Routine LRAS_Spread_assist2HitFor::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                                   std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                   int _count, bool /*fromApend*/) {
    // The strike outlives a step's wait, and the skill may be gone by the next one.
    const engine::Ref<LRAS_Spread_assist2HitFor> self(this);
    // HopsFromTarget keeps the pick by value, so self lives in the routine's frame across the
    // waits. Side() is virtual and needs the skill, hence the test of self before each call.
    return HopsFromTarget<ERR_Spread_jumpHit>(
        std::move(_vessel), std::move(_fromAtk), _count,
        [self](const uiFightEnemyZone& board, const EnemyUnit& T) -> std::optional<Enemy> {
            if (!self) return std::nullopt;
            const EnemyUnits side = self->Side(board, T.mPos);
            if (side.empty()) return std::nullopt;
            // isAlive() is not tested here, so a dead enemy that Side() returns may be drawn ahead
            // of a living one.
            return Ex_ArrayList::randGet(side);
        });
}

// The four subclasses differ only in the board query they make; p is T's position at the current
// step.
EnemyUnits LRAS_Spread_assist2HitForDown::Side(const uiFightEnemyZone& board, Vector2I p) const {
    return board.GetEnemyDownRow3(p);
}
EnemyUnits LRAS_Spread_assist2HitForLeft::Side(const uiFightEnemyZone& board, Vector2I p) const {
    return board.GetEnemyLeftColumn3(p);
}
EnemyUnits LRAS_Spread_assist2HitForRight::Side(const uiFightEnemyZone& board, Vector2I p) const {
    return board.GetEnemyRightColumn3(p);
}
EnemyUnits LRAS_Spread_assist2HitForUp::Side(const uiFightEnemyZone& board, Vector2I p) const {
    return board.GetEnemyTopRow3(p);
}
