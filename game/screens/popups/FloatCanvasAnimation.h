#pragma once
// The popups' open and close animation, on the object a popup names as its mAnimationRoot: the
// panel grows from mScaleFrom to full size while it fades in (a CanvasGroup on the same object
// carries the fade), and the reverse on close; when either ends it calls the popup's
// AnimationEnd. It runs on real time, so the fight's time scale never slows a popup down.
//
//   open   mOpenSeconds (usually 0.15), scale mScaleFrom → 1, alpha 0 → 1, eased out
//   close  mCloseSeconds (usually 0.12), scale 1 → mScaleFrom, alpha 1 → 0, eased in
// A new Play replaces the one under way. A close asked of an object that is not active in the
// scene (nothing can play) ends at once.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class AFloatCanvas;

class FloatCanvasAnimation : public engine::MonoBehaviour {
public:
    float mOpenSeconds = 0.15f;
    float mCloseSeconds = 0.12f;
    float mScaleFrom = 0.9f;

    void PlayOpen(AFloatCanvas* owner);
    void PlayClose(AFloatCanvas* owner);
    bool playing() const { return mPlaying; }

protected:
    void Update() override;

private:
    void Play(AFloatCanvas* owner, bool open);
    // Progress 0 … 1 of the pass under way, applied to the scale and the fade.
    void Apply(float progress) const;

    engine::Ref<AFloatCanvas> mOwner;
    bool mOpening = true;
    bool mPlaying = false;
    float mElapsed = 0.0f;

    BOOST_DESCRIBE_CLASS(FloatCanvasAnimation, (engine::MonoBehaviour),
                         (mOpenSeconds, mCloseSeconds, mScaleFrom), (), ())
};
