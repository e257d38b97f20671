#pragma once
// Lines drawn for debugging (Debug::DrawLine, declared with the log in engine/log/ and defined
// here, so that the log needs no render type): kept here for a backend that wants to show them;
// the SDL backend does not yet, and nothing depends on their being shown.
//
// A line with a duration of 0 shows during the frame it was drawn in; a longer one until that
// much scaled time has passed.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    int frame = 0;       // the frame it was drawn in
    float until = 0.0f;  // Time::time() it shows until, for lines with a duration
    bool timed = false;
};

class DebugLines {
public:
    static void Add(Vector3 start, Vector3 end, Color color, float duration);
    // The lines to show now, in the order drawn; expired ones are dropped.
    static const std::vector<DebugLine>& Visible();
    static void Clear();
};

}  // namespace engine
