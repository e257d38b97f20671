/*
 * Keeps the state of mouse, keyboard, typed text and touches in one shared object that the setters
 * write and the queries read. BeginFrame drops what belongs to a single frame, such as down and up
 * flags, scroll, typed text and finished touches, so it has to run before the new frame's events
 * are fed in. Held buttons, the mouse position and live touches carry over. There is no locking,
 * so setters and queries must not run at the same time on different threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// held lasts from press to release, while down and up last until NextFrame. A press and release
// within one frame leave both down and up set with held false, so a quick tap can still be seen.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;

    void Press() {
        held = true;
        down = true;
    }
    void Release() {
        // A release with no press before it is ignored and does not report up.
        if (!held && !down) return;
        held = false;
        up = true;
    }
    void NextFrame() { down = up = false; }
};

struct InputState {
    std::array<ButtonState, Input::kMouseButtons> mouse;
    Vector2 mousePosition;
    bool mouseReported = false;
    Vector2 scroll;
    std::unordered_map<int, ButtonState> keys;
    std::string typed;
    std::vector<Touch> touches;
};

InputState& State() {
    // Allocated once and not deleted, so the state can still be used while other static objects
    // are being destroyed.
    static auto* state = new InputState();
    return *state;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

ButtonState KeyState(KeyCode key) {
    // Looks up with find, since operator[] would add an entry for each key merely asked about.
    const auto& keys = State().keys;
    const auto found = keys.find(static_cast<int>(key));
    return found == keys.end() ? ButtonState{} : found->second;
}

Touch* FindTouch(int fingerId) {
    for (Touch& touch : State().touches) {
        // An ended touch stays in the list until the next BeginFrame, and the same finger may
        // already have a new one beside it, so ended ones are passed over.
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended) return &touch;
    }
    return nullptr;
}

}  // namespace

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouse[button].held;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouse[button].down;
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mouse[button].up;
}

Vector3 Input::mousePosition() {
    const Vector2 position = State().mousePosition;
    return {position.x, position.y, 0.0f};
}

// Turns true at the first mouse event of any kind and stays so until Reset.
bool Input::mousePresent() {
    return State().mouseReported;
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse ScrollWheel") return State().scroll.y * kScrollAxisPerNotch;
    Debug::LogError("Input: there is no axis named \"" + std::string(axisName) + "\"");
    return 0.0f;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    // The index is a position in this frame's list, not a finger id; it can change when BeginFrame
    // removes touches.
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range");
        return {};
    }
    return State().touches[index];
}

bool Input::GetKey(KeyCode key) {
    return KeyState(key).held;
}

bool Input::GetKeyDown(KeyCode key) {
    return KeyState(key).down;
}

bool Input::GetKeyUp(KeyCode key) {
    return KeyState(key).up;
}

bool Input::anyKey() {
    const auto& keys = State().keys;
    const bool key =
        std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second.held; });
    const auto& mouse = State().mouse;
    return key || std::any_of(mouse.begin(), mouse.end(),
                              [](const ButtonState& button) { return button.held; });
}

// Refers to the live text, which later events extend and BeginFrame clears; copy it to keep it
// longer.
const std::string& Input::inputString() {
    return State().typed;
}

void Input::BeginFrame() {
    InputState& state = State();
    for (ButtonState& button : state.mouse) button.NextFrame();
    for (auto& entry : state.keys) entry.second.NextFrame();
    state.scroll = Vector2::zero;
    state.typed.clear();
    // Finished touches must go before the loop below, which would otherwise turn them back into
    // Stationary ones.
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
}

void Input::SetMousePosition(Vector2 position) {
    State().mousePosition = position;
    State().mouseReported = true;
}

void Input::PressMouseButton(int button) {
    State().mouseReported = true;
    if (ValidButton(button)) State().mouse[button].Press();
}

void Input::ReleaseMouseButton(int button) {
    State().mouseReported = true;
    if (ValidButton(button)) State().mouse[button].Release();
}

void Input::AddScroll(Vector2 notches) {
    State().mouseReported = true;
    State().scroll += notches;
}

void Input::PressKey(KeyCode key) {
    State().keys[static_cast<int>(key)].Press();
    // Backspace and both Enter keys are put in the typed text as control characters, in order with
    // the text from AddText.
    if (key == KeyCode::Backspace) State().typed += '\b';
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) State().typed += '\n';
}

void Input::ReleaseKey(KeyCode key) {
    State().keys[static_cast<int>(key)].Release();
}

void Input::AddText(std::string_view utf8) {
    State().typed += utf8;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    // A finger that begins again without having ended has its old touch closed first, so that at
    // most one touch per finger is live.
    if (FindTouch(fingerId)) EndTouch(fingerId, position);
    State().touches.push_back({fingerId, position, Vector2::zero, TouchPhase::Began, 1});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    // Adds up over the frame: moves from 10 to 13 and on to 18 give 3 + 5 = 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // Began is kept for the rest of the frame, so a touch that moves at once is still seen to
    // begin.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::EndTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    // Adds the last stretch to the delta. The phase is set afterwards because MoveTouch may set
    // Moved; the pointer stays valid as no touch is added or removed.
    MoveTouch(fingerId, position);
    touch->phase = TouchPhase::Ended;
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
