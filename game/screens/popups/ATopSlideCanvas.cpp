/*
 * Slides a panel down into view, holds it there, slides it back and then hides the popup for good.
 * The resting position read in Awake is the base of every slide, so a restart midway doesn't shift
 * it.
 */
#include "game/screens/popups/ATopSlideCanvas.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "framework/utils/motion/TweenMotion_TweenBase.h"

CF_REFLECT(ATopSlideCanvas);

void ATopSlideCanvas::Awake() {
    if (!mMoveRoot) return;
    const engine::Vector2 rest = mMoveRoot->anchoredPosition();
    _moveOrgPos = {rest.x, rest.y, 0.0f};
}

void ATopSlideCanvas::StartSlide() {
    // Routine and tween run separately, so both are stopped before a new slide; a leftover tween
    // would keep moving the same panel.
    if (mcor) StopCoroutine(mcor);
    if (mMoveRoot) TweenMotion_TweenBase::DestoryTween(mMoveRoot->gameObject());
    mcor = StartCoroutine(Slide());
}

engine::Routine ATopSlideCanvas::Slide() {
    if (!mMoveRoot) co_return;
    engine::GameObject* panel = mMoveRoot->gameObject();
    const engine::Vector3 rest = _moveOrgPos;
    // A rest y of 0 and a height of 200 give a shown y of -200.
    const engine::Vector3 shown{0.0f, rest.y - mMoveRoot->rect().height, 0.0f};
    mSlidIn = false;
    engine::Ref<ATopSlideCanvas> self = this;
    TweenMotion_UIRectPos::Create(panel, {rest, shown}, kInSeconds, EaseType::easeOutQuad, [self] {
        if (self) self->mSlidIn = true;
    });
    // Also ends the wait when the popup is gone, since mSlidIn could then no longer be set.
    const auto slidIn = [self] { return !self || self->mSlidIn; };
    co_await engine::WaitUntil(slidIn);
    co_await engine::WaitForSeconds{kHeldSeconds};
    TweenMotion_UIRectPos::Create(panel, {shown, rest}, kOutSeconds, EaseType::easeInQuad, [self] {
        if (!self) return;
        self->misHideToDestory = true;
        self->Hide();
    });
}
