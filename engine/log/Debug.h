#pragma once
// The engine log. Every message is one line, written to stderr and to the log file (once one is
// opened, normally in the data folder), and handed to the capture hook so that tests can assert
// exact messages.

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

struct Color;
struct Vector3;

enum class LogType { Log, Warning, Error, Exception };

struct Debug {
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);

    // A line in world space for debugging, white or in `color`, for one frame or `duration`
    // seconds. Defined with the debug-line list (engine/render/DebugLines.h), so the log, at the
    // bottom of the engine, needs no render type.
    static void DrawLine(const Vector3& start, const Vector3& end);
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                         float duration = 0.0f);

    // One hook at a time; an empty function removes it. Returns the hook it replaced.
    using Hook = std::function<void(LogType, std::string_view)>;
    static Hook SetCaptureHook(Hook hook);

    // Lines go to stderr unless this is turned off (tests that capture keep the console quiet).
    static void SetConsoleEnabled(bool enabled);

    // Appends to the file from now on; false and an error line on stderr when it cannot be
    // opened. An empty path closes the current file.
    static bool OpenLogFile(const std::filesystem::path& path);

private:
    static void Write(LogType type, std::string_view message);
};

}  // namespace engine
