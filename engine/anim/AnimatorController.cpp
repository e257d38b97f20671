/*
 * Holds the clips and layers of states that animators play, and converts them to and from JSON.
 * States refer to clips by name, so a clip has to be in the list before a state can use it, both
 * when code builds a controller and when FromJson reads one. Loading goes through the same
 * AddLayer, AddState and SetDefaultState calls as code does, so the checks on names and speeds
 * hold for both.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJsonRead.h"
#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"

namespace engine {

// Makes the clip playable at once through a state of the same name in layer 0, creating that layer
// if there is none. The clip is stored first because AddState looks it up by name.
void AnimatorController::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        Debug::LogError("AnimatorController " + name_ + ": cannot add a missing clip");
        return;
    }
    clips_.push_back(clip);
    if (layers_.empty()) AddLayer(kBaseLayerName);
    AddState(0, clip->name(), clip->name());
}

int AnimatorController::AddLayer(std::string name) {
    // The default state starts as index 0, so the first state added becomes the default unless
    // SetDefaultState picks another.
    layers_.push_back({std::move(name), {}, 0});
    return static_cast<int>(layers_.size()) - 1;
}

bool AnimatorController::IsValidLayer(int layer) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Debug::LogError("AnimatorController " + name_ + ": no layer " + std::to_string(layer));
    return false;
}

// Collects a fault before changing anything, so a refused state leaves the layer as it was. If
// several checks fail, only the last fault found is logged. The unique names enforced here let
// Animator go from a hash to a name and find the same state again.
bool AnimatorController::AddState(int layer, std::string name, std::string_view clipName,
                                  float speed) {
    if (!IsValidLayer(layer)) return false;
    auto& target = layers_[static_cast<std::size_t>(layer)];
    std::shared_ptr<AnimationClip> clip = FindClip(clipName);
    std::string fault;
    if (!clip) fault = "no clip named \"" + std::string(clipName) + "\"";
    for (const auto& state : target.states) {
        if (state.name == name) fault = "layer " + target.name + " already has a state " + name;
    }
    // Written as a negation so that NaN is refused as well.
    if (!(speed >= 0.0f)) fault = "a state's speed must be 0 or more";
    if (!fault.empty()) {
        Debug::LogError("AnimatorController " + name_ + ": " + fault);
        return false;
    }
    // Both hashes must be taken before name is moved into the new state. A state "Wave" in layer
    // "Upper" can be found as "Wave" or as "Upper.Wave".
    const int shortHash = Animator::StringToHash(name);
    const int fullHash = Animator::StringToHash(target.name + "." + name);
    target.states.push_back({std::move(name), std::move(clip), speed, shortHash, fullHash});
    return true;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view stateName) {
    if (!IsValidLayer(layer)) return false;
    auto& target = layers_[static_cast<std::size_t>(layer)];
    for (std::size_t i = 0; i < target.states.size(); ++i) {
        if (target.states[i].name == stateName) {
            // Stored as an index, which stays right because AddState only appends. Animators read
            // it when their layers reset, so a state already playing is not affected.
            target.defaultState = static_cast<int>(i);
            return true;
        }
    }
    Debug::LogError("AnimatorController " + name_ + ": layer " + target.name + " has no state " +
                    std::string(stateName));
    return false;
}

// Returns the first clip with the name, or null if there is none. The caller shares ownership of
// the clip.
std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->name() == name) return clip;
    }
    return nullptr;
}

nlohmann::ordered_json AnimatorController::ToJson() const {
    nlohmann::ordered_json json;
    json["name"] = name_;
    json["clips"] = nlohmann::ordered_json::array();
    for (const auto& clip : clips_) json["clips"].push_back(clip->ToJson());
    json["layers"] = nlohmann::ordered_json::array();
    for (const auto& layer : layers_) {
        nlohmann::ordered_json states = nlohmann::ordered_json::array();
        for (const auto& state : layer.states) {
            states.push_back(
                {{"name", state.name}, {"clip", state.clip->name()}, {"speed", state.speed}});
        }
        nlohmann::ordered_json entry;
        entry["name"] = layer.name;
        // An empty layer has no state at its default index, so the member is left out.
        if (!layer.states.empty()) {
            entry["defaultState"] = layer.states[static_cast<std::size_t>(layer.defaultState)].name;
        }
        entry["states"] = std::move(states);
        json["layers"].push_back(std::move(entry));
    }
    return json;
}

namespace {

using Json = nlohmann::ordered_json;

// Adds the layer described by `json`; false after an error line.
bool ReadLayer(const Json& json, AnimatorController& controller, const std::string& owner) {
    if (!AnimJsonRead::IsObject(json, owner)) return false;
    const auto name = AnimJsonRead::String(json, "name", owner);
    // A null pointer stands for failure here, whether the name or the array was at fault.
    const Json* states = name ? AnimJsonRead::OptionalArray(json, "states", owner) : nullptr;
    if (!states) return false;
    const int layer = controller.AddLayer(*name);
    for (std::size_t i = 0; i < states->size(); ++i) {
        const Json& state = (*states)[i];
        const std::string stateOwner = owner + " state " + std::to_string(i);
        if (!AnimJsonRead::IsObject(state, stateOwner)) return false;
        const auto stateName = AnimJsonRead::String(state, "name", stateOwner);
        // The state's own name is the fallback, so a state "Run" without a "clip" member plays the
        // clip "Run".
        const auto clip =
            stateName ? AnimJsonRead::String(state, "clip", stateOwner, *stateName) : std::nullopt;
        const auto speed =
            clip ? AnimJsonRead::Number(state, "speed", stateOwner, 1.0f) : std::nullopt;
        if (!speed) return false;
        if (!controller.AddState(layer, *stateName, *clip, *speed)) return false;
    }
    // Read after the states because SetDefaultState searches those already added. An empty name
    // keeps the first state as the default.
    const auto defaultState = AnimJsonRead::String(json, "defaultState", owner, std::string());
    if (!defaultState) return false;
    return defaultState->empty() || controller.SetDefaultState(layer, *defaultState);
}

}  // namespace

// Returns null after the first error; the half-built controller is dropped with its local pointer,
// so callers get a complete controller or none.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(
    const nlohmann::ordered_json& json) {
    if (!AnimJsonRead::IsObject(json, "AnimatorController")) return nullptr;
    const auto name = AnimJsonRead::String(json, "name", "AnimatorController");
    if (!name) return nullptr;
    const std::string owner = "AnimatorController " + *name;
    const Json* clips = AnimJsonRead::OptionalArray(json, "clips", owner);
    if (!clips) return nullptr;
    auto controller = std::make_shared<AnimatorController>(*name);
    for (const auto& clipJson : *clips) {
        auto clip = AnimationClip::FromJson(clipJson);
        if (!clip) return nullptr;
        // States find clips by name and FindClip returns the first match, so a second clip of the
        // same name could never be reached.
        if (controller->FindClip(clip->name())) {
            Debug::LogError(owner + ": two clips are named \"" + clip->name() + "\"");
            return nullptr;
        }
        // Bypasses AddClip, which would also create a base layer and a state for each clip, ahead
        // of the layers read below.
        controller->clips_.push_back(std::make_shared<AnimationClip>(std::move(*clip)));
    }
    // Without a "layers" member the result is what AddClip would build: one base layer with a
    // state per clip, the first being the default. An empty "layers" array is different and gives
    // a controller with no layers.
    if (json.find("layers") == json.end()) {
        controller->AddLayer(kBaseLayerName);
        for (const auto& clip : controller->clips_)
            controller->AddState(0, clip->name(), clip->name());
        return controller;
    }
    const Json* layers = AnimJsonRead::OptionalArray(json, "layers", owner);
    if (!layers) return nullptr;
    for (std::size_t i = 0; i < layers->size(); ++i) {
        if (!ReadLayer((*layers)[i], *controller, owner + " layer " + std::to_string(i))) {
            return nullptr;
        }
    }
    return controller;
}

}  // namespace engine
