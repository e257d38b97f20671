#pragma once
// Input for tests and headless runs: a script of frames, each a few input events, fed into Input
// one frame per Poll (Poll starts Input's frame, then applies the next scripted frame).
//
//   ScriptedInput script;
//   script.Press({100, 200}).Move({130, 200}).Release();   // three frames
//   script.Idle(2);                                        // two frames without events
//
// Each builder call adds one frame; the pointer calls drive the mouse (button 0 unless given),
// which the event system treats as one touch. Poll returns false once the script is used up (the
// frame still starts, with no events). Install makes a script the one the headless backend polls
// (null uninstalls); the caller keeps it alive while it is installed.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class ScriptedInput {
public:
    using Event = std::function<void()>;

    ScriptedInput& Press(Vector2 position, int button = 0);
    ScriptedInput& Move(Vector2 position);
    ScriptedInput& Release(int button = 0);
    // Press at `from`, `steps` moves evenly to `to`, release there: steps + 2 frames.
    ScriptedInput& Drag(Vector2 from, Vector2 to, int steps);
    // Press and release in one frame each: two frames.
    ScriptedInput& Click(Vector2 position, int button = 0);
    ScriptedInput& Scroll(Vector2 position, Vector2 notches);
    // The key goes down in one frame and up in the next: two frames.
    ScriptedInput& Key(KeyCode key);
    ScriptedInput& Type(std::string utf8);
    ScriptedInput& Idle(int frames = 1);
    // A frame of events of the caller's own.
    ScriptedInput& Frame(std::vector<Event> events);

    bool Poll();
    bool finished() const { return next_ >= frames_.size(); }
    // The frames the script holds, and those already polled.
    std::size_t frameCount() const { return frames_.size(); }
    std::size_t framesPolled() const { return next_; }

    static void Install(ScriptedInput* script);
    // The installed script, or null.
    static ScriptedInput* Installed();
    // Polls the installed script, if any.
    static void PollInstalled();

private:
    std::vector<std::vector<Event>> frames_;
    std::size_t next_ = 0;
    Vector2 position_;
};

}  // namespace engine
