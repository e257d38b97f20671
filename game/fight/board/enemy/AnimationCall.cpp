/*
 * Forwards the animator's clip events to a replaceable callback. Awake subscribes once and each
 * event reads mAevent afresh, so a receiver may be set or changed after Awake.
 */
#include "game/fight/board/enemy/AnimationCall.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AnimationCall);

void AnimationCall::EventAnimation(const std::string& _name) {
    // A copy, so that the receiver may replace itself.
    if (const AnimationEventDele call = mAevent) call(_name);
}

void AnimationCall::Awake() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->AddEventListener(this, kFunctionName, [this](const engine::AnimationEvent& event) {
        EventAnimation(event.stringParameter);
    });
}
