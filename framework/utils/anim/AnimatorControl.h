#pragma once
// Drives the animator on its own object for the models of the fight (weapon cells, enemies and
// their bodies): plays states by name, at once or with a short cross-fade, remembers the state
// it last asked for, lists the controller's clips and reports the end of every non-looping clip
// through one replaceable callback.
//
// The end of a clip is the clip's own "endCall" event when it has one the animator fires (at a
// time from 0 to its length): that event, as authored, reaches the callback whenever the
// animator fires it (once per play, or once per pass of a looping clip), and the clip's end is
// not reported besides. Any other clip ends through the animator's clip-end report, so the
// shared clip assets stay as they are: once per play of a clip that does not loop, again after
// each Play, never for Loop or PingPong clips; the callback then receives an event named
// "endCall" at the clip's length. Either event carries the state that ended; users compare
// aniStr() in it to learn which state finished.
//
// Placed on model templates with no stored fields: everything is bound by Init, which Start
// calls and users may call earlier, right after creating the model.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

using AnimationEndCall = std::function<void(const engine::AnimationEvent&)>;

class AnimatorControl : public engine::MonoBehaviour {
public:
    static constexpr const char* kEndCallName = "endCall";

    // Binds the animator of the same object and collects its controller's clips, once per
    // component: later calls change nothing, even after the controller changed. An object
    // without an animator gets an error line and stays unbound.
    void Init();

    // Plays the state on the layer (-1: the first layer that has it) from its start, and poses
    // the object at once.
    void Play(std::string_view _ani, int _layer);
    // Blends to the state over a fifth of the current state's length, from the new state's
    // start, and poses the object at once.
    void PlayCrossFade(std::string_view _ani, int _layer);
    // Exact, case-sensitive comparison with the state last asked for.
    bool isCurrentAnimation(std::string_view _name) const;
    // The first clip of that name, or null.
    std::shared_ptr<engine::AnimationClip> GetAniClip(std::string_view _name) const;

    void InitEndCall(AnimationEndCall _endCall) { mEndCall = std::move(_endCall); }
    void RemoveEndCall() { mEndCall = nullptr; }
    // Hands the event to the end callback, when one is set.
    void endCall(const engine::AnimationEvent& event);

    // The state last passed to Play or PlayCrossFade; none before the first.
    const std::optional<std::string>& aniStr() const { return mCurrentAniStr; }
    engine::Animator* animator() const { return mAnimator.get(); }
    const std::vector<std::shared_ptr<engine::AnimationClip>>& aniClips() const {
        return mAniClips;
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    // An error line naming the operation when Init has not bound an animator.
    engine::Animator* BoundAnimator(std::string_view operation) const;
    void ReportClipEnd(const engine::AnimationClip& clip, const engine::AnimatorStateInfo& info);
    static bool HasFiredEndCall(const engine::AnimationClip& clip);

    engine::Ref<engine::Animator> mAnimator;
    std::vector<std::shared_ptr<engine::AnimationClip>> mAniClips;
    AnimationEndCall mEndCall;
    std::optional<std::string> mCurrentAniStr;

    BOOST_DESCRIBE_CLASS(AnimatorControl, (engine::MonoBehaviour), (), (), ())
};
