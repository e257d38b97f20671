/*
 * Sends each message to up to three places: stderr, the log file and the capture hook. The public
 * log calls differ only in the LogType they pass to Write, which consults the shared LogState for
 * the places in use.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    Debug::Hook hook;
    bool console = true;
    std::ofstream file;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

std::string_view Tag(LogType type) {
    switch (type) {
        case LogType::Log:
            return "";
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

Debug::Hook Debug::SetCaptureHook(Hook hook) {
    Hook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

void Debug::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

bool Debug::OpenLogFile(const std::filesystem::path& path) {
    LogState& state = State();
    // Closed before the path is looked at, so an empty path just closes, and a failed open leaves
    // no log file at all.
    state.file.close();
    if (path.empty()) return true;
    state.file.open(path, std::ios::app);
    if (!state.file) {
        std::cerr << "error: cannot open the log file " << path.string() << '\n';
        return false;
    }
    return true;
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    if (state.console) {
        std::cerr << Tag(type) << message << '\n';
    }
    if (state.file.is_open()) {
        state.file << Tag(type) << message << '\n';
        // Flushed per line so that a crash right afterwards does not lose it.
        state.file.flush();
    }
    // The hook gets the message without its tag, and the view may point into a temporary string,
    // so a hook that keeps the text must copy it.
    if (state.hook) state.hook(type, message);
}

}  // namespace engine
