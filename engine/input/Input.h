#pragma once
// The state of the pointer devices and the keyboard, as the code of a frame reads it.
//
//   if (Input::GetMouseButtonDown(0)) Paint(Input::mousePosition());
//   float wheel = Input::GetAxis("Mouse ScrollWheel");
//
// Reading (any code): per frame, a mouse button or key is "down" in the frame it was pressed,
// "up" in the frame it was released, and held from its press to its release (a press and a
// release within one frame give down and up, and not held). Buttons: 0 left, 1 right, 2 middle.
// Positions are screen pixels with the origin at the bottom-left corner, y up, as the render
// model's screen points (Camera.h). The wheel: mouseScrollDelta is this frame's movement in
// notches (y up = away from the user); the axis "Mouse ScrollWheel" is that y times 0.1, as the
// phone engine's axis reads. Touches are finger contacts, listed in the order they began; a
// touch that ended stays listed for the frame of its end with phase Ended. inputString holds the
// text typed this frame, with '\b' for each backspace and '\n' for each Enter.
// mousePresent is false until the platform first reports the mouse (a position, a button or the
// wheel): before that there is no mouse pointer, whatever mousePosition reads.
//
// Feeding (the backend's event pump, or ScriptedInput): BeginFrame once at the start of every
// frame, before the frame's events, then one call per event. An unknown axis name is an error
// line and reads 0. Reset forgets everything (between tests).

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct Input {
    static constexpr int kMouseButtons = 3;
    // What one wheel notch adds to the axis "Mouse ScrollWheel".
    static constexpr float kScrollAxisPerNotch = 0.1f;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool mousePresent();
    static Vector2 mouseScrollDelta();
    static float GetAxis(std::string_view axisName);

    static int touchCount();
    // Index 0 .. touchCount() - 1; out of range is an error line and an empty touch.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static const std::string& inputString();

    // The platform's side.
    static void BeginFrame();
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void AddScroll(Vector2 notches);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void AddText(std::string_view utf8);
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId, Vector2 position);
    static void Reset();
};

}  // namespace engine
