// The window's SDL events as the engine's input: made-up SDL events, no window. Points come out
// with the origin at the picture's bottom-left corner, mouse events SDL makes up from touches are
// dropped, the wheel counts notches, keys go down and up, typed text arrives as it is.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/SdlInputEvents.h"
#include "engine/input/Input.h"

namespace engine {

// Names the event in a failed expectation.
void PrintTo(const InputEvent& event, std::ostream* out) {
    *out << "{kind " << static_cast<int>(event.kind) << ", position (" << event.position.x << ", "
         << event.position.y << "), index " << event.index << ", notches (" << event.notches.x
         << ", " << event.notches.y << "), key " << static_cast<int>(event.key) << ", text \""
         << event.text << "\"}";
}

}  // namespace engine

namespace {

using engine::InputEvent;
using engine::KeyCode;
using Kind = engine::InputEvent::Kind;

// The picture the window draws: 540 x 960 pixels.
const engine::Vector2 kPicture{540, 960};

// A `which` of SDL_TOUCH_MOUSEID marks the event as one SDL made up from a touch; the default 0
// stands for a real mouse. The same holds for the button and wheel helpers.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The position counts as well as the button: a press or release also moves the mouse, as the fed
// events below show.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives the wheel both in whole notches and precisely. The cast cuts towards zero, so half a
// notch has y 0 and preciseY 0.5, and a translation that read only the whole numbers would lose
// it.
SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, not as pixels
// like the mouse's.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A `repeat` other than 0 marks a key-down that comes from the key being held, not from a new
// press.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// The text is copied into the event's fixed array, at most one byte short of its size, and strncpy
// fills what a shorter text leaves of that range with zeros. The limit counts bytes, not
// characters: "héllo 样" is 10 bytes in UTF-8.
SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event Other(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// An empty `expected` means that the event must be dropped.
struct Case {
    std::string name;
    SDL_Event event;
    std::optional<InputEvent> expected;
};

TEST(SdlInputEvents, EachEventBecomesItsInputEventOrNothing) {
    // Mouse positions name pixels, so y turns over as 960 - 1 - y: 200 becomes 759 and 959 becomes
    // 0. Finger positions are points on the picture, turned over without the 1: (0.25, 0.25)
    // becomes 540 * 0.25 = 135 and 960 * 0.75 = 720, and the top edge is 960, not 959. Buttons
    // need a mapping, not a subtraction, because SDL numbers the middle button 2 and the right one
    // 3, while here right is 1 and middle 2.
    const std::vector<Case> cases = {
        {"a move: y counted from the bottom", MouseMotion(100, 200),
         InputEvent::At(Kind::MouseMove, {100, 759})},
        {"the top-left pixel", MouseMotion(0, 0), InputEvent::At(Kind::MouseMove, {0, 959})},
        {"the bottom-right pixel", MouseMotion(539, 959),
         InputEvent::At(Kind::MouseMove, {539, 0})},
        {"left press", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 950),
         InputEvent::At(Kind::MouseDown, {10, 9}, 0)},
        {"right release", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 950),
         InputEvent::At(Kind::MouseUp, {10, 9}, 1)},
        {"middle press", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 959),
         InputEvent::At(Kind::MouseDown, {0, 0}, 2)},
        {"a side button Input has no number for",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10), std::nullopt},
        {"a move made up from a touch", MouseMotion(100, 200, SDL_TOUCH_MOUSEID), std::nullopt},
        {"a press made up from a touch",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {"a release made up from a touch",
         MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {"a wheel notch away from the user", Wheel(0, 1), InputEvent::Wheel({0, 1})},
        {"three notches towards the user and one right", Wheel(1, -3), InputEvent::Wheel({1, -3})},
        {"half a notch from a touchpad", Wheel(0, 0.5f), InputEvent::Wheel({0, 0.5f})},
        {"a wheel the system flips, turned back", Wheel(0, -2, SDL_MOUSEWHEEL_FLIPPED),
         InputEvent::Wheel({0, 2})},
        {"a wheel made up from a touch", Wheel(0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {"a finger down: fractions of the picture, y from the bottom",
         Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), InputEvent::At(Kind::TouchBegin, {135, 720}, 7)},
        {"a finger moving", Finger(SDL_FINGERMOTION, 7, 0.5f, 1.0f),
         InputEvent::At(Kind::TouchMove, {270, 0}, 7)},
        {"a finger lifted", Finger(SDL_FINGERUP, 2, 1.0f, 0.0f),
         InputEvent::At(Kind::TouchEnd, {540, 960}, 2)},
        {"a letter key down", Key(SDL_KEYDOWN, SDLK_a),
         InputEvent::OfKey(Kind::KeyDown, KeyCode::A)},
        {"a digit key up", Key(SDL_KEYUP, SDLK_7), InputEvent::OfKey(Kind::KeyUp, KeyCode::Alpha7)},
        {"backspace down", Key(SDL_KEYDOWN, SDLK_BACKSPACE),
         InputEvent::OfKey(Kind::KeyDown, KeyCode::Backspace)},
        {"the keypad's Enter", Key(SDL_KEYDOWN, SDLK_KP_ENTER),
         InputEvent::OfKey(Kind::KeyDown, KeyCode::KeypadEnter)},
        {"a function key", Key(SDL_KEYUP, SDLK_F5), InputEvent::OfKey(Kind::KeyUp, KeyCode::F5)},
        {"a held key's repeat", Key(SDL_KEYDOWN, SDLK_a, 1), std::nullopt},
        {"a key KeyCode does not name", Key(SDL_KEYDOWN, SDLK_VOLUMEUP), std::nullopt},
        {"typed text", Text("héllo 样"), InputEvent::Typed("héllo 样")},
        {"the window closing", Other(SDL_QUIT), std::nullopt},
        {"a window event", Other(SDL_WINDOWEVENT), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals checks both ways at once: an event that should have been dropped
        // fails just as one with a wrong field does.
        EXPECT_EQ(engine::TranslateInputEvent(c.event, kPicture), c.expected);
    }
}

// The events of one frame fed as the window's pump feeds them, read back through Input.
TEST(SdlInputEvents, FedEventsAreWhatInputReads) {
    // Input's state is static and outlives a test, so the test starts from a reset and ends with
    // one.
    engine::Input::Reset();
    engine::Input::BeginFrame();
    // The order carries the check. The real press at (50, 60) follows the move to (40, 60), so it
    // must carry the mouse along; the touch's made-up press at (60, 60) comes after it and would
    // leave x at 60 if it were let through.
    for (const SDL_Event& event : {
             MouseMotion(40, 60),
             MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60),
             MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 60, 60, SDL_TOUCH_MOUSEID),
             Wheel(0, -2),
             Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
             Key(SDL_KEYDOWN, SDLK_RETURN),
             Text("ok"),
         }) {
        engine::FeedInputEvent(event, kPicture);
    }
    // x is the real press's, and y is 960 - 1 - 60 = 899.
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(50, 899, 0));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    // The axis counts a tenth for each notch, so two notches towards the user read as -0.2.
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(270, 480));
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Return));
    // Return adds a newline to the frame's text, ahead of "ok" because the key was fed before it.
    EXPECT_EQ(engine::Input::inputString(), "\nok");

    // A new frame is begun before the releases, so the press and the release of the button and of
    // the key fall in different frames. The release at (70, 0) also moves the mouse, to the top
    // row, 959.
    engine::Input::BeginFrame();
    engine::FeedInputEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 0), kPicture);
    engine::FeedInputEvent(Key(SDL_KEYUP, SDLK_RETURN), kPicture);
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(70, 959, 0));
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::Return));
    engine::Input::Reset();
}

