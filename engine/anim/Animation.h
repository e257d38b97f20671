#pragma once
// Plays clips by name on its object's tree, one at a time, without states or blending: the
// player for clips that open a popup or end an enemy's life.
//
//   animation->Play("open");
//   if (!animation->isPlaying()) ...
//
// The clips are the component's own list, each known by its name: in a template the "clips"
// field (clip assets by path, ClipAsset.h) and "clip", the default clip (listed too when it is
// not among "clips"); from code AddClip. Play() without a name plays the default clip, and
// with "playAutomatically" (on by default) the default clip starts whenever the component is
// enabled.
//
// A MonoBehaviour, so it follows the frame loop: each Update pass (scaled time) the playing clip
// advances, fires the events its step passes (ClipTimeline.h: the first step after a Play
// includes the start time) and poses the tree. A clip that does not loop (Once, Clamp) poses
// its end in the step that reaches it and stops there: the pose stays (an object the clip hides
// stays hidden) and isPlaying() turns false. Loop and PingPong clips play until Stop.
// Update(deltaTime) advances by hand.
//
// Play always starts the clip from its beginning, replacing whatever played; Stop, and
// disabling the component, end the playing clip and leave the tree as it is. An unknown name
// is one error line and changes nothing.
//
// Events go by function name to the components of the object that registered for that name
// with AddEventListener (ComponentListeners.h); an event nobody listens to is one error line.
// Listeners may Play, Stop or destroy objects: the rest of that step is dropped.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/ClipAsset.h"
#include "engine/anim/ComponentListeners.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animation final : public MonoBehaviour {
public:
    using EventCallback = std::function<void(const AnimationEvent&)>;

    // Adds the clip under its name, replacing a clip of that name; the first clip added to a
    // list without a default becomes the default. An error line for null.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // The clip of that name, or null (no error: asking is how to find out).
    const AnimationClip* GetClip(std::string_view clipName) const;
    // The default clip, or null.
    const AnimationClip* clip() const { return defaultClip_.get(); }

    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool automatic) { playAutomatically_ = automatic; }

    // False, with an error line, when there is no such clip (or no default clip).
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view clipName) const;
    // Seconds into the playing clip since its start, unwrapped; 0 when nothing plays.
    float time() const { return playing_ ? time_ : 0.0f; }

    // Advances the playing clip by deltaTime seconds, fires what the step passes, poses.
    void Update(float deltaTime);

    void AddEventListener(Component* listener, std::string functionName, EventCallback callback);
    // Removes everything `listener` registered.
    void RemoveListeners(const Component* listener) { listeners_.Remove(listener); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Animation, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Animation>& fields);

private:
    std::string Who() const;
    void Begin(std::shared_ptr<AnimationClip> clip);

    // The template's form, read into the list when the component wakes.
    Ref<ClipAsset> defaultClipAsset_;
    std::vector<Ref<ClipAsset>> clipAssets_;
    bool playAutomatically_ = true;

    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> defaultClip_;
    std::shared_ptr<AnimationClip> playing_;
    float time_ = 0.0f;
    bool fresh_ = true;        // the next step includes its start time
    unsigned generation_ = 0;  // counts plays and stops, so a step can tell it was replaced
    ComponentListeners<EventCallback> listeners_;
};

}  // namespace engine
