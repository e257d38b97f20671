/*
 * Runs a controller's states layer by layer: a play request resolves a name or hash to a layer and
 * state index, and each update moves the playback times, fires what they passed and then samples
 * the clips onto the object's tree. Playback lives in layers_, which is rebuilt from the
 * controller on every reset, so a layer added to the controller later takes part only after the
 * next reset. Listeners run in the middle of a step and may replace that data, so generation
 * counters are compared after each dispatch to decide whether the step may go on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Builds the byte-wise lookup table at compile time: entry i is the result of pushing the byte i
// through eight single-bit steps. For i = 128, seven plain shifts bring the set bit down to 1, and
// the eighth step shifts it out and leaves 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

// Each byte replaces eight bit steps with one table lookup. The register starts with all bits set
// and is inverted at the end, as CRC-32 requires, so an empty name hashes to 0 and "123456789" to
// 0xCBF43926, which is -873187034 as an int. AnimatorController stores hashes made here, so both
// sides must keep using this one function.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Accepts null, which leaves the animator without layers. The controller is stored before the
// reset because ResetLayers reads it, and the raised generation makes a step that is firing events
// stop instead of touching the new layers.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    ++controllerGeneration_;
    ResetLayers();
}

// A refused value leaves the old speed in place. Speed 0 is allowed and holds every state and
// cross-fade where it is, since each step then has length 0.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        Debug::LogError("Animator on " + name() + ": a speed must be a finite number, 0 or more");
        return;
    }
    speed_ = speed;
}

void Animator::ResetLayers() {
    std::vector<LayerPlayback> fresh;
    if (controller_) {
        for (const auto& layer : controller_->layers()) {
            LayerPlayback playback;
            // A layer without states keeps state -1, which the stepping and posing code skips; its
            // default index of 0 would point at nothing.
            if (!layer.states.empty()) playback.current.state = layer.defaultState;
            fresh.push_back(playback);
        }
    }
    // Keep counting plays, so that a step running during the reset sees it was replaced.
    for (std::size_t i = 0; i < fresh.size() && i < layers_.size(); ++i) {
        fresh[i].generation = layers_[i].generation + 1;
    }
    layers_ = std::move(fresh);
}

void Animator::Awake() {
    // A controller set by code before waking wins over the asset's.
    if (!controller_ && controllerAsset_)
        SetRuntimeAnimatorController(controllerAsset_->controller());
}

void Animator::OnEnable() {
    ResetLayers();
}

void Animator::Update() {
    Update(Time::deltaTime());
}

// Logs the error itself, so callers only have to return. It checks against layers_, which is empty
// without a controller, so a true result also means that controller_ can be dereferenced.
bool Animator::IsValidLayer(int layer) const {
    if (layer >= 0 && layer < layerCount()) return true;
    Debug::LogError("Animator on " + name() + ": no layer " + std::to_string(layer));
    return false;
}

// Does no checks: the layer and state must be valid indexes, and state -1 has to be ruled out by
// the caller. The reference belongs to the controller and must not be used after a listener has
// run.
const AnimatorState& Animator::StateAt(int layer, int state) const {
    return controller_->layers()[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(state)];
}

// Returns a StateRef with layer -1 after logging an error, which is what callers test for. The
// first match in layer order, then state order, wins. shownName serves only the error text, so the
// hash overloads can pass "#" and the number.
Animator::StateRef Animator::FindState(int stateHash, int layer, std::string_view shownName) const {
    if (!controller_) {
        Debug::LogError("Animator on " + name() + ": cannot play " + std::string(shownName) +
                        " without a controller");
        return {};
    }
    if (layer >= layerCount() || layer < -1) {
        // Called only for its error line; the layer is already known to be bad.
        IsValidLayer(layer);
        return {};
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : layer;
    for (int at = first; at <= last; ++at) {
        const auto& states = controller_->layers()[static_cast<std::size_t>(at)].states;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].shortNameHash == stateHash || states[i].fullPathHash == stateHash) {
                return {at, static_cast<int>(i)};
            }
        }
    }
    Debug::LogError(
        "Animator on " + name() + ": no state " + std::string(shownName) +
        (layer < 0 ? std::string(" in any layer") : " in layer " + std::to_string(layer)));
    return {};
}

void Animator::StartState(StateRef target, float normalizedTime) {
    LayerPlayback& layer = layers_[static_cast<std::size_t>(target.layer)];
    const float length = StateAt(target.layer, target.state).clip->length();
    // Normalised time becomes seconds here: 0.5 in a clip of 2 seconds starts at 1 second. The
    // playback is marked fresh so that the next step includes events lying exactly on the start
    // time.
    layer.current = {target.state, normalizedTime * length, true};
    layer.next = {};
    layer.inTransition = false;
    // Tells a step that is firing events on this layer that its state was replaced, even when the
    // same state was started again.
    ++layer.generation;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const StateRef target = FindState(StringToHash(stateName), layer, stateName);
    if (target.layer < 0) return;
    const LayerPlayback& playing = layers_[static_cast<std::size_t>(target.layer)];
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        // During a cross-fade the target counts as the playing state, so asking for it again does
        // not cut the blend short, while asking for the state being left does restart that one.
        const int running = playing.inTransition ? playing.next.state : playing.current.state;
        if (running == target.state) return;
        normalizedTime = 0.0f;
    }
    StartState(target, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const StateRef target = FindState(stateNameHash, layer, "#" + std::to_string(stateNameHash));
    if (target.layer < 0) return;
    // Goes on by name with the layer already resolved, so the search cannot move to another layer.
    // AddState keeps names unique within a layer.
    Play(StateAt(target.layer, target.state).name, target.layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const StateRef target = FindState(StringToHash(stateName), layer, stateName);
    if (target.layer < 0) return;
    // Negative infinity has to become 0 before it is multiplied by a clip length. Unlike Play, a
    // cross-fade to the state already playing is not skipped.
    if (std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0.0f)
        normalizedTimeOffset = 0.0f;
    LayerPlayback& playing = layers_[static_cast<std::size_t>(target.layer)];
    if (playing.inTransition) {
        // Finishes the running blend at once, so the new one starts from its target and takes its
        // duration from that target's clip.
        playing.current = playing.next;
        playing.inTransition = false;
    }
    // The duration is a fraction of the clip being left: 0.25 of a 2 second clip gives 0.5
    // seconds. With nothing playing there is nothing to blend from, so it is 0.
    const float duration = playing.current.state < 0
                               ? 0.0f
                               : normalizedTransitionDuration *
                                     StateAt(target.layer, playing.current.state).clip->length();
    // Catches zero, negative and NaN durations alike. ApplyPose divides by the stored duration, so
    // only one above 0 may get past this point.
    if (!(duration > 0.0f)) {
        StartState(target, normalizedTimeOffset);
        return;
    }
    const float length = StateAt(target.layer, target.state).clip->length();
    playing.next = {target.state, normalizedTimeOffset * length, true};
    playing.inTransition = true;
    playing.transitionElapsed = 0.0f;
    playing.transitionDuration = duration;
    ++playing.generation;
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const StateRef target = FindState(stateNameHash, layer, "#" + std::to_string(stateNameHash));
    if (target.layer < 0) return;
    CrossFade(StateAt(target.layer, target.state).name, normalizedTransitionDuration, target.layer,
              normalizedTimeOffset);
}

AnimatorStateInfo Animator::StateInfo(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorState& state = StateAt(layer, playback.state);
    const float length = state.clip->length();
    info.shortNameHash = state.shortNameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = length;
    info.speed = state.speed;
    info.loop = state.clip->isLooping();
    // Playback time is not wrapped, so the result grows past 1: 3 seconds into a 2 second clip
    // gives 1.5. A clip of length 0 reports 1 instead of dividing by zero.
    info.normalizedTime = length > 0.0f ? playback.time / length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!IsValidLayer(layer)) return {};
    return StateInfo(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsValidLayer(layer)) return {};
    const LayerPlayback& playing = layers_[static_cast<std::size_t>(layer)];
    return playing.inTransition ? StateInfo(layer, playing.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return IsValidLayer(layer) && layers_[static_cast<std::size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateHash) const {
    // Must come before the use of controller_, which may be null. Unlike Play, -1 is not a search
    // through all layers here but an error.
    if (!IsValidLayer(layer)) return false;
    for (const auto& state : controller_->layers()[static_cast<std::size_t>(layer)].states) {
        if (state.shortNameHash == stateHash || state.fullPathHash == stateHash) return true;
    }
    return false;
}

void Animator::AddEventListener(Component* listener, std::string functionName,
                                EventCallback callback) {
    eventListeners_.Add(*this, listener, std::move(functionName), std::move(callback),
                        "Animator on " + name(), "an event listener");
}

void Animator::AddClipEndListener(Component* listener, ClipEndCallback callback) {
    // Clip-end listeners have no function name, so they all share the empty key that
    // DispatchClipEnd calls with.
    clipEndListeners_.Add(*this, listener, {}, std::move(callback), "Animator on " + name(),
                          "a clip-end listener");
}

void Animator::RemoveListeners(const Component* listener) {
    eventListeners_.Remove(listener);
    clipEndListeners_.Remove(listener);
}

void Animator::DispatchEvent(const AnimationEvent& event, const AnimationClip& clip) {
    // Only events report a missing receiver; a clip end that nobody listens to passes silently.
    if (!eventListeners_.Call(*this, event.functionName, event)) {
        Debug::LogError("Animator on " + name() + ": AnimationEvent \"" + event.functionName +
                        "\" of clip \"" + clip.name() + "\" has no receiver");
    }
}

void Animator::DispatchClipEnd(const AnimationClip& clip, const AnimatorStateInfo& info) {
    clipEndListeners_.Call(*this, {}, clip, info);
}

// Moves one playback by the step times its state's own speed. The new time is stored before
// anything fires, so a Play made by a listener is not overwritten afterwards, and listeners that
// query the state see the time after the step.
Animator::StepResult Animator::AdvancePlayback(int layer, bool next, float step) {
    LayerPlayback& playing = layers_[static_cast<std::size_t>(layer)];
    Playback& playback = next ? playing.next : playing.current;
    if (playback.state < 0) return StepResult::Continue;
    const AnimatorState& state = StateAt(layer, playback.state);
    const AnimationClip& stepped = *state.clip;
    const ClipStep covered{playback.time, playback.time + step * state.speed, playback.fresh};
    playback.time = covered.to;
    playback.fresh = false;
    const bool ends = ClipTimeline::ReachesEnd(stepped.length(), stepped.wrapMode(), covered);
    // Most clips have no events, and most steps of those end nothing: they need no list of
    // crossings, nor any of what keeps listeners safe.
    if (!ends && stepped.events().empty()) return StepResult::Continue;
    return FireStep(layer, state, playback, covered, ends);
}

Animator::StepResult Animator::FireStep(int layer, const AnimatorState& state,
                                        const Playback& playback, ClipStep covered, bool ends) {
    const AnimationClip& stepped = *state.clip;
    const std::vector<std::size_t> crossed =
        stepped.events().empty() ? std::vector<std::size_t>{}
                                 : ClipTimeline::Crossings(stepped.events(), stepped.length(),
                                                           stepped.wrapMode(), covered);
    if (crossed.empty() && !ends) return StepResult::Continue;

    const Ref<Animator> self(this);
    const unsigned controllerGeneration = controllerGeneration_;
    const unsigned generation = layers_[static_cast<std::size_t>(layer)].generation;
    // The order of the tests matters. The animator may be gone, so self is tested before any
    // member is read, and a new controller may have fewer layers, so its generation is compared
    // before layers_ is indexed.
    auto stillPlaying = [&] {
        if (!self || controllerGeneration_ != controllerGeneration) return StepResult::Stopped;
        if (layers_[static_cast<std::size_t>(layer)].generation != generation) {
            return StepResult::Replaced;
        }
        return StepResult::Continue;
    };
    // Held for the whole step: a listener may drop the controller that owns the clip.
    const std::shared_ptr<AnimationClip> clip = state.clip;
    // Taken before the first dispatch because state and playback may dangle once a listener has
    // run. All events of the step therefore report the same info, with the time at the step's end.
    const AnimatorStateInfo info = StateInfo(layer, playback);
    // A copy, so listeners may add events to the shared clip while these fire.
    const std::vector<AnimationEvent> events =
        crossed.empty() ? std::vector<AnimationEvent>{} : clip->events();

    for (const std::size_t index : crossed) {
        AnimationEvent fired = events[index];
        fired.animatorStateInfo = info;
        fired.isFiredByAnimator = true;
        DispatchEvent(fired, *clip);
        // Checked after every event, so the remaining events and the clip end of a replaced state
        // are dropped.
        if (const StepResult result = stillPlaying(); result != StepResult::Continue) return result;
    }
    if (ends) {
        DispatchClipEnd(*clip, info);
        return stillPlaying();
    }
    return StepResult::Continue;
}

// Steps the current state, then the cross-fade target. layers_ is indexed afresh after each of
// them, as listeners may have rebuilt it. A Replaced result skips the rest of this layer's step,
// so a newly started state first advances in the next update.
Animator::StepResult Animator::AdvanceLayer(int layer, float step) {
    StepResult result = AdvancePlayback(layer, false, step);
    if (result != StepResult::Continue) return result;
    if (!layers_[static_cast<std::size_t>(layer)].inTransition) return result;
    result = AdvancePlayback(layer, true, step);
    if (result != StepResult::Continue) return result;
    LayerPlayback& playing = layers_[static_cast<std::size_t>(layer)];
    // The blend runs on the animator's speed but not on the speeds of the two states. With a
    // duration of 0.5 and steps of 0.2, it ends on the third step, at 0.6.
    playing.transitionElapsed += step;
    if (playing.transitionElapsed >= playing.transitionDuration) {
        playing.current = playing.next;
        playing.next = {};
        playing.inTransition = false;
    }
    return StepResult::Continue;
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const float step = deltaTime * speed_;
    for (int layer = 0; layer < layerCount(); ++layer) {
        // Stopped means the animator is gone or has another controller, so nothing more is touched
        // and no pose is applied. Replaced affects one layer only: the others still advance, and
        // the pose shows the new state at its start.
        if (AdvanceLayer(layer, step) == StepResult::Stopped) return;
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    GameObject* root = gameObject();
    // Layers are sampled in index order, so a later layer is applied over the earlier ones.
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerPlayback& playing = layers_[static_cast<std::size_t>(layer)];
        if (playing.current.state >= 0) {
            StateAt(layer, playing.current.state).clip->SampleAnimation(root, playing.current.time);
        }
        if (playing.inTransition) {
            // The target is sampled after the current state and weighted by the blend's progress:
            // 0.2 of 0.5 seconds elapsed gives 0.4. Swapping the two samples would let the old
            // state overwrite the blend.
            const float weight =
                Mathf::Clamp01(playing.transitionElapsed / playing.transitionDuration);
            StateAt(layer, playing.next.state)
                .clip->SampleAnimation(root, playing.next.time, weight);
        }
    }
}

void Animator::DescribeMoreFields(FieldListBuilder<Animator>& fields) {
    // The quoted names are the ones templates use, so they must stay as they are even if the
    // members are renamed.
    fields.Add<&Animator::controllerAsset_>("controller");
    fields.Add<&Animator::speed_>("speed");
}

}  // namespace engine

CF_REFLECT(engine::Animator);
