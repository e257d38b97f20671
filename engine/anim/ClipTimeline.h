#pragma once
// The arithmetic of a clip's time. A playing state keeps one "playing time": seconds since the
// clip's start, growing without wrapping. These helpers turn that time into the time a clip
// shows, and say which of the clip's events a step from one playing time to the next passes.
//
// A step covers (from, to]; the first step after a Play covers [from, to], so that an event at
// the start time fires. Events fire in the order they are passed: by time within one pass, in
// list order for equal times, pass after pass. A looping clip fires each event once per pass, a
// ping-pong clip once on the way out and once on the way back (an event at a turning point fires
// once per turn), a clip that does not loop once only. An event later than the clip's length
// never fires. A clip of length 0 is over at once: its first step fires every event and ends it.

#include <cstddef>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/WrapMode.h"

namespace engine {

struct ClipStep {
    float from = 0.0f;
    float to = 0.0f;
    bool includeFrom = false;

    bool Covers(float time) const {
        return (includeFrom ? time >= from : time > from) && time <= to;
    }
};

struct ClipTimeline {
    // A step longer than this many passes fires the events of its last passes only.
    static constexpr int kMaxPassesPerStep = 1000;

    static float SampleTime(float playingTime, float length, WrapMode mode);

    // Indices into `events` (sorted by time) in firing order.
    static std::vector<std::size_t> Crossings(const std::vector<AnimationEvent>& events,
                                              float length, WrapMode mode, ClipStep step);

    // True when the step reaches the end of a clip that does not loop.
    static bool ReachesEnd(float length, WrapMode mode, ClipStep step);
};

}  // namespace engine
