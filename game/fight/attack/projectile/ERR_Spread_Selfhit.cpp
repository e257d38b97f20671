/*
 * Plays one projectile in place over its target and strikes once at the end. Initialize hands the
 * Roll coroutine to StartFlight; Roll makes the projectile, lets a tween move its animated child,
 * and polls a shared flag frame by frame until the tween reports its end. Each exit from Roll
 * marks the rule over, through finalEnd before a projectile exists and through Finish afterwards.
 */
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/fight/attack/projectile/ProjectileLooks.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"

using engine::Vector3;

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kAfterRollWait = 0.15f;
constexpr int kTiltMin = -60;
constexpr int kTiltMaxExclusive = 60;

}  // namespace

void ERR_Spread_Selfhit::Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
    EmitterRuleBase::Initialize(run);
    StartFlight(Roll(run));
}

// The unused parameter keeps the run, and with it this rule, alive in the coroutine's frame while
// it is suspended.
engine::Routine ERR_Spread_Selfhit::Roll(std::shared_ptr<AssailantEmitterRun> /*held*/) {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    const engine::Ref<LR_EmitterCell> emt(HasObject(target) ? GenEmitterObj() : nullptr);
    if (!emt) {
        finalEnd();
        co_return;
    }
    PlaySound_Out(*emt);
    engine::Transform* body = emt->transform();
    body->SetPosition(target->mResRoot->GetHitPos());
    const auto tilt = static_cast<float>(ProjectileLooks::RangeInt(kTiltMin, kTiltMaxExclusive));
    body->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, tilt));

    const engine::Ref<engine::Transform> child = emt->mAniRoot;
    if (!child) {
        Finish(emt);
        co_return;
    }
    // The flag is shared because the tween's callback may still fire after Roll has returned
    // early.
    auto rolled = std::make_shared<bool>(false);
    const std::vector<Vector3> path{{0.0f, 0.0f, 0.0f},
                                    {-0.1f, 0.75f, 0.0f},
                                    {0.0f, 1.0f, 0.0f},
                                    {0.1f, 0.75f, 0.0f},
                                    {0.0f, 0.0f, 0.0f}};
    TweenMotion_LocalVector3::Create(child->gameObject(), path, mRollTimeOne, EaseType::linear,
                                     [rolled] { *rolled = true; });
    Vector3 last = child->localPosition();
    while (!*rolled) {
        co_await engine::NextFrame{};
        // Either object can vanish during the wait, so both are tested again before they are used.
        if (!child || !emt) {
            Finish(emt);
            co_return;
        }
        const Vector3 now = child->localPosition();
        const Vector3 step{now.x - last.x, now.y - last.y, 0.0f};
        // A frame without movement has no direction, so the previous rotation stays. On the first
        // leg, from (0, 0) to (-0.1, 0.75), the turn is about 7.6 degrees from up.
        if (step.magnitude() > 0.0f) {
            emt->SetQuaternion(engine::Quaternion::FromToRotation(Vector3::up, step.normalized()));
        }
        last = now;
    }
    // Tested only now, since the target may have died during the roll.
    if (target->isAlive()) MakeHit(target, emt.get(), misIgnoreAppend);
    ToolEffectPlay::StopEffectAndDestory(engine::Ref<engine::GameObject>(emt->gameObject()),
                                         kFadeTime);
    co_await engine::WaitForSeconds{kAfterRollWait};
    Finish(emt);
}
