#pragma once
// A recorded input session: a text file of ScriptedInput steps and named marks, replayed by
// `chargeforge --input FILE` and by scenario tests.
//
//   # the new player opens the Map tab
//   window 540 960
//   idle 30
//   click 378 42
//   mark map
//
// One step a line; blank lines and lines starting with '#' are skipped. The first step must be
// `window W H`, the size of the window the session was recorded for, in its screen points. Points
// are window points from the top-left corner, y down (as a pointer tool gives them); the session
// turns them into the picture's points (origin bottom-left). Buttons are 0 left, 1 right,
// 2 middle (0 when left out).
//
//   press X Y [B]       the button goes down at the point (one frame)
//   move X Y            the pointer moves there (one frame)
//   release [B]         the button goes up (one frame)
//   click X Y [B]       press and release (two frames)
//   drag X1 Y1 X2 Y2 N  press, N moves evenly to the end, release there (N + 2 frames)
//   scroll X Y DX DY    wheel notches at the point, DY up = away from the user (one frame)
//   key CODE            a key (its KeyCode number) down and up (two frames)
//   type TEXT           the rest of the line as typed text (one frame)
//   idle N              N frames without input
//   mark NAME           no frame: the name is reached once every step before it has been played
//
// Read refuses a file that cannot be read, a line it does not understand, a missing window
// line, counts out of range (at most 100000 frames for one idle or drag, 10 MiB of file), with
// one message naming the file, the line and what is wrong.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputSession {
    struct Mark {
        std::size_t frame;  // the script's frames played before it
        std::string name;
    };

    int windowWidth = 0;
    int windowHeight = 0;
    ScriptedInput script;
    std::vector<Mark> marks;

    // The session, or nullopt with the reason in `error`.
    static std::optional<InputSession> Read(const std::filesystem::path& file, std::string& error);
    static std::optional<InputSession> Parse(const std::string& text, const std::string& origin,
                                             std::string& error);
};

}  // namespace engine
