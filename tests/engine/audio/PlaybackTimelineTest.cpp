// The position and state of a source on the engine clock: ends, loops, pauses, seeks and mode
// changes, as scripts of actions at clock times, each followed by what must be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/PlaybackTimeline.h"

namespace {

using engine::PlaybackTimeline;

// None does nothing to the timeline, so its line reads how the state changed by the clock alone.
enum class Act { None, Play, Pause, Resume, Stop, Seek, Length, LoopOn, LoopOff };

// One step of a script. Several lines may share a clock time, as in the seek script, where four
// actions follow each other at 0.5.
struct Line {
    double now;
    Act act;
    double argument;  // Seek's position, Length's seconds
    // What is read at `now` after the action.
    bool playing;
    double position;
};

// The length and loop flag are the state before the first line. A length of zero must end at once
// even when looping, since there is nothing to wrap around in.
struct Script {
    std::string name;
    double length;
    bool loop;
    std::vector<Line> lines;
};

// Names the script in failure output, where GoogleTest would otherwise print the struct's bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

// Carries out one line's action at that line's clock time. The timeline has no clock of its own,
// so each action that depends on the current position is given the time.
void Apply(PlaybackTimeline& timeline, const Line& line) {
    switch (line.act) {
        case Act::None:
            break;
        case Act::Play:
            // Play restarts from 0 when playing or paused, but starts from a position set while
            // stopped: after a seek to 1.5 in a 2 s sound, Play at 1.0 ends at 1.5.
            timeline.Play(line.now);
            break;
        case Act::Pause:
            // A pause after the end has nothing to hold. A 0.5 s one-shot paused at 0.75 reads 0,
            // and a later Resume does not start it.
            timeline.Pause(line.now);
            break;
        case Act::Resume:
            // Paused time does not count. A 1 s sound paused at 0.25 and resumed at 5.0 has 0.75 s
            // left and ends at 5.75.
            timeline.Resume(line.now);
            break;
        case Act::Stop:
            // Stop needs no time because the position goes back to 0 whatever it was.
            timeline.Stop();
            break;
        case Act::Seek:
            // Positions are clamped to the sound. In a 2 s one-shot, 9.0 lands on the end, so it
            // is over and reads 0, while -3.0 lands on the start and keeps playing.
            timeline.Seek(line.now, line.argument);
            break;
        case Act::Length:
            // A shorter length pulls a held position back: paused at 1.5, a new length of 1.0
            // reads 1.0.
            timeline.SetLength(line.now, line.argument);
            break;
        case Act::LoopOn:
            // Looping keeps a playing sound going but does not bring back a one-shot that has
            // already ended, even if nobody read the timeline in between.
            timeline.SetLoop(line.now, true);
            break;
        case Act::LoopOff:
            // The passes already played must not count against the length. At 1.125 a 0.5 s loop
            // is 0.125 into its third pass, so it plays on and ends at 1.5.
            timeline.SetLoop(line.now, false);
            break;
    }
}

class PlaybackTimelineScript : public ::testing::TestWithParam<Script> {};

TEST_P(PlaybackTimelineScript, ReadsAsScripted) {
    const Script& script = GetParam();
    PlaybackTimeline timeline;
    // Length and loop are set at time 0, before the script starts, so they act on a stopped
    // timeline.
    timeline.SetLength(0.0, script.length);
    timeline.SetLoop(0.0, script.loop);
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        const Line& line = script.lines[i];
        Apply(timeline, line);
        // The state is read straight after the action with the same time, without an update call.
        // EXPECT lets the remaining lines run after a mismatch, and the index tells which line
        // failed.
        EXPECT_EQ(timeline.IsPlaying(line.now), line.playing) << "line " << i;
        EXPECT_DOUBLE_EQ(timeline.Position(line.now), line.position) << "line " << i;
    }
}

// Clock times are multiples of 1/64 s, exact in binary.
INSTANTIATE_TEST_SUITE_P(
    Audio, PlaybackTimelineScript,
    ::testing::Values(
        Script{"one_shot_ends_when_the_clock_reaches_its_length",
               0.5,
               false,
               {{1.0, Act::Play, 0, true, 0.0},
                {1.484375, Act::None, 0, true, 0.484375},
                {1.5, Act::None, 0, false, 0.0},
                {9.0, Act::None, 0, false, 0.0}}},
        Script{"loop_wraps_at_its_length",
               0.5,
               true,
               {{1.0, Act::Play, 0, true, 0.0},
                {1.5, Act::None, 0, true, 0.0},
                {2.625, Act::None, 0, true, 0.125}}},
        Script{"pause_keeps_the_position_and_resume_goes_on",
               1.0,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.25, Act::Pause, 0, false, 0.25},
                {5.0, Act::None, 0, false, 0.25},
                {5.0, Act::Resume, 0, true, 0.25},
                {5.75, Act::None, 0, false, 0.0}}},
        Script{"pause_after_the_end_changes_nothing",
               0.5,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.75, Act::Pause, 0, false, 0.0},
                {0.75, Act::Resume, 0, false, 0.0}}},
        Script{"play_again_restarts_while_playing_or_paused",
               1.0,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.5, Act::Play, 0, true, 0.0},
                {0.75, Act::Pause, 0, false, 0.25},
                {1.0, Act::Play, 0, true, 0.0}}},
        Script{"seek_while_stopped_sets_where_play_starts",
               2.0,
               false,
               {{0.0, Act::Seek, 1.5, false, 1.5},
                {1.0, Act::Play, 0, true, 1.5},
                {1.5, Act::None, 0, false, 0.0}}},
        Script{"seek_while_playing_jumps_and_is_clamped",
               2.0,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.5, Act::Seek, 1.75, true, 1.75},
                {0.5, Act::Seek, 9.0, false, 0.0},
                {0.5, Act::Play, 0, true, 0.0},
                {0.5, Act::Seek, -3.0, true, 0.0}}},
        Script{"stop_forgets_the_position",
               2.0,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.5, Act::Stop, 0, false, 0.0},
                {0.75, Act::Play, 0, true, 0.0}}},
        Script{"loop_off_while_playing_ends_at_the_next_end",
               0.5,
               true,
               {{0.0, Act::Play, 0, true, 0.0},
                {1.125, Act::LoopOff, 0, true, 0.125},
                {1.484375, Act::None, 0, true, 0.484375},
                {1.5, Act::None, 0, false, 0.0}}},
        Script{"loop_on_does_not_bring_back_an_ended_one_shot",
               0.5,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {1.0, Act::LoopOn, 0, false, 0.0},
                {1.5, Act::None, 0, false, 0.0}}},
        Script{"loop_on_while_playing_keeps_going",
               0.5,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {0.25, Act::LoopOn, 0, true, 0.25},
                {1.0, Act::None, 0, true, 0.0}}},
        Script{
            "zero_length_ends_at_once_even_looping", 0.0, true, {{0.0, Act::Play, 0, false, 0.0}}},
        Script{"zero_length_one_shot_ends_at_once", 0.0, false, {{0.0, Act::Play, 0, false, 0.0}}},
        Script{"shorter_length_clamps_a_paused_position",
               2.0,
               false,
               {{0.0, Act::Play, 0, true, 0.0},
                {1.5, Act::Pause, 0, false, 1.5},
                {1.5, Act::Length, 1.0, false, 1.0}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
