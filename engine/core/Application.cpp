#include "engine/core/Application.h"

#include <SDL.h>

#include "engine/core/PlayerLoop.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ApplicationState {
    std::string dataPath;
    std::string persistentDataPath;
    bool focused = true;
    bool paused = false;
    bool headless = true;
    bool quitRequested = false;
    bool quitSent = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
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

void Application::OpenURL(std::string_view url) {
    const std::string address(url);
    if (State().headless) {
        Debug::Log("OpenURL (headless, not opened): " + address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Debug::LogError("Cannot open " + address + ": " + SDL_GetError());
    }
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::NotifyFocus(bool hasFocus) {
    if (State().focused == hasFocus) return;
    State().focused = hasFocus;
    PlayerLoop::SendApplicationFocus(hasFocus);
}

void Application::NotifyPause(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    PlayerLoop::SendApplicationPause(paused);
}

void Application::NotifyQuit() {
    State().quitRequested = true;
    if (State().quitSent) return;
    State().quitSent = true;
    PlayerLoop::SendApplicationQuit();
}

void Application::Reset() {
    State() = ApplicationState{};
}

}  // namespace engine
