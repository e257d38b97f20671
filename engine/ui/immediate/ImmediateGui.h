#pragma once
// A minimal immediate-mode GUI for the developer panel: code calls it every frame it wants the
// controls (from Update or LateUpdate), and they are drawn over everything else in that frame
// only (the last pass of the frame's draw list, FrameDrawList.h).
//
//   if (ImmediateGui::Button({10, 10, 160, 48}, "Skip wave")) SkipWave();
//   ImmediateGui::Label({10, 64, 300, 32}, "Gold " + gold);
//
// Rectangles are screen pixels with the origin at the top-left corner, y down (unlike pointer
// positions and the render model's, which start at the bottom left). A label draws its text at
// the rectangle's top-left corner; a button draws a box with its text inside and returns true in
// the frame the left mouse button is released inside the rectangle. Text is kFontSize pixels.
//
// AppendOverlayPass adds this frame's controls as one pass over the screen; controls from an
// earlier frame are dropped.

#include <string>

#include "engine/math/Rect.h"

namespace engine {

struct DrawList;

struct ImmediateGui {
    static constexpr int kFontSize = 24;

    static void Label(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text);

    static void AppendOverlayPass(DrawList& list);
};

}  // namespace engine
