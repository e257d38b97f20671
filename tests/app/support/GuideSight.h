#pragma once
// What the guide shows a player, read by the session tests that play it:
//
//   GuideSight::StoredIndex()     the guide index of the stored save (-1 without one)
//   GuideSight::Overlay()         "no hint", or "hint 270,43 75x75" with " box" / " veil" added
//   GuideSight::Progress()        "guide 7 (stored 6), " and the overlay: the index in play, the
//                                 stored one when it differs
//   GuideSight::HoleCentre()      where a tap goes through the shown hint's touch rectangle
//
// Places are the window's points from its top-left corner (a 540 × 960 window), as a session
// file writes them; Centre gives a rectangle's middle as the picture's point (bottom-left
// origin), as ScriptedInput takes it.

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace app_testing {

struct GuideSight {
    static int StoredIndex();
    static std::string Overlay();
    static std::string Progress();
    // The shown hint's touch rectangle's middle; nullopt while no hint is shown.
    static std::optional<engine::Vector2> HoleCentre();
    // A rectangle of the screens: "x,y wxh", its middle and size in window points.
    static std::string Place(const engine::RectTransform& rect);
    static engine::Vector2 Centre(const engine::RectTransform& rect);
};

}  // namespace app_testing
