/*
 * Turns a clip's curves into poses on an object tree, keeps its events in time order and converts
 * clips to and from JSON. SampleAnimation asks ValuesAt for one value per curve, then walks the
 * objects and hands ApplyPose the values that belong to each. SetCurve maintains the index that
 * makes this work: every curve sits in a flat list, and each object path records which entry
 * drives which property. The evaluated values are shared by successive samples, so an edit to a
 * curve, the length or the wrap mode has to forget them first. FromJson builds a clip through the
 * same SetCurve and SetEvents calls as code does, and reads the length last.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/anim/AnimJsonRead.h"
#include "engine/anim/AnimatedValues.h"
#include "engine/anim/ClipTimeline.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Name indexes this table by the enumerator's value, so the rows must stay in the enumeration's
// order. Parse searches it by text, and the same strings are what ToJson writes, so changing one
// changes the file form.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, kAnimatedPropertyCount>
    kPropertyNames{{
        {AnimatedProperty::LocalPositionX, "localPosition.x"},
        {AnimatedProperty::LocalPositionY, "localPosition.y"},
        {AnimatedProperty::LocalPositionZ, "localPosition.z"},
        {AnimatedProperty::LocalEulerAnglesX, "localEulerAngles.x"},
        {AnimatedProperty::LocalEulerAnglesY, "localEulerAngles.y"},
        {AnimatedProperty::LocalEulerAnglesZ, "localEulerAngles.z"},
        {AnimatedProperty::LocalScaleX, "localScale.x"},
        {AnimatedProperty::LocalScaleY, "localScale.y"},
        {AnimatedProperty::LocalScaleZ, "localScale.z"},
        {AnimatedProperty::ColorR, "color.r"},
        {AnimatedProperty::ColorG, "color.g"},
        {AnimatedProperty::ColorB, "color.b"},
        {AnimatedProperty::ColorA, "color.a"},
        {AnimatedProperty::AnchoredPositionX, "anchoredPosition.x"},
        {AnimatedProperty::AnchoredPositionY, "anchoredPosition.y"},
        {AnimatedProperty::Active, "active"},
    }};
// A forgotten row would leave the last entry value-initialised, with LocalPositionX as its
// property, and fail here.
static_assert(kPropertyNames.back().first == AnimatedProperty::Active,
              "one name per property, in the enumeration's order");

// The properties that registered components hold, each group's parts in Vector4 order.
struct ComponentGroup {
    // The parts of a group must be consecutive enumerators, because ApplyPose addresses them as an
    // offset from `first`.
    AnimatedGroup group;
    AnimatedProperty first;
    // At most 4, the size of the buffer that ApplyPose blends in.
    int count;
};
// A new component property needs its group here and its bits in kComponentBits; without the bits,
// ApplyPose would not look at this table for an object that animates nothing else.
constexpr std::array<ComponentGroup, 2> kComponentGroups{{
    {AnimatedGroup::Color, AnimatedProperty::ColorR, 4},
    {AnimatedGroup::AnchoredPosition, AnimatedProperty::AnchoredPositionX, 2},
}};

// One bit per enumerator in 32 bits, so the enumeration can grow to 32 properties before the masks
// need a wider type.
constexpr std::uint32_t Bit(AnimatedProperty property) {
    return 1u << static_cast<unsigned>(property);
}

// The bits of `count` properties from `first` on.
constexpr std::uint32_t Bits(AnimatedProperty first, int count) {
    // For ColorR (9) and count 4 this is binary 1111 shifted left by 9, or 0x1E00; for
    // AnchoredPositionX (13) and count 2 it is 0x6000.
    return ((1u << static_cast<unsigned>(count)) - 1u) << static_cast<unsigned>(first);
}

// The curves left out of a headless sample.
constexpr std::uint32_t kColourBits = Bits(AnimatedProperty::ColorR, 4);
// Lets ApplyPose rule out both groups with one test, so an object with only transform curves never
// searches for components.
constexpr std::uint32_t kComponentBits = kColourBits | Bits(AnimatedProperty::AnchoredPositionX, 2);

// One object's curves at one time, read part by part as the pose is written, so that each vector
// is written once: writing euler angles one axis at a time would round-trip the rotation through
// a quaternion per axis. Only the properties whose bit is in `sampled` are read and moved.
struct ObjectSample {
    // Both references point into the clip, so a sample must not outlive the call it is built for.
    const std::vector<float>& values;  // per curve of the clip, at the sampled time
    // An entry means something only where the property's bit is set; the others are 0, which is
    // also a valid curve index, so the bit has to be tested first.
    const std::array<std::uint32_t, kAnimatedPropertyCount>& curveOf;
    std::uint32_t sampled;
    // 1 takes the clip's value, 0 leaves the present one; it is not clamped here.
    float weight;

    // The sampled ones of the `count` parts from `first` on, the first part in bit 0.
    std::uint32_t Parts(AnimatedProperty first, int count) const {
        // With only localPosition.y sampled, bit 1 is set, so Parts(LocalPositionX, 3) gives
        // binary 010: x and z have no curve and keep their values.
        return (sampled >> static_cast<unsigned>(first)) &
               ((1u << static_cast<unsigned>(count)) - 1u);
    }
    // Moves each of those parts of `current` towards the clip's value by `weight`, as
    // Mathf::LerpUnclamped does (written out here, where every sample passes, so that it inlines).
    void Blend(float* current, AnimatedProperty first, std::uint32_t parts) const {
        // Offset to the group's first property, so that curve[i] belongs to current[i].
        const std::uint32_t* curve = curveOf.data() + static_cast<std::size_t>(first);
        // Shifting the mask ends the loop after the highest sampled part: binary 010 skips index
        // 0, blends index 1 and stops.
        for (std::size_t i = 0; parts != 0; ++i, parts >>= 1) {
            // From 2 towards a curve value of 6 with weight 0.25 this gives 2 + (6 - 2) * 0.25 =
            // 3.
            if (parts & 1u) current[i] = current[i] + (values[curve[i]] - current[i]) * weight;
        }
    }
    // Parts without a curve come back as they were passed in, so the caller can write the whole
    // vector.
    Vector3 BlendVector(Vector3 current, AnimatedProperty first, std::uint32_t parts) const {
        float blended[3] = {current.x, current.y, current.z};
        Blend(blended, first, parts);
        return {blended[0], blended[1], blended[2]};
    }
};

// Poses one object. Each group is read, blended and written back only when at least one of its
// parts is sampled, so a clip leaves alone what it does not animate.
void ApplyPose(Transform& transform, const ObjectSample& sample) {
    if (const std::uint32_t parts = sample.Parts(AnimatedProperty::LocalPositionX, 3)) {
        transform.SetLocalPosition(
            sample.BlendVector(transform.localPosition(), AnimatedProperty::LocalPositionX, parts));
    }
    if (const std::uint32_t parts = sample.Parts(AnimatedProperty::LocalEulerAnglesX, 3)) {
        transform.SetLocalEulerAngles(sample.BlendVector(
            transform.localEulerAngles(), AnimatedProperty::LocalEulerAnglesX, parts));
    }
    if (const std::uint32_t parts = sample.Parts(AnimatedProperty::LocalScaleX, 3)) {
        transform.SetLocalScale(
            sample.BlendVector(transform.localScale(), AnimatedProperty::LocalScaleX, parts));
    }
    GameObject* object = transform.gameObject();
    if ((sample.sampled & kComponentBits) != 0) {
        for (const ComponentGroup& group : kComponentGroups) {
            const std::uint32_t parts = sample.Parts(group.first, group.count);
            if (parts == 0) continue;
            // An object without a component for this group is passed over and the rest of its pose
            // still applies.
            if (const auto target = AnimatedValues::Find(*object, group.group)) {
                // The present value is read in full because the write takes all four numbers: a
                // fade of color.a writes r, g and b back as read, and a two-part group carries z
                // and w through unchanged.
                const Vector4 value = target->value;
                float blended[4] = {value.x, value.y, value.z, value.w};
                sample.Blend(blended, group.first, parts);
                target->access->write(*target->component,
                                      {blended[0], blended[1], blended[2], blended[3]});
            }
        }
    }
    // Last, so that a clip that hides an object has posed it first.
    if (const std::uint32_t parts = sample.Parts(AnimatedProperty::Active, 1)) {
        // The flag is blended as a number and then cut at one half. With weight 0.5 a hidden
        // object whose curve says 1 reaches exactly 0.5 and stays hidden, and a shown one whose
        // curve says 0 also lands on 0.5 and is hidden.
        float shown = object->activeSelf() ? 1.0f : 0.0f;
        sample.Blend(&shown, AnimatedProperty::Active, parts);
        object->SetActive(shown > 0.5f);
    }
}

// The values of the curves whose property is wanted, into `values` (one per curve). Out of line,
// so that a sample whose values are kept returns without this one's frame.
[[gnu::noinline]] void EvaluateCurves(const std::vector<CurveBinding>& curves, float clipTime,
                                      std::uint32_t wanted, std::vector<float>& values) {
    // `values` must already have one slot per curve. Slots of unwanted curves keep whatever they
    // held, so callers may read only the properties they asked for.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (wanted & Bit(curves[i].property)) values[i] = curves[i].curve.Evaluate(clipTime);
    }
}

// Keys are sorted by time, so the last key of each curve is its latest. Starting from 0 means that
// a clip without keys, or with keys only at negative times, gets length 0 and not a negative one.
float LastKeyTime(const std::vector<CurveBinding>& curves) {
    float last = 0.0f;
    for (const auto& binding : curves) {
        if (binding.curve.length() > 0) last = std::max(last, binding.curve.keys().back().time);
    }
    return last;
}

}  // namespace

std::string_view AnimatedProperties::Name(AnimatedProperty property) {
    return kPropertyNames[static_cast<std::size_t>(property)].second;
}

// The match is exact, including case; nullopt leaves the error line to the caller, who knows which
// curve the name came from.
std::optional<AnimatedProperty> AnimatedProperties::Parse(std::string_view name) {
    for (const auto& [property, text] : kPropertyNames) {
        if (text == name) return property;
    }
    return std::nullopt;
}

void AnimationClip::SetLength(float seconds) {
    // Done before the check, so a refused length also drops the kept values; that costs one more
    // evaluation and changes no result.
    kept_.Forget();
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Debug::LogError("AnimationClip " + name_ +
                        ": a length must be a finite number of seconds, "
                        "0 or more");
        return;
    }
    length_ = seconds;
}

// Keeps curves_, objects_ and the size of kept_.values in step. Entries of curves_ are replaced or
// appended but never moved, which is what keeps the indices in objects_ valid.
void AnimationClip::SetCurve(std::string_view path, AnimatedProperty property,
                             AnimationCurve curve) {
    kept_.Forget();
    for (auto& binding : curves_) {
        if (binding.path == path && binding.property == property) {
            // The binding keeps its place, so the object's index and property bit already fit.
            binding.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::string(path), property, std::move(curve)});
    // Sized here so that EvaluateCurves can write by index and sampling need not allocate.
    kept_.values.resize(curves_.size());
    const auto added = static_cast<std::uint32_t>(curves_.size() - 1);
    auto object = std::find_if(objects_.begin(), objects_.end(),
                               [path](const ObjectCurves& known) { return known.path == path; });
    if (object == objects_.end()) {
        objects_.push_back({std::string(path), {}, 0});
        object = objects_.end() - 1;
    }
    // For a third curve, `added` is 2: the object's slot for this property then points to
    // curves_[2], and the bit below declares the slot valid.
    object->curveOf[static_cast<std::size_t>(property)] = added;
    object->properties |= Bit(property);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the place after equal times: a new event at 0.5 joining events at 0.2, 0.5
    // and 0.8 goes between the last two.
    const auto after =
        std::upper_bound(events_.begin(), events_.end(), event.time,
                         [](float time, const AnimationEvent& other) { return time < other.time; });
    events_.insert(after, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // Stable, so events with equal times keep the order they were given in, which matches adding
    // them one by one with AddEvent.
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

void AnimationClip::SampleAnimation(GameObject* root, float time, float weight) const {
    if (!root) {
        Debug::LogError("AnimationClip " + name_ + ": cannot sample onto a missing object");
        return;
    }
    // Neither mask is 0, the value that marks forgotten values, so ValuesAt cannot mistake an
    // empty store for a match.
    const std::uint32_t wanted = Application::isHeadless() ? ~kColourBits : ~0u;
    const std::vector<float>& values = ValuesAt(time, wanted);
    Transform* const rootTransform = root->transform();
    for (const ObjectCurves& object : objects_) {
        // Restricted to the evaluated bits, which guarantees that ApplyPose never reads a slot
        // EvaluateCurves skipped. An object with only colour curves is skipped headless before its
        // path is looked up.
        const std::uint32_t sampled = object.properties & wanted;
        if (sampled == 0) continue;
        Transform* target = object.path.empty() ? rootTransform : rootTransform->Find(object.path);
        if (target) ApplyPose(*target, {values, object.curveOf, sampled, weight});
    }
}

// Returns the clip's own store, so the reference shows other numbers after the next sample at a
// different time or mask.
const std::vector<float>& AnimationClip::ValuesAt(float time, std::uint32_t wanted) const {
    // Comparing bits lets a NaN time match itself, which a float comparison would not.
    const auto timeBits = std::bit_cast<std::uint32_t>(time);
    // The key is the time before wrapping, so a hit skips the wrapping as well; two times that
    // wrap to the same point are still evaluated separately.
    if (kept_.wanted != wanted || kept_.timeBits != timeBits) {
        EvaluateCurves(curves_, ClipTimeline::SampleTime(time, length_, wrapMode_), wanted,
                       kept_.values);
        kept_.timeBits = timeBits;
        kept_.wanted = wanted;
    }
    return kept_.values;
}

// objects_ is not written because SetCurve rebuilds it on reading. The length is written even when
// it equals the last key's time, so a clip reads back with the length it had.
nlohmann::ordered_json AnimationClip::ToJson() const {
    nlohmann::ordered_json json;
    json["name"] = name_;
    json["length"] = length_;
    json["wrapMode"] = std::string(WrapModes::Name(wrapMode_));
    json["curves"] = nlohmann::ordered_json::array();
    for (const auto& binding : curves_) {
        json["curves"].push_back(
            {{"path", binding.path},
             {"property", std::string(AnimatedProperties::Name(binding.property))},
             {"curve", binding.curve.ToJson()}});
    }
    json["events"] = nlohmann::ordered_json::array();
    for (const auto& event : events_) {
        json["events"].push_back({{"time", event.time},
                                  {"functionName", event.functionName},
                                  {"floatParameter", event.floatParameter},
                                  {"intParameter", event.intParameter},
                                  {"stringParameter", event.stringParameter}});
    }
    return json;
}

namespace {

using Json = nlohmann::ordered_json;

std::optional<CurveBinding> ReadBinding(const Json& json, const std::string& owner) {
    if (!AnimJsonRead::IsObject(json, owner)) return std::nullopt;
    const auto path = AnimJsonRead::String(json, "path", owner, std::string());
    // Each read runs only if the one before it succeeded, so the first fault ends the chain and
    // later fields add no further errors.
    const auto propertyName = path ? AnimJsonRead::String(json, "property", owner) : std::nullopt;
    if (!propertyName) return std::nullopt;
    const auto property = AnimatedProperties::Parse(*propertyName);
    if (!property) {
        Debug::LogError(owner + ": unknown property \"" + *propertyName + "\"");
        return std::nullopt;
    }
    const auto curveJson = json.find("curve");
    if (curveJson == json.end()) {
        Debug::LogError(owner + ": \"curve\" is missing");
        return std::nullopt;
    }
    auto curve = AnimationCurve::FromJson(*curveJson);
    if (!curve) return std::nullopt;
    return CurveBinding{*path, *property, std::move(*curve)};
}

// Reads the fields as a chain like ReadBinding: `text` has a value only when all the fields before
// it do, so that one check covers the dereferences below.
std::optional<AnimationEvent> ReadEvent(const Json& json, const std::string& owner) {
    if (!AnimJsonRead::IsObject(json, owner)) return std::nullopt;
    AnimationEvent event;
    const auto time = AnimJsonRead::Number(json, "time", owner);
    const auto function = time ? AnimJsonRead::String(json, "functionName", owner) : std::nullopt;
    const auto number =
        function ? AnimJsonRead::Number(json, "floatParameter", owner, 0.0f) : std::nullopt;
    const auto integer =
        number ? AnimJsonRead::Integer(json, "intParameter", owner, 0) : std::nullopt;
    const auto text = integer ? AnimJsonRead::String(json, "stringParameter", owner, std::string())
                              : std::nullopt;
    if (!text) return std::nullopt;
    event.time = *time;
    event.functionName = *function;
    event.floatParameter = *number;
    event.intParameter = *integer;
    event.stringParameter = *text;
    return event;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::ordered_json& json) {
    if (!AnimJsonRead::IsObject(json, "AnimationClip")) return std::nullopt;
    const auto name = AnimJsonRead::String(json, "name", "AnimationClip");
    if (!name) return std::nullopt;
    const std::string owner = "AnimationClip " + *name;
    const auto modeName = AnimJsonRead::String(json, "wrapMode", owner, std::string("Once"));
    if (!modeName) return std::nullopt;
    const auto mode = WrapModes::Parse(*modeName);
    if (!mode) {
        Debug::LogError(owner + ": unknown wrap mode \"" + *modeName +
                        "\" (Once, Loop, PingPong or Clamp)");
        return std::nullopt;
    }
    AnimationClip clip(*name);
    clip.wrapMode_ = *mode;
    const Json* curves = AnimJsonRead::OptionalArray(json, "curves", owner);
    // A null `curves` carries over to `events`, so a single test covers both arrays.
    const Json* events = curves ? AnimJsonRead::OptionalArray(json, "events", owner) : nullptr;
    if (!events) return std::nullopt;
    for (std::size_t i = 0; i < curves->size(); ++i) {
        auto binding = ReadBinding((*curves)[i], owner + " curve " + std::to_string(i));
        if (!binding) return std::nullopt;
        // Two entries with the same path and property are not an error: the later curve replaces
        // the earlier one.
        clip.SetCurve(binding->path, binding->property, std::move(binding->curve));
    }
    std::vector<AnimationEvent> read;
    for (std::size_t i = 0; i < events->size(); ++i) {
        auto event = ReadEvent((*events)[i], owner + " event " + std::to_string(i));
        if (!event) return std::nullopt;
        read.push_back(std::move(*event));
    }
    clip.SetEvents(std::move(read));
    // Must follow the curves, since their last key is the default length: curves ending at 0.3 and
    // 0.5 give 0.5.
    const auto length = AnimJsonRead::Number(json, "length", owner, LastKeyTime(clip.curves_));
    if (!length) return std::nullopt;
    if (*length < 0.0f) {
        Debug::LogError(owner + ": \"length\" must not be negative");
        return std::nullopt;
    }
    // Set directly because the value is already checked and this new clip has not been sampled, so
    // there is nothing to forget.
    clip.length_ = *length;
    return clip;
}

}  // namespace engine
