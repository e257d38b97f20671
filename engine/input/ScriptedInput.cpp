/*
 * Stores input as a list of frames, each a list of closures that call Input, and plays back one
 * frame per Poll. The builder calls append through Frame, and next_ is the index of the frame to
 * play next. The closures capture their arguments by value, so a script does not depend on the
 * variables it was built from.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

ScriptedInput*& InstalledScript() {
    static ScriptedInput* script = nullptr;
    return script;
}

}  // namespace

ScriptedInput& ScriptedInput::Frame(std::vector<Event> events) {
    frames_.push_back(std::move(events));
    return *this;
}

ScriptedInput& ScriptedInput::Press(Vector2 position, int button) {
    position_ = position;
    // Events run in list order, so the pointer is at the new point before the button goes down.
    return Frame({[position] { Input::SetMousePosition(position); },
                  [button] { Input::PressMouseButton(button); }});
}

ScriptedInput& ScriptedInput::Move(Vector2 position) {
    position_ = position;
    return Frame({[position] { Input::SetMousePosition(position); }});
}

ScriptedInput& ScriptedInput::Release(int button) {
    return Frame({[button] { Input::ReleaseMouseButton(button); }});
}

ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Starts at 1 because Press already covers the start: 4 steps move to 0.25, 0.5, 0.75 and 1 of
    // the way.
    for (int i = 1; i <= steps; ++i) {
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    return Release();
}

ScriptedInput& ScriptedInput::Click(Vector2 position, int button) {
    return Press(position, button).Release(button);
}

ScriptedInput& ScriptedInput::Scroll(Vector2 position, Vector2 notches) {
    position_ = position;
    return Frame({[position] { Input::SetMousePosition(position); },
                  [notches] { Input::AddScroll(notches); }});
}

ScriptedInput& ScriptedInput::Key(KeyCode key) {
    Frame({[key] { Input::PressKey(key); }});
    return Frame({[key] { Input::ReleaseKey(key); }});
}

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    return Frame({[text = std::move(utf8)] { Input::AddText(text); }});
}

ScriptedInput& ScriptedInput::Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame({});
    return *this;
}

bool ScriptedInput::Poll() {
    // Comes before the finished check, so the last scripted frame's down and up states end even
    // when nothing is left to play.
    Input::BeginFrame();
    if (finished()) return false;
    // Moved out first: an event may add frames to the script.
    const std::vector<Event> events = std::move(frames_[next_]);
    // The played frame stays in frames_ as an emptied slot, so frameCount does not shrink and
    // marks taken from it stay valid.
    ++next_;
    for (const Event& event : events) event();
    return true;
}

void ScriptedInput::Install(ScriptedInput* script) {
    InstalledScript() = script;
}

ScriptedInput* ScriptedInput::Installed() {
    return InstalledScript();
}

void ScriptedInput::PollInstalled() {
    if (InstalledScript()) {
        InstalledScript()->Poll();
    } else {
        // Without a script the frame must still start, or per-frame input would carry over.
        Input::BeginFrame();
    }
}

}  // namespace engine
