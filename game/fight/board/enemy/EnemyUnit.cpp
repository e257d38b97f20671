/*
 * Carries an enemy from its entrance through fighting, death and revive, keeping its model, heart
 * display and skill in step with its hit points. StartToFight has the skill made and starts it;
 * EnemyDead and EnemyRevive pass both turns of fate on to it. Between those two runs a timed
 * routine that hands the enemy back to its board. The scene objects may vanish at any moment, so
 * they are tested before use.
 */
#include "game/fight/board/enemy/EnemyUnit.h"

#include <array>

#include "engine/log/Debug.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/enemyskill/ESA_Base.h"
#include "game/fight/board/enemyskill/LR_EnemySkill.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/views/EmyHeartHp.h"

namespace {

// The arrays have room for six; on the smaller board the sixth entry is padding that size keeps
// out of reach.
struct FacingTable {
    std::array<float, 6> yawByColumn;
    std::array<float, 6> pitchByRow;
    int size;
};

constexpr FacingTable k66Facing{{-25, -15, -5, 5, 15, 25}, {-11, -5, 0, 0, 5, 11}, 6};
constexpr FacingTable k55Facing{{-25, -15, 0, 15, 25, 0}, {-11, -8, 0, 8, 11, 0}, 5};

float Lookup(const std::array<float, 6>& angles, int index, int size) {
    return index >= 0 && index < size ? angles[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace

bool EnemyUnit::isAlive() const {
    return mResRoot && mHp > 0;
}

bool EnemyUnit::isTrueDead() const {
    return !mResRoot || (mHp <= 0 && _reviveCount <= 0);
}

float EnemyUnit::HpRate() const {
    // Divided as floats, since integers would give 0 for anything below full: 3 of 4 must give
    // 0.75.
    return mMaxHp > 0 ? static_cast<float>(mHp) / static_cast<float>(mMaxHp) : 0.0f;
}

void EnemyUnit::Init() {
    UpdateAll();
    if (mResRoot) mResRoot->PlaySound_ComeOut();
}

void EnemyUnit::UpdateAll() {
    if (EmyHeartHp* hearts = mHpBar ? mHpBar->GetComponent<EmyHeartHp>() : nullptr)
        hearts->SetHpbarValue(HpRate());
}

void EnemyUnit::StartToFight() {
    InitEnemySkill();
    if (mEnemySkillAb) mEnemySkillAb->StartFight();
}

void EnemyUnit::InitEnemySkill() {
    // shared_from_this needs a shared_ptr that already owns this enemy, so this can't run on a
    // bare object or from the constructor.
    if (mResRoot && mResRoot->mSkill) mResRoot->mSkill->CreateESA(shared_from_this());
}

void EnemyUnit::AddESA(ESA_Base* _esa) {
    // Stored before Init, so code reached from there already finds the skill on the enemy; null
    // just clears the field.
    mEnemySkillAb = _esa;
    if (_esa) _esa->Init(shared_from_this());
}

engine::Vector3 EnemyUnit::FacingAngles(Vector2I _pos, bool _is66) {
    const FacingTable& table = _is66 ? k66Facing : k55Facing;
    // Row picks the pitch and column the yaw: cell (1, 4) of the 5×5 board gives (11, -15, 0).
    return {Lookup(table.pitchByRow, _pos.y, table.size),
            Lookup(table.yawByColumn, _pos.x, table.size), 0.0f};
}

void EnemyUnit::SetRotate(bool _is66) {
    if (!mResRoot || !mResRoot->mRenderObj) return;
    ToolGraph::SetLocalRotation(mResRoot->mRenderObj->transform(), FacingAngles(mPos, _is66));
}

void EnemyUnit::EnemyDead() {
    if (mResRoot) mResRoot->PlayDead();
    Ex_GameObject::to(mHpBar, false);
    if (mEnemySkillAb) mEnemySkillAb->UnitDead();
    // The count is not lowered here but in EnemyRevive, so it stays above 0 during the wait and
    // isTrueDead stays false.
    if (_reviveCount <= 0) return;
    // A fight routine, so that breaking the board off stops the revive.
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight || !fight->mProcessMgr) {
        engine::Debug::LogError("EnemyUnit " + mPos.ToString() +
                                ": no fight loop runs its revive; it stays dead");
        return;
    }
    fight->mProcessMgr->StartFightCoroutine(Revive_Execute(weak_from_this()));
}

void EnemyUnit::EnemyRevive() {
    --_reviveCount;
    // Must come before UpdateAll, which reads mHp for the heart display.
    mHp = mMaxHp;
    Ex_GameObject::to(mHpBar, true);
    if (mEnemySkillAb) mEnemySkillAb->UnitRervive();
    UpdateAll();
    if (mResRoot) mResRoot->PlaySound_ComeOut();
}

float EnemyUnit::ComeOutLength() const {
    const AnimatorControl* control = mResRoot ? mResRoot->AnimatorCtrl() : nullptr;
    const auto clip = control ? control->GetAniClip(GameTool_CreateFactory::GetRoleAnimationName(
                                    eEnemyAnimationName::comeout))
                              : nullptr;
    return clip ? clip->length() : 0.0f;
}

engine::Routine EnemyUnit::Revive_Execute(std::weak_ptr<EnemyUnit> _enemy) {
    // The enemy is locked only between waits, so that a reset frees it meanwhile.
    float comeOut = 0.0f;
    if (const auto enemy = _enemy.lock()) comeOut = enemy->ComeOutLength();
    // A clip of 1 s waits 1.5 s here and 1 s below, 2.5 s in all; a clip of 3 s skips this wait
    // and takes 3 s.
    if (kReviveTime - comeOut > 0.0f) co_await engine::WaitForSeconds{kReviveTime - comeOut};
    if (const auto enemy = _enemy.lock(); enemy && enemy->mResRoot) {
        LREnemy& view = *enemy->mResRoot;
        view.EmyDeadBodyTC();
        Ex_GameObject::to(view.mRenderObj, true);
        view.PlayAnimation(eEnemyAnimationName::comeout, 0);
    } else {
        co_return;
    }
    if (comeOut > 0.0f) co_await engine::WaitForSeconds{comeOut};
    // Locked and tested again, because the enemy, its model or its board may have gone during the
    // clip.
    const auto enemy = _enemy.lock();
    if (!enemy || !enemy->mResRoot || !enemy->mZone) co_return;
    enemy->mZone->EmyRevive(enemy);
}

// Removes just the scene objects; the unit itself lasts as long as a shared_ptr holds it.
void EnemyUnit::Destory() {
    if (mResRoot) Ex_GameObject::safeDestory(mResRoot->gameObject());
    Ex_GameObject::safeDestory(mHpBar);
}
