/*
 * Wraps the animator of the same object. Init must bind it before Play or PlayCrossFade can work;
 * both record the requested name and apply the new state at once. Clip ends arrive by two routes,
 * an authored event or the animator's clip-end report, and both meet in endCall, with
 * ReportClipEnd dropping the report when the event already covers it.
 */
#include "framework/utils/anim/AnimatorControl.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AnimatorControl);

namespace {

// The share of the current state's length a cross-fade takes.
constexpr float kCrossFadeLength = 0.2f;

}  // namespace

void AnimatorControl::Init() {
    // Keeps a second call, such as Start after an early Init, from registering the listeners
    // twice.
    if (mAnimator) return;
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Debug::LogError("AnimatorControl.Init: no Animator on " + name());
        return;
    }
    mAnimator = animator;
    mAniClips.clear();
    if (const auto& controller = animator->runtimeAnimatorController()) {
        mAniClips = controller->animationClips();
    }
    // Both listeners are registered under this, the key OnDestroy uses to remove them.
    animator->AddClipEndListener(
        this, [this](const engine::AnimationClip& clip, const engine::AnimatorStateInfo& info) {
            ReportClipEnd(clip, info);
        });
    animator->AddEventListener(this, kEndCallName,
                               [this](const engine::AnimationEvent& event) { endCall(event); });
}

void AnimatorControl::Play(std::string_view _ani, int _layer) {
    // Checked before the name is recorded, so a call on an unbound component leaves aniStr as it
    // was.
    engine::Animator* animator = BoundAnimator("Play");
    if (!animator) return;
    mCurrentAniStr = std::string(_ani);
    animator->Play(_ani, _layer, 0.0f);
    // A zero step applies the new state now, without letting time pass.
    animator->Update(0.0f);
}

void AnimatorControl::PlayCrossFade(std::string_view _ani, int _layer) {
    engine::Animator* animator = BoundAnimator("PlayCrossFade");
    if (!animator) return;
    mCurrentAniStr = std::string(_ani);
    // Leaving a 2 second state, the blend takes 0.2 * 2 = 0.4 seconds.
    animator->CrossFade(_ani, kCrossFadeLength, _layer, 0.0f);
    animator->Update(0.0f);
}

bool AnimatorControl::isCurrentAnimation(std::string_view _name) const {
    // The optional is tested first, so before any play request even an empty name does not match.
    return mCurrentAniStr && *mCurrentAniStr == _name;
}

std::shared_ptr<engine::AnimationClip> AnimatorControl::GetAniClip(std::string_view _name) const {
    for (const auto& clip : mAniClips) {
        if (clip && clip->name() == _name) return clip;
    }
    return nullptr;
}

void AnimatorControl::endCall(const engine::AnimationEvent& event) {
    // A copy, so that the callback may replace or remove itself.
    if (const AnimationEndCall call = mEndCall) call(event);
}

void AnimatorControl::OnDestroy() {
    // The listeners capture this, so they must not stay with an animator that outlives the
    // component.
    if (mAnimator) mAnimator->RemoveListeners(this);
}

engine::Animator* AnimatorControl::BoundAnimator(std::string_view operation) const {
    if (!mAnimator) {
        engine::Debug::LogError("AnimatorControl." + std::string(operation) + " on " + name() +
                                ": no animator bound (call Init first)");
    }
    return mAnimator.get();
}

bool AnimatorControl::HasFiredEndCall(const engine::AnimationClip& clip) {
    // The animator never fires an event before the clip's start or past its length.
    const auto& events = clip.events();
    // Both bounds count: in a clip of 1.5 seconds an event at 1.5 qualifies, one at 2 does not and
    // leaves the end to ReportClipEnd.
    return std::any_of(events.begin(), events.end(), [&](const engine::AnimationEvent& event) {
        return event.functionName == kEndCallName && event.time >= 0.0f &&
               event.time <= clip.length();
    });
}

void AnimatorControl::ReportClipEnd(const engine::AnimationClip& clip,
                                    const engine::AnimatorStateInfo& info) {
    // Without this test the callback would hear the same end twice.
    if (HasFiredEndCall(clip)) return;
    engine::AnimationEvent event;
    event.time = clip.length();
    event.functionName = kEndCallName;
    event.animatorStateInfo = info;
    event.isFiredByAnimator = true;
    endCall(event);
}
