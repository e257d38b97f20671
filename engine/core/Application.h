#pragma once
// The running application: where its data lives, which platform it runs on, and the focus,
// pause and quit notifications, which reach every active and enabled script:
//   window focus gained / lost          -> OnApplicationFocus(true / false)
//   window minimised / restored         -> OnApplicationPause(true / false)
//   the close button or Application::Quit -> OnApplicationQuit, then the main loop ends
//
// This is the ground floor, so it knows neither the scripts nor the platform. It keeps the state
// and tells a change to its listeners, which the frame loop (engine/loop/PlayerLoop.cpp) sets at
// start-up to its walk over the behaviours; opening an address goes to the opener the platform
// backend (engine/backend/) sets. Without a listener a notification only changes the state;
// without an opener an address is refused with an error line.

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

    // False in the game: there is no editor. Tests of the editor-side tools set it to run the
    // paths their tools take only in an editor (gizmos); a reset makes it false again.
    static bool isEditor();
    static void SetEditor(bool editor);

    static bool isFocused();
    static bool isPaused();
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // Opens the address in the system's browser; only logged when running headless.
    static void OpenURL(std::string_view url);
    // Opens `url` or writes the error line saying why it could not.
    using UrlOpener = void (*)(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);

    // Asks the main loop to end after the current frame. A run that ends on a fault it cannot
    // go on with (a broken scene) gives a non-zero exit code; the first one given is kept.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // Called by the platform event pump; each sends its notification only on a change.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    // Sends OnApplicationQuit once.
    static void NotifyQuit();

    struct Listeners {
        void (*focus)(bool hasFocus) = nullptr;
        void (*pause)(bool paused) = nullptr;
        void (*quit)() = nullptr;
    };
    static void SetListeners(Listeners listeners);

    // Back to the state of a fresh start (between tests); the listeners and the opener stay.
    static void Reset();
};

}  // namespace engine
