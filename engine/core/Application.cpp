/*
 * Holds the run's flags, paths and exit code in one static object and the installed callbacks in
 * another, each built on first use. Quit only records a request, which quitRequested reports; the
 * quit listener runs from NotifyQuit. The focus and pause notifiers compare with the stored flag,
 * store the new value and then call the listener, so a listener that asks isFocused or isPaused
 * reads the new state.
 */
#include "engine/core/Application.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ApplicationState {
    std::string dataPath;
    std::string persistentDataPath;
    bool focused = true;
    bool paused = false;
    // Starts true, so addresses are only logged until SetHeadless(false).
    bool headless = true;
    bool editor = false;
    bool quitRequested = false;
    // Apart from quitRequested, because Quit sets only that one and NotifyQuit must still send its
    // notification afterwards.
    bool quitSent = false;
    int exitCode = 0;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Set once at start-up by the folders above; apart from the state so that Reset keeps them.
struct Connections {
    Application::Listeners listeners;
    Application::UrlOpener urlOpener = nullptr;
};

Connections& Connected() {
    static Connections connections;
    return connections;
}

}  // namespace

RuntimePlatform Application::platform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

const std::string& Application::dataPath() {
    return State().dataPath;
}
const std::string& Application::persistentDataPath() {
    return State().persistentDataPath;
}

void Application::SetPaths(const std::filesystem::path& dataPath,
                           const std::filesystem::path& persistentDataPath) {
    // generic_string gives forward slashes on every platform.
    State().dataPath = dataPath.generic_string();
    State().persistentDataPath = persistentDataPath.generic_string();
}

bool Application::isFocused() {
    return State().focused;
}
bool Application::isPaused() {
    return State().paused;
}
bool Application::isHeadless() {
    return State().headless;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}
bool Application::isEditor() {
    return State().editor;
}
void Application::SetEditor(bool editor) {
    State().editor = editor;
}

void Application::OpenURL(std::string_view url) {
    const std::string address(url);
    if (State().headless) {
        Debug::Log("OpenURL (headless, not opened): " + address);
        return;
    }
    if (!Connected().urlOpener) {
        Debug::LogError("Cannot open " + address + ": no platform backend opens addresses");
        return;
    }
    Connected().urlOpener(address);
}

void Application::SetUrlOpener(UrlOpener opener) {
    Connected().urlOpener = opener;
}

void Application::Quit(int exitCode) {
    State().quitRequested = true;
    // Quit(0), Quit(3), Quit(5) leaves 3: a zero never blocks a later fault code.
    if (State().exitCode == 0) State().exitCode = exitCode;
}
int Application::exitCode() {
    return State().exitCode;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::NotifyFocus(bool hasFocus) {
    if (State().focused == hasFocus) return;
    State().focused = hasFocus;
    if (Connected().listeners.focus) Connected().listeners.focus(hasFocus);
}

void Application::NotifyPause(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    if (Connected().listeners.pause) Connected().listeners.pause(paused);
}

void Application::NotifyQuit() {
    State().quitRequested = true;
    if (State().quitSent) return;
    // Set before the call, so a listener that reaches NotifyQuit again returns at the check above.
    State().quitSent = true;
    if (Connected().listeners.quit) Connected().listeners.quit();
}

void Application::SetListeners(Listeners listeners) {
    Connected().listeners = listeners;
}

void Application::Reset() {
    // Clears quitSent too, so the next NotifyQuit sends again; the paths become empty until
    // SetPaths.
    State() = ApplicationState{};
}

}  // namespace engine
