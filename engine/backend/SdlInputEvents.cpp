#include "engine/backend/SdlInputEvents.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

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
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

}  // namespace

bool FeedInputEvent(const SDL_Event& event, int pictureWidth, int pictureHeight) {
    const auto width = static_cast<float>(pictureWidth);
    const auto height = static_cast<float>(pictureHeight);
    const auto mousePoint = [height](int x, int y) {
        return Vector2(static_cast<float>(x), height - static_cast<float>(y));
    };
    const auto fingerPoint = [width, height](const SDL_TouchFingerEvent& finger) {
        return Vector2(finger.x * width, (1.0f - finger.y) * height);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::SetMousePosition(mousePoint(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            Input::SetMousePosition(mousePoint(event.button.x, event.button.y));
            const int button = MouseButtonIndex(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::PressMouseButton(button);
            } else {
                Input::ReleaseMouseButton(button);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddScroll(
                Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) *
                flip);
            return true;
        }
        case SDL_FINGERDOWN:
            Input::BeginTouch(static_cast<int>(event.tfinger.fingerId), fingerPoint(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            Input::MoveTouch(static_cast<int>(event.tfinger.fingerId), fingerPoint(event.tfinger));
            return true;
        case SDL_FINGERUP:
            Input::EndTouch(static_cast<int>(event.tfinger.fingerId), fingerPoint(event.tfinger));
            return true;
        case SDL_KEYDOWN:
            if (!event.key.repeat) Input::PressKey(ToKeyCode(event.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            Input::ReleaseKey(ToKeyCode(event.key.keysym.sym));
            return true;
        case SDL_TEXTINPUT:
            Input::AddText(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
