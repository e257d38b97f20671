#pragma once
// The command line of the game.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputSession.h"

struct Options {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this many seconds of game time
    bool fast = false;              // fixed steps as fast as possible, no waiting for the clock
    std::optional<unsigned> seed;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> scene;  // a scene of the content to show instead of the game
    bool checkContent = false;         // check the content and exit: 0 clean, 1 with faults
    // The level editor (the scene LevelEditor) over assetsDir, with the store that writes its
    // level maps there installed.
    bool editor = false;
    bool developer = false;  // open the developer panels over the game
    // A recorded session to replay (--input): the run takes its input from it, on the fixed step,
    // and ends when it is used up (or earlier by --frames / --seconds).
    std::shared_ptr<engine::InputSession> input;
    // Called between frames when the session reaches a mark (in-process runs only).
    std::function<void(const std::string& mark)> onMark;
    // Called after every frame (in-process runs only: the balance run's player acts here).
    std::function<void()> afterFrame;
};

// Parses the command line. Returns the options, or an exit code: 0 after --help, 2 after a bad
// option (its message already printed).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};
ParsedOptions ParseOptions(int argc, char** argv);
