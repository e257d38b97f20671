/*
 * Drives a popup's scale and fade from one progress value. Play sets up a pass, Update advances it
 * each frame, and Apply turns the progress into scale and alpha. The owner hears of the end
 * through AnimationEnd.
 */
#include "game/screens/popups/FloatCanvasAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/popups/AFloatCanvas.h"

CF_REFLECT(FloatCanvasAnimation);

void FloatCanvasAnimation::PlayOpen(AFloatCanvas* owner) {
    Play(owner, true);
}

void FloatCanvasAnimation::PlayClose(AFloatCanvas* owner) {
    Play(owner, false);
}

void FloatCanvasAnimation::Play(AFloatCanvas* owner, bool open) {
    mOwner = owner;
    mOpening = open;
    mElapsed = 0.0f;
    mPlaying = true;
    // Puts the panel in the pass's starting state now, without waiting for the next Update.
    Apply(0.0f);
    // Update does not run on an inactive object, so without this the close would never report its
    // end.
    if (!open && !gameObject()->activeInHierarchy()) {
        mPlaying = false;
        if (owner) owner->AnimationEnd();
    }
}

void FloatCanvasAnimation::Update() {
    if (!mPlaying) return;
    mElapsed += engine::Time::unscaledDeltaTime();
    const float length = mOpening ? mOpenSeconds : mCloseSeconds;
    // A length of zero or less counts as finished and is never divided by.
    const float progress = length > 0.0f ? std::min(1.0f, mElapsed / length) : 1.0f;
    Apply(progress);
    if (progress < 1.0f) return;
    // Cleared before the call, so a new pass started from AnimationEnd is not switched off here.
    mPlaying = false;
    if (AFloatCanvas* owner = mOwner.get()) owner->AnimationEnd();
}

void FloatCanvasAnimation::Apply(float progress) const {
    // Eased out on open, in on close: the panel moves fast near the open state either way.
    const float shown =
        mOpening ? 1.0f - (1.0f - progress) * (1.0f - progress) : 1.0f - progress * progress;
    // Halfway through an opening, shown is 1 - 0.5 * 0.5 = 0.75, so from 0.9 the scale is 0.975.
    const float scale = mScaleFrom + (1.0f - mScaleFrom) * shown;
    transform()->SetLocalScale({scale, scale, 1.0f});
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(shown);
}
