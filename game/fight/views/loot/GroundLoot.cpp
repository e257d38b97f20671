/*
 * Moves a single coin with tweens: a hop when it drops, then a flight that ends in Arrive. The
 * keeper reads misMove to tell resting coins from flying ones, and the counter step travels with
 * the coin until arrival.
 */
#include "game/fight/views/loot/GroundLoot.h"

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/motion/TweenMotion_BezierMoves.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "framework/utils/tween/EaseType.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"

CF_REFLECT(GroundLoot);

using engine::Vector3;

void GroundLoot::ComeOut(Vector3 _toPos, float _time) {
    EnableTrilRoot(false);
    if (engine::Application::isHeadless()) return;
    TweenMotion_SimpleBezierMove::Create(gameObject(), transform()->position(), _toPos, kFirstRate,
                                         kSecondRate, kArcWidth, kArcWidth, Vector3::up, _time,
                                         EaseType::linear, {});
}

void GroundLoot::GotoDispear(Vector3 _toPos, float _time, std::shared_ptr<CutNumberTrigger> _cut) {
    // Set before the flight starts, so the keeper neither sends this coin twice nor clears it in
    // mid-air.
    misMove = true;
    EnableTrilRoot(true);
    mCutNumber = std::move(_cut);
    // The weak reference lets the callback find out that the coin was destroyed before the tween
    // ended.
    const engine::Ref<GroundLoot> self(this);
    auto arrive = [self] {
        if (self) self->Arrive();
    };
    // Created even when headless, because its end is what calls Arrive.
    TweenMotion_PostionVector3::Create(gameObject(), transform()->position(), _toPos, _time,
                                       EaseType::linear, arrive);
    if (mScaleRoot && !engine::Application::isHeadless()) {
        TweenMotion_Scale::Create(mScaleRoot.get(), 1.0f, kArrivalScale, _time, EaseType::linear,
                                  {});
    }
    Destroy(gameObject(), _time + kLinger);
}

void GroundLoot::EnableTrilRoot(bool _isEnable) {
    if (mTrilRoot) mTrilRoot->SetActive(_isEnable);
}

void GroundLoot::Arrive() {
    if (mCutNumber) mCutNumber->Trigger();
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->muiFight) fight->muiFight->PlayCoinHitEft();
    // Only the sprite is hidden; the root stays until the delayed destroy, 1.5 s after the call
    // for a 1 s flight.
    if (mSpr) mSpr->gameObject()->SetActive(false);
    if (mTrilRoot) ToolEffectPlay::StopEffectAndDestory(mTrilRoot, kLinger);
}