// The window asks SDL where a still mouse rests (at its first frame, on the mouse entering it):
// over the window it becomes a move there, cut to whole pixels as SDL's own events are, which
// makes the mouse present; anywhere else nothing, and there is still no mouse.
TEST(SdlInputEvents, AMouseRestingOverTheWindowIsReportedWhereItRests) {
    struct Case {
        const char* what;
        engine::RestingMouse mouse;
        std::optional<InputEvent> expected;
    };
    // The position is cut to whole pixels before y is turned over: 60.5 becomes 60 and then 899,
    // where turning over first would give 898.5 and then 898. In the same way (539.9, 959.9) is
    // still the last pixel, (539, 0).
    const std::vector<Case> cases = {
        {"over the window", {true, 40.0f, 60.0f}, InputEvent::At(Kind::MouseMove, {40, 899})},
        {"within a pixel", {true, 40.75f, 60.5f}, InputEvent::At(Kind::MouseMove, {40, 899})},
        {"at the top-left pixel", {true, 0.0f, 0.0f}, InputEvent::At(Kind::MouseMove, {0, 959})},
        {"at the bottom-right pixel",
         {true, 539.9f, 959.9f},
         InputEvent::At(Kind::MouseMove, {539, 0})},
        {"over another window or none", {false, 40.0f, 60.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<InputEvent> event = engine::RestingMouseEvent(c.mouse, kPicture);
        EXPECT_EQ(event, c.expected);
        // Without this reset the last case, which expects no mouse, would still find the one that
        // the cases before it made present.
        engine::Input::Reset();
        // An empty result is not applied, so the check after it shows that Input still has no
        // mouse.
        if (event) engine::ApplyInputEvent(*event);
        EXPECT_EQ(engine::Input::mousePresent(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(c.expected->position));
        }
    }
    engine::Input::Reset();
}

}  // namespace
