#pragma once
// Plays the states of a controller on its object's tree: each frame it advances every layer by
// the engine's scaled frame time times `speed`, fires the clip events the step passes, reports
// the end of clips that do not loop, and poses the tree.
//
// It is a MonoBehaviour, so it follows the frame loop's rules: it advances in the Update pass
// (from the frame after it was added), not while disabled or inactive; Update(deltaTime) advances
// it by hand, and Update(0) applies the current pose at once. Enabling it (and setting a
// controller) puts every layer back into its default state from the start.
//
// In a template the controller is a file named by path (the "controller" field, an asset
// reference to a ControllerAsset); the animator binds to that asset's controller when it wakes,
// unless code set a controller of its own first.
//
// Playing, as in the engine this stands in for:
//   Play(state, layer, normalizedTime)  jumps to the state at that normalised time. The default
//       time (negative infinity) means "from the start, unless that state is already playing",
//       so a Play of the playing state without a time changes nothing. Layer -1 finds the first
//       layer that has the state. The new state shows in the state info at once; its pose and
//       the events at its start time come with the next update (Update(0) to have them now).
//   CrossFade(state, normalizedTransitionDuration, layer, normalizedTimeOffset)  blends from the
//       playing state to the new one over that fraction of the playing state's clip length,
//       starting the new state at the offset (the default means its start). During the blend
//       both states advance and fire their events; every property moves from the old state's
//       value towards the new one's by the blend's progress; GetCurrentAnimatorStateInfo reports
//       the old state and GetNextAnimatorStateInfo the new one. When the blend is over the new
//       state is the current one. A cross-fade during a cross-fade first completes the running
//       one; a duration of 0, or a layer with nothing playing, switches at once.
//
// Events go by function name to the components of the animator's object that registered for
// that name with AddEventListener, in the object's component order (a component's own
// registrations in the order it made them), whether those components are enabled or not. An
// event nobody listens to is reported with an error line. A clip that does not loop fires each
// event once per play (Play again to fire them again); a looping clip once per pass
// (ClipTimeline.h). The end of a clip that does not loop reaches the clip-end listeners once per
// play, after the events of the same step; Loop and PingPong clips never end.
//
// Listeners may Play, CrossFade, change the controller or destroy objects: the animator stops
// firing what belonged to the state that was replaced.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ComponentListeners.h"
#include "engine/anim/ControllerAsset.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

struct ClipStep;

class Animator final : public MonoBehaviour {
public:
    using EventCallback = std::function<void(const AnimationEvent&)>;
    using ClipEndCallback = std::function<void(const AnimationClip&, const AnimatorStateInfo&)>;

    static constexpr float kFromStartUnlessPlaying = -std::numeric_limits<float>::infinity();

    // The CRC-32 of the UTF-8 text as a signed number: state names and "Layer.State" paths.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float speed() const { return speed_; }
    // Negative or non-finite speeds are refused with an error line.
    void SetSpeed(float speed);

    int layerCount() const { return static_cast<int>(layers_.size()); }

    // An error line and no change for a state no layer (or not the given layer) has.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = kFromStartUnlessPlaying);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kFromStartUnlessPlaying);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kFromStartUnlessPlaying);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kFromStartUnlessPlaying);

    // Advances by deltaTime * speed seconds, fires what the step passes, poses the tree.
    void Update(float deltaTime);

    // A default state info and an error line for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a cross-fade goes to; a default state info when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // A short name or full path hash.
    bool HasState(int layer, int stateHash) const;

    // `listener` must be a component of the animator's object (an error line otherwise).
    void AddEventListener(Component* listener, std::string functionName, EventCallback callback);
    void AddClipEndListener(Component* listener, ClipEndCallback callback);
    // Removes everything `listener` registered.
    void RemoveListeners(const Component* listener);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Animator, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Animator>& fields);

private:
    struct Playback {
        int state = -1;     // index in the layer's states, -1 for none
        float time = 0.0f;  // seconds of the clip since the state started, unwrapped
        bool fresh = true;  // the next step includes its start time
    };
    struct LayerPlayback {
        Playback current;
        Playback next;  // the cross-fade target when inTransition
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        unsigned generation = 0;  // counts the plays, so a step can tell it was replaced
    };
    enum class StepResult { Continue, Replaced, Stopped };
    struct StateRef {
        int layer = -1;
        int state = -1;
    };

    StateRef FindState(int stateHash, int layer, std::string_view shownName) const;
    void StartState(StateRef target, float normalizedTime);
    void ResetLayers();
    bool IsValidLayer(int layer) const;
    const AnimatorState& StateAt(int layer, int state) const;
    AnimatorStateInfo StateInfo(int layer, const Playback& playback) const;

    StepResult AdvanceLayer(int layer, float step);
    StepResult AdvancePlayback(int layer, bool next, float step);
    // The events a step of `playback` crossed and its clip's end, with their listeners.
    StepResult FireStep(int layer, const AnimatorState& state, const Playback& playback,
                        ClipStep covered, bool ends);
    void DispatchEvent(const AnimationEvent& event, const AnimationClip& clip);
    void DispatchClipEnd(const AnimationClip& clip, const AnimatorStateInfo& info);
    void ApplyPose();

    Ref<ControllerAsset> controllerAsset_;
    std::shared_ptr<AnimatorController> controller_;
    unsigned controllerGeneration_ = 0;
    float speed_ = 1.0f;
    std::vector<LayerPlayback> layers_;
    ComponentListeners<EventCallback> eventListeners_;      // by function name
    ComponentListeners<ClipEndCallback> clipEndListeners_;  // all under ""
};

}  // namespace engine
