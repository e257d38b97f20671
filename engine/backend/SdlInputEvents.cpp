/*
 * Turns SDL events into InputEvent values and carries those into Input in two separate steps.
 * FeedInputEvent runs both for a polled event: TranslateInputEvent decides what the event means or
 * drops it, and ApplyInputEvent makes the matching Input call. FeedRestingMouse enters the same
 * path halfway, building a MouseMove from the mouse state it asks SDL for. Nothing is remembered
 * here between calls; lasting changes are made through Input alone, and the picture size comes in
 * with each call.
 */
#include "engine/backend/SdlInputEvents.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// The -1 for other buttons never reaches Input: TranslateInputEvent drops the event when the index
// is negative.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Looks in three places in turn: the ranges whose numbers are cast straight across, the table of
// single keys, then the function keys. KeyCode::None means no match, and the caller drops such
// events.
KeyCode ToKeyCode(SDL_Keycode key) {
    // Letters, digits and the control characters SDL numbers as ASCII, as KeyCode does.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return static_cast<KeyCode>(key);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Relies on both enumerations numbering F1 to F12 without gaps: SDLK_F5 is 4 past SDLK_F1,
        // so it becomes KeyCode::F1 + 4.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

// A mouse point SDL gives from the picture's top-left corner, from its bottom-left corner.
Vector2 MousePoint(int x, int y, Vector2 picture) {
    // The extra 1 keeps the result inside the picture: with a height of 720, y = 0 gives 719 and y
    // = 719 gives 0.
    return Vector2(static_cast<float>(x), picture.y - 1.0f - static_cast<float>(y));
}

}  // namespace

std::optional<InputEvent> TranslateInputEvent(const SDL_Event& event, Vector2 picture) {
    using Kind = InputEvent::Kind;
    const auto mousePoint = [picture](int x, int y) { return MousePoint(x, y, picture); };
    // Finger positions are fractions, not pixel numbers, so the flip is 1 - y with no pixel taken
    // off: y = 0.25 in a height of 720 gives 540.
    const auto touch = [picture](Kind kind, const SDL_TouchFingerEvent& finger) {
        return InputEvent::At(kind, {finger.x * picture.x, (1.0f - finger.y) * picture.y},
                              static_cast<int>(finger.fingerId));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Without this test one finger would act twice, as a touch and as a mouse.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::At(Kind::MouseMove, mousePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return std::nullopt;
            return InputEvent::At(
                event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
                mousePoint(event.button.x, event.button.y), button);
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A flipped wheel reports both axes negated, so a preciseY of -1 is fed as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::Wheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        }
        case SDL_FINGERDOWN:
            return touch(Kind::TouchBegin, event.tfinger);
        case SDL_FINGERMOTION:
            return touch(Kind::TouchMove, event.tfinger);
        case SDL_FINGERUP:
            return touch(Kind::TouchEnd, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            // A release never carries the repeat flag, so a held key yields one KeyDown and one
            // KeyUp.
            if (event.key.repeat || key == KeyCode::None) return std::nullopt;
            return InputEvent::OfKey(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key);
        }
        case SDL_TEXTINPUT:
            return InputEvent::Typed(event.text.text);
        default:
            return std::nullopt;
    }
}

// Has no default case: a Kind added without a case here is silently ignored.
void ApplyInputEvent(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::MouseMove:
            Input::SetMousePosition(event.position);
            break;
        case Kind::MouseDown:
            // The position goes in before the button, so the press is recorded with the pointer
            // already at the clicked point.
            Input::SetMousePosition(event.position);
            Input::PressMouseButton(event.index);
            break;
        case Kind::MouseUp:
            Input::SetMousePosition(event.position);
            Input::ReleaseMouseButton(event.index);
            break;
        case Kind::Wheel:
            Input::AddScroll(event.notches);
            break;
        case Kind::TouchBegin:
            Input::BeginTouch(event.index, event.position);
            break;
        case Kind::TouchMove:
            Input::MoveTouch(event.index, event.position);
            break;
        case Kind::TouchEnd:
            Input::EndTouch(event.index, event.position);
            break;
        case Kind::KeyDown:
            Input::PressKey(event.key);
            break;
        case Kind::KeyUp:
            Input::ReleaseKey(event.key);
            break;
        case Kind::Text:
            Input::AddText(event.text);
            break;
    }
}

bool FeedInputEvent(const SDL_Event& event, Vector2 picture) {
    const std::optional<InputEvent> input = TranslateInputEvent(event, picture);
    if (input) ApplyInputEvent(*input);
    return input.has_value();
}

std::optional<InputEvent> RestingMouseEvent(const RestingMouse& mouse, Vector2 picture) {
    if (!mouse.overWindow) return std::nullopt;
    // The casts drop the fraction before the flip: y = 20.9 in a height of 720 becomes 20, then
    // 699.
    return InputEvent::At(
        InputEvent::Kind::MouseMove,
        MousePoint(static_cast<int>(mouse.x), static_cast<int>(mouse.y), picture));
}

void FeedRestingMouse(SDL_Window* window, SDL_Renderer* renderer, Vector2 picture) {
    RestingMouse mouse;
    // SDL_GetMouseFocus gives null when the mouse is over none of the program's windows, so
    // without the first test a null window would compare equal and count as hovered.
    mouse.overWindow = window && SDL_GetMouseFocus() == window;
    if (mouse.overWindow) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL_GetMouseState answers in window coordinates, so the point needs converting before
        // MousePoint can flip it against the picture's height.
        SDL_RenderWindowToLogical(renderer, x, y, &mouse.x, &mouse.y);
    }
    if (const std::optional<InputEvent> input = RestingMouseEvent(mouse, picture)) {
        ApplyInputEvent(*input);
    }
}

}  // namespace engine
