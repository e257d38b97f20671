#pragma once
// Plays one clip of an Animation component at a time and tells its owner what the clip does:
// every "EventAnimation" event of the clip, and its end, go to mEventCallBack as (type, clip
// name), the end as type "e".
//
// PlayAnimation(name) is ignored while a clip plays, and when the component is missing or has
// no such clip. Otherwise the clip plays and its end is reported once, by whichever comes first:
// its length in scaled seconds has passed, or a frame finds the component no longer playing it.

#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

// (type, clip name): a clip event's string, or "e" at the clip's end.
using AnimationEventCallDele =
    std::function<void(const std::string& _type, const std::string& _animationName)>;

class AnimationEventCall : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animation> mAnimation;
    AnimationEventCallDele mEventCallBack;

    void PlayAnimation(const std::string& _name);
    // Called by the clip's animation events.
    void EventAnimation(const std::string& _str);
    void EventAnimationEnd();

    bool isPlaying() const { return mIsPlaying; }

    static constexpr const char* kEndType = "e";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Joins the clip events of mAnimation (once per component; set in a template or later).
    void Listen();
    engine::Routine EndCheck();

    engine::Ref<engine::Animation> mListening;
    bool mIsPlaying = false;
    std::string mAnimationName;
    float mTime = 0.0f;
    engine::Coroutine mEndCheck;

    BOOST_DESCRIBE_CLASS(AnimationEventCall, (engine::MonoBehaviour), (mAnimation), (), ())
};
