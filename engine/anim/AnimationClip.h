#pragma once
// A clip: curves that move properties of an object tree over time, and events at times of its
// own. Clips are shared assets: every animator whose controller lists a clip plays the same
// object, so an event added to it reaches them all.
//
// A curve binds one property of one object: `path` names the object relative to the animated
// root ("" is the root itself, "body/arm" a grandchild, as Transform::Find reads it) and
// `property` one of
//   localPosition.x|y|z   localEulerAngles.x|y|z   localScale.x|y|z   (the object's Transform)
//   active                (the object's own active flag: shown above 0.5, hidden at or below;
//                         step curves make it flip exactly at a key)
//   color.r|g|b|a         (the first component on the object with an animated colour, as
//                         registered in AnimatedValues.h: an image, a sprite renderer; a fade
//                         animates color.a alone)
//   anchoredPosition.x|y  (the object's rect transform, registered the same way)
// A binding whose object is missing is skipped without a word, so a clip can serve several
// similar trees.
//
// The JSON form, used in controller files and templates:
//   {"name": "attack", "length": 0.5, "wrapMode": "Once",
//    "curves": [{"path": "", "property": "localPosition.y", "curve": {"keys": [...]}}],
//    "events": [{"time": 0.25, "functionName": "OnHit", "floatParameter": 0,
//                "intParameter": 0, "stringParameter": "atk"}]}
// "name" is required; "length" defaults to the time of the last key of any curve, "wrapMode" to
// "Once"; an event needs "time" and "functionName", its arguments default as AnimationEvent's.
// Object arguments are not part of the file form: the asset loader that knows paths sets them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/WrapMode.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    AnchoredPositionX,
    AnchoredPositionY,
    Active,
};
inline constexpr std::size_t kAnimatedPropertyCount = 16;

struct AnimatedProperties {
    static std::string_view Name(AnimatedProperty property);
    static std::optional<AnimatedProperty> Parse(std::string_view name);
};

struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Seconds of one pass.
    float length() const { return length_; }
    // Negative or non-finite lengths are refused with an error line.
    void SetLength(float seconds);

    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) {
        wrapMode_ = mode;
        kept_.Forget();
    }
    bool isLooping() const { return WrapModes::Loops(wrapMode_); }

    // Replaces the curve of that binding, or adds it after the others.
    void SetCurve(std::string_view path, AnimatedProperty property, AnimationCurve curve);
    const std::vector<CurveBinding>& curves() const { return curves_; }

    // Kept sorted by time; an event joins after those with the same time.
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

    // Poses the tree under `root` as the clip shows it at `time` seconds (wrapped as the clip's
    // wrap mode says). With a weight below 1 each property moves only that far from the value it
    // has now towards the clip's, which is how a cross-fade blends two clips. Headless
    // (Application::isHeadless(): nothing will be drawn) the colour curves are passed over: only
    // the picture reads a colour, while transforms and the active flag are read by code (an
    // enemy's root moves, a flight aims at its "hitpos"). A sample allocates nothing. The curves'
    // values at the last time sampled are kept, so the many objects that play one clip in step
    // (a page of enemies idling) evaluate its curves once a frame between them.
    void SampleAnimation(GameObject* root, float time, float weight = 1.0f) const;

    nlohmann::ordered_json ToJson() const;
    // nullopt and one error line naming the fault for anything that is not a clip.
    static std::optional<AnimationClip> FromJson(const nlohmann::ordered_json& json);

private:
    // The curves of one object: per AnimatedProperty the index of its curve in curves_ (a
    // binding names one property of one object once), valid where the property's bit is set.
    struct ObjectCurves {
        std::string path;
        std::array<std::uint32_t, kAnimatedPropertyCount> curveOf{};
        std::uint32_t properties = 0;  // one bit per AnimatedProperty that has a curve here
    };

    // The curves' values at one playing time, per curve of curves_. Curves are pure, so a kept
    // value is exactly what evaluating again would give; whatever changes a curve, the length or
    // the wrap mode forgets them.
    struct KeptValues {
        std::uint32_t timeBits = 0;  // the playing time's bits: -0 and 0 are kept apart
        std::uint32_t wanted = 0;    // the property bits evaluated; 0 while nothing is kept
        std::vector<float> values;

        void Forget() { wanted = 0; }
    };
    const std::vector<float>& ValuesAt(float time, std::uint32_t wanted) const;

    std::string name_;
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<CurveBinding> curves_;
    std::vector<ObjectCurves> objects_;  // one per path, in the order of the paths' first curves
    std::vector<AnimationEvent> events_;
    mutable KeptValues kept_;  // filled by const samples: shared clips are posed on one thread
};

}  // namespace engine
