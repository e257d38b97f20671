#pragma once
// The states an animator can play, in layers, and the clips they play. A controller is a shared
// asset like its clips: animators hold it by shared pointer and never change it.
//
// Each layer has states; a state names a clip and a speed. Later layers override what earlier
// ones animate. Each layer starts in its default state (its first, unless named otherwise)
// whenever the animator is enabled.
//
// The JSON form, used by templates:
//   {"name": "Weapon",
//    "clips": [<clip>, ...],                           (AnimationClip.h)
//    "layers": [{"name": "Base Layer", "defaultState": "idle",
//                "states": [{"name": "idle", "clip": "idle", "speed": 1}, ...]}]}
// Without "layers" there is one layer, "Base Layer", with one state per clip named after it, in
// clip order. A state's "clip" defaults to its name and "speed" (0 or more) to 1.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    int shortNameHash = 0;
    int fullPathHash = 0;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
};

class AnimatorController {
public:
    static constexpr const char* kBaseLayerName = "Base Layer";

    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Every clip, in the controller's order.
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }

    // Adds the clip to the clip list and, as a state of the same name, to the base layer (made
    // when there is none yet).
    void AddClip(std::shared_ptr<AnimationClip> clip);
    // Returns the new layer's index.
    int AddLayer(std::string name);
    // False, with an error line and no state, for a bad layer, a clip the controller does not
    // list, a name the layer already has or a negative speed.
    bool AddState(int layer, std::string name, std::string_view clipName, float speed = 1.0f);
    // False, with an error line, when the layer has no such state.
    bool SetDefaultState(int layer, std::string_view stateName);

    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    nlohmann::ordered_json ToJson() const;
    // Null and one error line naming the fault for anything that is not a controller.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& json);

private:
    bool IsValidLayer(int layer) const;

    std::string name_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
