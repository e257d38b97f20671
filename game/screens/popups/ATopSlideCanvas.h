#pragma once
// The two sliding banners of the message queue (FCanvas_TopInfo, FCanvas_TopShow_level): a panel
// that slides down from its rest position by its own height, stays, slides back and then closes
// the banner for good (destroyed, so the next message gets a new one).
//
// When created the banner records the panel's rest position (_moveOrgPos, its anchored position
// with z 0); it binds its camera only at Show. A Set starts the slide anew (StartSlide): the
// running slide and any tween on the panel stop, then
//   in    0.4 s, easeOutQuad, from the rest position to (0, rest y − panel height)
//   held  2.5 s after the slide in has ended
//   out   0.25 s, easeInQuad, back to the rest position; then misHideToDestory and Hide.
// All of it on the game's scaled time. A slide ends on the first frame whose time reaches its
// length (at 1/64 s frames the slide in ends on its 26th frame).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/AFloatCanvas.h"

class ATopSlideCanvas : public AFloatCanvas {
public:
    std::vector<engine::Ref<engine::GameObject>> mStars;
    engine::Ref<engine::Text> mContext;
    engine::Ref<engine::RectTransform> mMoveRoot;
    engine::Coroutine mcor;
    engine::Vector3 _moveOrgPos;

    static constexpr float kInSeconds = 0.4f;
    static constexpr float kHeldSeconds = 2.5f;
    static constexpr float kOutSeconds = 0.25f;

protected:
    void Awake() override;
    void StartSlide();

private:
    engine::Routine Slide();

    bool mSlidIn = false;

    BOOST_DESCRIBE_CLASS(ATopSlideCanvas, (AFloatCanvas), (mStars, mContext, mMoveRoot), (), ())
};
