#pragma once
// A call that a clip makes at a time of its own: the animator that plays the clip hands it, by
// function name, to the components of its object that listen for that name (Animator.h).
//
// Arguments travel with the event as in the engine this stands in for: one float, one int, one
// string and one object reference, each with its default when the clip does not set it.

#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;

    // Filled in when an animator fires the event: the state whose clip carries it.
    AnimatorStateInfo animatorStateInfo;
    bool isFiredByAnimator = false;
};

}  // namespace engine
