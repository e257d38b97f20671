#pragma once
// What an animator reports about the state a layer plays (Animator::GetCurrentAnimatorStateInfo).
//
// normalizedTime counts whole passes in its integer part: 2.25 is a quarter into the third pass
// of a looping clip; a clip that does not loop keeps counting past 1 while it holds its last pose.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;  // Animator::StringToHash("idle")
    int fullPathHash = 0;   // Animator::StringToHash("Base Layer.idle")
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass of the state's clip
    float speed = 1.0f;
    bool loop = false;

    // True when `name` is the state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
