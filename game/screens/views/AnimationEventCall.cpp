/*
 * Runs one clip at a time with two watchers for its end: EndCheck waits out the clip's length, and
 * Update notices a clip that stopped sooner. Both finish through EventAnimationEnd, which clears
 * mIsPlaying, so the other finds nothing left to report.
 */
#include "game/screens/views/AnimationEventCall.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/reflect/Reflect.h"

CF_REFLECT(AnimationEventCall);

void AnimationEventCall::Awake() {
    Listen();
}

void AnimationEventCall::Listen() {
    // mListening is the component already joined, so repeated calls add no second listener; a
    // replaced component is left first.
    if (!mAnimation || mListening == mAnimation) return;
    if (mListening) mListening->RemoveListeners(this);
    mAnimation->AddEventListener(this, "EventAnimation", [this](const engine::AnimationEvent& e) {
        EventAnimation(e.stringParameter);
    });
    mListening = mAnimation;
}

void AnimationEventCall::OnDestroy() {
    if (mListening) mListening->RemoveListeners(this);
}

void AnimationEventCall::PlayAnimation(const std::string& _name) {
    if (mIsPlaying || !mAnimation) return;
    const engine::AnimationClip* clip = mAnimation->GetClip(_name);
    if (!clip) return;
    Listen();
    mAnimationName = _name;
    mAnimation->Play(_name);
    mIsPlaying = true;
    mTime = clip->length();
    mEndCheck = StartCoroutine(EndCheck());
}

engine::Routine AnimationEventCall::EndCheck() {
    co_await engine::WaitForSeconds{mTime};
    if (mIsPlaying) EventAnimationEnd();
}

void AnimationEventCall::Update() {
    if (!mIsPlaying || !mAnimation || mAnimation->IsPlaying(mAnimationName)) return;
    // EndCheck tests only mIsPlaying, so a wait left over from a 2-second clip stopped at 0.5
    // would cut short the next clip.
    if (mEndCheck) StopCoroutine(mEndCheck);
    EventAnimationEnd();
}

void AnimationEventCall::EventAnimationEnd() {
    // Cleared before the callback, so that the owner can start the next clip from inside it.
    mIsPlaying = false;
    if (mEventCallBack) mEventCallBack(kEndType, mAnimationName);
}

void AnimationEventCall::EventAnimation(const std::string& _str) {
    if (mEventCallBack) mEventCallBack(_str, mAnimationName);
}
