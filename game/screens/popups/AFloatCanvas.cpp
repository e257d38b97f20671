/*
 * Runs a popup from Show to its hide callback. With an animation root, Show and Hide only start a
 * phase, and AnimationEnd finishes it when the animation reports back; without one, both finish at
 * once. Either way a hide ends in CheckToDestory, which removes or deactivates the object and then
 * reports to the caller.
 */
#include "game/screens/popups/AFloatCanvas.h"

#include "engine/reflect/Reflect.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/popups/FloatCanvasAnimation.h"
#include "game/screens/views/UICanvasCamera.h"

CF_REFLECT(AFloatCanvas);

void AFloatCanvas::Awake() {
    UICanvasCamera::Bind(gameObject(), UICanvasCamera::Tagged());
    mCanvasState = 0;
}

void AFloatCanvas::Show(Action onHide) {
    _onHide = std::move(onHide);
    PlayShowSound();
    gameObject()->SetActive(true);
    // Set before the animation starts, because AnimationEnd tells an opening from a closing by
    // this value alone.
    mCanvasState = mAnimationRoot ? 1 : 2;
    SetCamera();
    if (mAnimationRoot) PlayAnimation(true);
}

void AFloatCanvas::Hide() {
    if (!mAnimationRoot) {
        mCanvasState = 4;
        CheckToDestory();
        return;
    }
    mCanvasState = 3;
    PlayAnimation(false);
}

void AFloatCanvas::SetCamera() {
    const MHGlobalData* data = MHGlobalData::instance();
    // Without global data a null camera is passed on to Bind.
    UICanvasCamera::Bind(gameObject(), data ? data->mUICamera.get() : nullptr);
}

void AFloatCanvas::AnimationEnd() {
    if (mCanvasState == 3) {
        mCanvasState = 4;
        CheckToDestory();
    } else if (mCanvasState == 1) {
        mCanvasState = 2;
    }
}

void AFloatCanvas::CheckToDestory() {
    if (misHideToDestory) {
        Destroy(gameObject());
    } else if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
    // Moved out first: the callback may show this popup again with a new one.
    Action onHide = std::move(_onHide);
    _onHide = nullptr;
    if (onHide) onHide();
}

void AFloatCanvas::PlayAnimation(bool open) {
    auto* animation = mAnimationRoot->gameObject()->GetComponent<FloatCanvasAnimation>();
    if (!animation) return;
    if (open) {
        animation->PlayOpen(this);
    } else {
        animation->PlayClose(this);
    }
}
