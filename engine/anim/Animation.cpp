/*
 * Plays one clip at a time on its game object. Play picks a listed clip and Begin rewinds it; each
 * Update then advances the time, fires the events the step crossed and poses the object last.
 * Listeners may call back into the player during that step, so Begin and Stop raise generation_,
 * by which Update sees that its step is out of date. Awake lists the clips of the assets, and
 * OnEnable can start the default one.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/anim/ClipTimeline.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::string Animation::Who() const {
    return "Animation on " + name();
}

// Names stay unique: a clip with a known name takes the old one's place in the list, and as
// default if it was that. A clip already playing runs on, since playing_ holds its own reference.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        Debug::LogError(Who() + ": cannot add a missing clip");
        return;
    }
    const auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& listed) {
        return listed->name() == clip->name();
    });
    if (same != clips_.end()) {
        // Compared before the entry is overwritten; afterwards the old clip could no longer be
        // recognised as the default.
        if (defaultClip_ == *same) defaultClip_ = clip;
        *same = clip;
    } else {
        clips_.push_back(clip);
    }
    // The first clip ever added becomes the default.
    if (!defaultClip_) defaultClip_ = std::move(clip);
}

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    for (const auto& clip : clips_) {
        if (clip->name() == clipName) return clip.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!defaultClip_) {
        Debug::LogError(Who() + ": no default clip to play");
        return false;
    }
    Begin(defaultClip_);
    return true;
}

// An unknown name leaves the current clip playing.
bool Animation::Play(std::string_view clipName) {
    for (const auto& clip : clips_) {
        if (clip->name() == clipName) {
            Begin(clip);
            return true;
        }
    }
    Debug::LogError(Who() + ": no clip \"" + std::string(clipName) + "\"");
    return false;
}

// Restarts even a clip that is already playing. The object keeps its pose until the next Update.
void Animation::Begin(std::shared_ptr<AnimationClip> clip) {
    playing_ = std::move(clip);
    time_ = 0.0f;
    fresh_ = true;
    ++generation_;
}

void Animation::Stop() {
    playing_.reset();
    ++generation_;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ && playing_->name() == clipName;
}

void Animation::AddEventListener(Component* listener, std::string functionName,
                                 EventCallback callback) {
    listeners_.Add(*this, listener, std::move(functionName), std::move(callback), Who(),
                   "an event listener");
}

void Animation::Update(float deltaTime) {
    if (!playing_) return;
    // Held for the whole step: a listener may replace or stop the clip.
    const std::shared_ptr<AnimationClip> clip = playing_;
    // Comparing clips would not do: a listener that plays the same clip again leaves the pointer
    // equal but restarts the time.
    const unsigned generation = generation_;
    const ClipStep step{time_, time_ + deltaTime, fresh_};
    // Stored before any listener runs, so that a Play from a listener keeps its time of 0.
    time_ = step.to;
    fresh_ = false;
    const bool ends = ClipTimeline::ReachesEnd(clip->length(), clip->wrapMode(), step);
    // A copy, so listeners may add events to the shared clip while these fire.
    const std::vector<AnimationEvent> events = clip->events();
    const Ref<Animation> self(this);
    for (const std::size_t index :
         ClipTimeline::Crossings(events, clip->length(), clip->wrapMode(), step)) {
        if (!listeners_.Call(*this, events[index].functionName, events[index])) {
            Debug::LogError(Who() + ": AnimationEvent \"" + events[index].functionName +
                            "\" of clip \"" + clip->name() + "\" has no receiver");
        }
        // `self` is tested first, as a listener may have destroyed this component and generation_
        // with it. After a change, the remaining events and the old clip's pose are dropped.
        if (!self || generation_ != generation) return;
    }
    // Stopped before the pose: a clip that hides this very object disables the player.
    if (ends) Stop();
    // Works from the local clip and step, because Stop has already cleared playing_; the final
    // pose is still applied.
    clip->SampleAnimation(gameObject(), step.to);
}

void Animation::Awake() {
    // Goes first, so that it becomes the default unless code added a clip earlier.
    if (defaultClipAsset_) AddClip(defaultClipAsset_->clip());
    for (const auto& asset : clipAssets_) {
        if (asset) AddClip(asset->clip());
    }
}

void Animation::OnEnable() {
    if (playAutomatically_ && defaultClip_) Play();
}

// The clip is dropped, not paused: enabling again starts the default from 0, or nothing.
void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    Update(Time::deltaTime());
}

void Animation::DescribeMoreFields(FieldListBuilder<Animation>& fields) {
    fields.Add<&Animation::defaultClipAsset_>("clip");
    fields.Add<&Animation::clipAssets_>("clips");
    fields.Add<&Animation::playAutomatically_>("playAutomatically");
}

}  // namespace engine

CF_REFLECT(engine::Animation);
