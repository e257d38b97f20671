#pragma once
// The running application: where its data lives, which platform it runs on, and the focus,
// pause and quit notifications, which reach every active and enabled script:
//   window focus gained / lost          -> OnApplicationFocus(true / false)
//   window minimised / restored         -> OnApplicationPause(true / false)
//   the close button or Application::Quit -> OnApplicationQuit, then the main loop ends

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

struct Application {
    static RuntimePlatform platform();
    // The folder the game's content is read from.
    static const std::string& dataPath();
    // The folder the player's data (preferences, logs) is kept in.
    static const std::string& persistentDataPath();
    static void SetPaths(const std::filesystem::path& dataPath,
                         const std::filesystem::path& persistentDataPath);

    static bool isFocused();
    static bool isPaused();
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Opens the address in the system's browser; only logged when running headless.
    static void OpenURL(std::string_view url);

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool quitRequested();

    // Called by the platform event pump; each sends its notification only on a change.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    // Sends OnApplicationQuit once.
    static void NotifyQuit();

    // Back to the state of a fresh start (between tests).
    static void Reset();
};

}  // namespace engine
