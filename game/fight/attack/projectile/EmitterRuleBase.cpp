/*
 * Supplies the steps that projectile rules share: making the projectile, starting its routine,
 * moving it, striking an enemy and ending the rule. The weak link to the run leads to the vessel,
 * which gives the template, the skill data and the append group. GenEmitterObj, MakeHit and
 * BaseHitsWithAppends lock that link anew on each call and do little or nothing when it has
 * expired. A rule stays unfinished until finalEnd sets its flag, either directly or through
 * Finish.
 */
#include "game/fight/attack/projectile/EmitterRuleBase.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/rule/ARS_Hits.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChaGridRunCache.h"

namespace {

constexpr const char* kSoundRoot = "event:/Main/";

}  // namespace

// The board is looked up on each call and not stored; null when there is no fight system.
uiFightEnemyZone* EmitterRuleBase::Board() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight ? fight->mEnemyZone.get() : nullptr;
}

LR_EmitterCell* EmitterRuleBase::GenEmitterObj() const {
    const std::shared_ptr<AssailantEmitterRun> run = mEmitterRun.lock();
    const std::shared_ptr<Assailantvessel> vessel = run ? run->vessel() : nullptr;
    uiFightEnemyZone* board = Board();
    // All sources are checked before the copy is made, so a null result here leaves nothing behind
    // in the scene.
    if (!vessel || !vessel->mChaGrid || !board || !board->EftRoot) return nullptr;
    const engine::GameObject* original = vessel->mChaGrid->GetEmitterObj();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(original);
    Ex_Transform::toParentClear(copy->transform(), board->EftRoot->transform());
    LR_EmitterCell* emt = copy->GetComponent<LR_EmitterCell>();
    // The copy is already in the scene at this point, so one without the component must be
    // destroyed here; the caller gets only null and could not do it.
    if (!emt) {
        Ex::logError("EmitterRuleBase: the projectile " + original->name() +
                     " has no LR_EmitterCell; no projectile is thrown");
        Ex_GameObject::safeDestory(engine::Ref<engine::GameObject>(copy));
    }
    return emt;
}

void EmitterRuleBase::PlaySound_Out(const LR_EmitterCell& _emt) {
    GameTool_Sound::PlaySound(kSoundRoot + _emt._sound_out);
}

void EmitterRuleBase::PlaySound_Hit(const LR_EmitterCell& _emt) {
    GameTool_Sound::PlaySound(kSoundRoot + _emt._sound_hit);
}

// Takes the routine by value and moves it on, so the fight loop owns it. In the failing case
// finalEnd is needed because the vessel waits for IsOver, and a dropped routine would never set
// it.
void EmitterRuleBase::StartFlight(engine::Routine routine) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->mProcessMgr) {
        fight->mProcessMgr->StartFightCoroutine(std::move(routine));
        return;
    }
    Ex::logError("EmitterRuleBase: no fight loop to fly a projectile; the projectile is dropped");
    finalEnd();
}

void EmitterRuleBase::MakeHit(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell* emt,
                              bool ignoreAppend) const {
    const std::shared_ptr<AssailantEmitterRun> run = mEmitterRun.lock();
    if (!run || !enemy) return;
    auto hit = std::make_shared<ARS_Template_NormalHit>();
    hit->mTarget = enemy;
    hit->misIgnoreAppend = ignoreAppend;
    // The hit is filed only with a vessel, but the sound below plays whenever there is a
    // projectile, even if the vessel is gone.
    if (const std::shared_ptr<Assailantvessel> vessel = run->vessel()) {
        GameTool_Vals::PackAssailantAtkRun(vessel, hit, enemy, run->fromAtkRun());
    }
    if (emt) PlaySound_Hit(*emt);
}

// Base hits and appends are read separately: a skill with 2 base hits and 3 undone appends gives
// 5, and without skill data the same appends give 3. No vessel gives 0, so a walk has nothing to
// spend.
int EmitterRuleBase::BaseHitsWithAppends() const {
    const std::shared_ptr<AssailantEmitterRun> run = mEmitterRun.lock();
    const std::shared_ptr<Assailantvessel> vessel = run ? run->vessel() : nullptr;
    if (!vessel) return 0;
    const ChaGridRunCache* cache = vessel->runData();
    int hits = cache && cache->mLRSkillCell ? cache->mLRSkillCell->_baseHits : 0;
    if (const std::shared_ptr<AssailantAppendGroup> group =
            vessel->GetAppendGroup(run->fromAtkRun())) {
        hits += group->GetUnDoneAppendCount();
    }
    return hits;
}

engine::WaitUntil EmitterRuleBase::MoveTo(LR_EmitterCell& emt, engine::Vector3 to, float seconds) {
    // The tween's callback and the wait condition each hold the flag, so it outlives this call and
    // whichever of the two ends first.
    auto arrived = std::make_shared<bool>(false);
    engine::GameObject* go = emt.gameObject();
    TweenMotion_PostionVector3::Create(go, go->transform()->position(), to, seconds,
                                       EaseType::linear, [arrived] { *arrived = true; });
    return Arrival(*go, std::move(arrived));
}

engine::WaitUntil EmitterRuleBase::Arrival(engine::GameObject& go, std::shared_ptr<bool> arrived) {
    // A Ref, unlike the plain reference, can tell that the object was destroyed. Without that test
    // a projectile removed in mid-move could leave the flight waiting for good. Callers must check
    // the projectile after the wait, which does not say which condition ended it.
    const engine::Ref<engine::GameObject> projectile(&go);
    return engine::WaitUntil{[arrived, projectile] { return *arrived || !projectile; }};
}

engine::Vector3 EmitterRuleBase::CellPoint(const BattleZoneGrid& cell, float y) {
    // A cell without a marker gives the world's x = 0, z = 0 at the asked height.
    if (!cell.mBordPos) return {0.0f, y, 0.0f};
    return Ex::ySet(cell.mBordPos->transform()->position(), y);
}

// Accepts a projectile that is already gone, so a flight can call it from any exit once it has
// made one.
void EmitterRuleBase::Finish(const engine::Ref<LR_EmitterCell>& emt) {
    if (emt) Ex_GameObject::safeDestory(engine::Ref<engine::GameObject>(emt->gameObject()));
    finalEnd();
}

bool EmitterRuleBase::HasObject(const std::shared_ptr<EnemyUnit>& enemy) {
    return enemy && enemy->mResRoot;
}
