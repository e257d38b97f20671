#pragma once
// The picture the game draws into: its size in pixels, the part of it that no notch or status
// bar covers, its density and its orientation.
//
// The backend sets the size when it opens its window or surface (the window's logical size,
// which is the design size scaled to fit; see Backend.h). Headless runs keep the design size, so
// cameras and canvases have the same aspect with and without a picture. A desktop's safe area is
// the whole screen. Tests inject any state with SetForTesting.

#include "engine/math/Rect.h"

namespace engine {

// The portrait size the game is designed for; windows show it scaled to fit the display.
inline constexpr int kDesignWidth = 540;
inline constexpr int kDesignHeight = 960;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenState {
    int width = kDesignWidth;
    int height = kDesignHeight;
    float dpi = 96.0f;
    // Empty (zero size) means the whole screen.
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();

    // The backend's picture size: the safe area becomes the whole picture and the orientation
    // follows the shape (portrait when not wider than high). Sizes below 1 are refused with an
    // error line.
    static void SetSize(int width, int height, float dpi);

    static void SetForTesting(const ScreenState& state);
    // Back to the design size at 96 dpi.
    static void Reset();
};

}  // namespace engine
