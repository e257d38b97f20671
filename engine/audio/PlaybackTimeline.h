#pragma once
// Where a source stands in its clip, worked out from the engine clock alone, so that a source
// with no sound device behind it ends, loops and pauses exactly as one with a device.
//
//   timeline.Play(now);                        // see Play
//   timeline.Position(now);                    // seconds into the clip
//   timeline.IsPlaying(now);                   // false once a one-shot reaches its length
//
// `now` is the engine's unscaled clock in seconds (Time::unscaledTimeAsDouble): sound runs in
// real time, whatever the time scale. A one-shot is over in the first frame whose clock reaches
// its start + length; then it reads as stopped at position 0. A looping source wraps at its length.
// A clip of length 0 ends at once; so does a one-shot played from its end. Pause keeps the
// position, Stop forgets it. Changing the length or the loop flag keeps the position.

namespace engine {

class PlaybackTimeline {
public:
    enum class State { Stopped, Playing, Paused };

    // A stopped source plays from its position (0, or where Seek put it); a playing or paused
    // one starts again from 0.
    void Play(double now);
    // Nothing unless playing; Resume, nothing unless paused.
    void Pause(double now);
    void Resume(double now);
    void Stop();
    // The position the source plays from (while playing) or will play from (otherwise). Clamped
    // to 0 .. length.
    void Seek(double now, double position);
    void SetLength(double now, double seconds);
    void SetLoop(double now, bool loop);

    State StateAt(double now) const;
    bool IsPlaying(double now) const { return StateAt(now) == State::Playing; }
    double Position(double now) const;
    double length() const { return length_; }
    bool loop() const { return loop_; }

private:
    // Turns an ended one-shot into Stopped and brings the anchor of a looping source within one
    // length, so that a mode change starts from where the source really is.
    void Settle(double now);
    double Elapsed(double now) const { return anchorPosition_ + (now - anchorClock_); }

    State state_ = State::Stopped;
    double length_ = 0.0;
    bool loop_ = false;
    // Playing: the position at anchorClock_. Paused and stopped: the position itself.
    double anchorPosition_ = 0.0;
    double anchorClock_ = 0.0;
};

}  // namespace engine
