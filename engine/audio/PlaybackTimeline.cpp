/*
 * Works out the position on demand from an anchor, a position paired with the clock reading at
 * which it held, so nothing has to tick each frame. Apart from Stop, a change to a running
 * timeline first settles it, folding the elapsed time into the anchor. Anchored at 3 s on clock
 * 10, it stands at 5 s on clock 12.
 */
#include "engine/audio/PlaybackTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

PlaybackTimeline::State PlaybackTimeline::StateAt(double now) const {
    if (state_ == State::Playing && !loop_ && Elapsed(now) >= length_) return State::Stopped;
    // Also keeps Position from calling fmod with a zero length, which would give NaN.
    if (state_ == State::Playing && loop_ && length_ <= 0.0) return State::Stopped;
    return state_;
}

double PlaybackTimeline::Position(double now) const {
    switch (StateAt(now)) {
        case State::Playing:
            return loop_ ? std::fmod(Elapsed(now), length_) : Elapsed(now);
        case State::Paused:
            return anchorPosition_;
        case State::Stopped:
            // A one-shot that ended forgot its position; a stopped one keeps where Seek put it.
            return state_ == State::Playing ? 0.0 : anchorPosition_;
    }
    return 0.0;
}

void PlaybackTimeline::Settle(double now) {
    if (state_ != State::Playing) return;
    if (StateAt(now) == State::Stopped) {
        Stop();
        return;
    }
    // Position still needs the old anchorClock_, so the clock moves only afterwards.
    anchorPosition_ = Position(now);
    anchorClock_ = now;
}

void PlaybackTimeline::Play(double now) {
    Settle(now);
    if (state_ != State::Stopped) anchorPosition_ = 0.0;
    state_ = State::Playing;
    anchorClock_ = now;
}

void PlaybackTimeline::Pause(double now) {
    Settle(now);
    if (state_ != State::Playing) return;
    state_ = State::Paused;
}

void PlaybackTimeline::Resume(double now) {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Counting restarts here, which leaves the paused time out.
    anchorClock_ = now;
}

void PlaybackTimeline::Stop() {
    state_ = State::Stopped;
    anchorPosition_ = 0.0;
}

void PlaybackTimeline::Seek(double now, double position) {
    Settle(now);
    anchorPosition_ = std::clamp(position, 0.0, std::max(length_, 0.0));
    anchorClock_ = now;
}

void PlaybackTimeline::SetLength(double now, double seconds) {
    Settle(now);
    length_ = std::max(seconds, 0.0);
    anchorPosition_ = std::min(anchorPosition_, length_);
}

void PlaybackTimeline::SetLoop(double now, bool loop) {
    // Settled under the old flag: a one-shot of length 8 at 10 s has ended and must not wrap to 2
    // s.
    Settle(now);
    loop_ = loop;
}

}  // namespace engine
