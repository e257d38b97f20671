/*
 * Maps a growing playing time onto a clip and finds what a step passes on the way. Crossings lays
 * the passes of a looping clip end to end, places events at their playing times pass by pass and
 * keeps those the step covers; a clip that does not loop has a single pass. ReachesEnd applies the
 * same test to the clip's end.
 */
#include "engine/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float ClipTimeline::SampleTime(float playingTime, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(playingTime, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(playingTime, length);
        case WrapMode::Once:
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(playingTime, 0.0f, length);
}

namespace {

// The first pass (of `length` each) that a step can touch, keeping at most the last passes.
long FirstPass(float length, ClipStep& step) {
    const float longest = length * static_cast<float>(ClipTimeline::kMaxPassesPerStep);
    // Bounds the loop in Crossings. With length 2, a step from 0 to 3000 is cut to start at 1000,
    // so passes begin at 500; that start is a cut, not a Play, so it is excluded.
    if (step.to - step.from > longest) {
        step.from = step.to - longest;
        step.includeFrom = false;
    }
    return std::max(0L, static_cast<long>(std::floor(step.from / length)));
}

long LastPass(float length, const ClipStep& step) {
    // A step ending on a boundary includes the pass that starts there: length 2 and `to` 4 give 2,
    // so a looping clip's event at time 0 fires.
    return static_cast<long>(std::floor(step.to / length));
}

}  // namespace

std::vector<std::size_t> ClipTimeline::Crossings(const std::vector<AnimationEvent>& events,
                                                 float length, WrapMode mode, ClipStep step) {
    std::vector<std::size_t> fired;
    if (events.empty() || step.to < step.from) return fired;
    if (length <= 0.0f) {
        if (!step.includeFrom) return fired;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].time <= 0.0f) fired.push_back(i);
        }
        return fired;
    }
    if (!WrapModes::Loops(mode)) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].time <= length && step.Covers(events[i].time)) fired.push_back(i);
        }
        return fired;
    }
    const long first = FirstPass(length, step);
    const long last = LastPass(length, step);
    for (long pass = first; pass <= last; ++pass) {
        const float start = static_cast<float>(pass) * length;
        const bool backward = mode == WrapMode::PingPong && pass % 2 == 1;
        for (std::size_t n = 0; n < events.size(); ++n) {
            const std::size_t i = backward ? events.size() - 1 - n : n;
            const float time = events[i].time;
            if (time < 0.0f || time > length) continue;
            if (mode == WrapMode::PingPong) {
                // The turning point belongs to the pass that reaches it.
                if (backward && time == length) continue;
                if (!backward && pass > 0 && time == 0.0f) continue;
            }
            // On the way back an event sits at its mirrored time: with length 2, an event at 0.5
            // in pass 1 fires at 2 + 1.5 = 3.5.
            if (step.Covers(start + (backward ? length - time : time))) fired.push_back(i);
        }
    }
    return fired;
}

bool ClipTimeline::ReachesEnd(float length, WrapMode mode, ClipStep step) {
    if (WrapModes::Loops(mode)) return false;
    if (length <= 0.0f) return step.includeFrom;
    // With length 2, the step from 1.9 to 2.1 covers the end and the next one, from 2.1, does not,
    // so the end is reported once while time moves on.
    return step.Covers(length);
}

}  // namespace engine
