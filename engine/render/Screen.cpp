/*
 * One shared state, created on first use, stands behind all the getters. SetSize derives the safe
 * area and orientation anew, while the test setter and Reset replace the state whole.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {
namespace {

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::dpi() {
    return State().dpi;
}

Rect Screen::safeArea() {
    const ScreenState& state = State();
    // One side of zero or less is enough to mean the whole picture, such as (0, 0, 540, 960) at
    // the design size.
    if (state.safeArea.width <= 0.0f || state.safeArea.height <= 0.0f) {
        return {0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
    }
    return state.safeArea;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetSize(int width, int height, float dpi) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen size must be at least 1 x 1: " + std::to_string(width) + " x " +
                        std::to_string(height));
        return;
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.dpi = dpi;
    // Without this, a safe area set for the earlier size would outlive the resize.
    state.safeArea = Rect::zero;
    state.orientation =
        width <= height ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetForTesting(const ScreenState& state) {
    State() = state;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
