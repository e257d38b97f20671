/*
 * Keeps debug lines in one shared list, created on first use. Expired lines are dropped both on
 * adding and on reading, so old ones do not pile up when nothing calls Visible.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

bool Expired(const DebugLine& line) {
    // A 2 second line added at time 10 is gone at exactly 12.
    return line.timed ? Time::time() >= line.until : line.frame != Time::frameCount();
}

}  // namespace

void Debug::DrawLine(const Vector3& start, const Vector3& end) {
    DebugLines::Add(start, end, Color::white, 0.0f);
}

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    DebugLines::Add(start, end, color, duration);
}

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float duration) {
    const bool timed = duration > 0.0f;
    std::erase_if(Lines(), Expired);
    Lines().push_back(
        {start, end, color, Time::frameCount(), timed ? Time::time() + duration : 0.0f, timed});
}

const std::vector<DebugLine>& DebugLines::Visible() {
    std::erase_if(Lines(), Expired);
    // This refers to the shared list itself, so a later Add or Clear changes it.
    return Lines();
}

void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace engine
