#pragma once
// SDL's pointer and keyboard events as the engine's input events, and those fed into Input
// (Input.h). The window backend feeds every event it polls:
//
//   FeedInputEvent(event, {kDesignWidth, kDesignHeight});
//
// TranslateInputEvent is the whole translation, with no state and no window, so a test can hand
// it made-up events (and RestingMouseEvent made-up answers of SDL about the mouse). What each SDL
// event becomes:
//   SDL_MOUSEMOTION                  MouseMove at the point
//   SDL_MOUSEBUTTONDOWN / UP         MouseDown / MouseUp of button 0 left, 1 right, 2 middle at the
//                                    point (other buttons: nothing)
//   SDL_MOUSEWHEEL                   Wheel by notches (fractions from a touchpad), y up = away from
//                                    the user; a wheel the system flips is turned back
//   SDL_FINGERDOWN / MOTION / UP     TouchBegin / TouchMove / TouchEnd of the finger at its point
//   SDL_KEYDOWN / SDL_KEYUP          KeyDown / KeyUp of the KeyCode (held-key repeats and keys
//                                    KeyCode does not name: nothing)
//   SDL_TEXTINPUT                    Text, UTF-8
//   mouse events SDL makes up from touches (the touches arrive as finger events themselves),
//   and every other event: nothing.
// Points are pixels of the picture (the design size the window draws at; SDL maps window points
// onto it) with the origin at its bottom-left corner: the mouse at picture pixel (x, y), counted
// from the top, is at (x, height - 1 - y), the lower-left corner of that pixel, so both axes run
// 0 .. size - 1; a finger at SDL's fractions (x, y) of the picture is at (x width,
// (1 - y) height).

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        TouchBegin,
        TouchMove,
        TouchEnd,
        KeyDown,
        KeyUp,
        Text
    };

    Kind kind = Kind::MouseMove;
    Vector2 position;  // the pointer kinds: picture pixels, origin bottom-left
    int index = 0;     // MouseDown, MouseUp: the button; the touches: the finger
    Vector2 notches;   // Wheel
    KeyCode key = KeyCode::None;
    std::string text;  // Text

    // A pointer event (the mouse's and the touches' kinds).
    static InputEvent At(Kind kind, Vector2 position, int index = 0) {
        InputEvent event;
        event.kind = kind;
        event.position = position;
        event.index = index;
        return event;
    }
    static InputEvent Wheel(Vector2 notches) {
        InputEvent event;
        event.kind = Kind::Wheel;
        event.notches = notches;
        return event;
    }
    static InputEvent OfKey(Kind kind, KeyCode key) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        return event;
    }
    static InputEvent Typed(std::string utf8) {
        InputEvent event;
        event.kind = Kind::Text;
        event.text = std::move(utf8);
        return event;
    }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// `picture` is the picture's size in pixels.
std::optional<InputEvent> TranslateInputEvent(const SDL_Event& event, Vector2 picture);
void ApplyInputEvent(const InputEvent& event);
// Translates and applies; false when the event means nothing to Input.
bool FeedInputEvent(const SDL_Event& event, Vector2 picture);

// SDL sends no motion for a mouse that rests where it was when the window opened, so the window
// asks where it is: at its first frame and whenever the mouse enters it. What SDL answers: whether
// the mouse is over this window (SDL_GetMouseFocus), and where, in picture pixels counted from the
// top-left (SDL_GetMouseState's window point through SDL_RenderWindowToLogical).
struct RestingMouse {
    bool overWindow = false;
    float x = 0.0f;
    float y = 0.0f;
};
// A MouseMove to the resting point, cut to whole pixels as SDL cuts its events' points; nothing
// when the mouse is elsewhere (no pointer until it comes).
std::optional<InputEvent> RestingMouseEvent(const RestingMouse& mouse, Vector2 picture);
// Asks SDL where the mouse rests over `window` (drawn by `renderer`) and feeds what it answers.
void FeedRestingMouse(SDL_Window* window, SDL_Renderer* renderer, Vector2 picture);

}  // namespace engine
