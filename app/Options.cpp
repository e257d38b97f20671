/*
 * Turns the command line into Options, or into an exit code once a message or the help text is
 * printed. CLI11 fills the fields first; the steps after it settle what depends on other options,
 * in a fixed order: the data folder, the assets folder, the scene file looked up in that folder,
 * and last the input session. Each of these checks returns code 2 and no options when it fails.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/render/Screen.h"

namespace {

// $XDG_DATA_HOME/chargeforge, or ~/.local/share/chargeforge.
std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME below. With
    // XDG_DATA_HOME at "/data" the result is "/data/chargeforge".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "chargeforge";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "chargeforge";
    }
    // With neither variable the folder depends on where the game was started.
    return std::filesystem::current_path() / "chargeforge-data";
}

// The assets beside the executable when installed, else those of the source tree.
std::filesystem::path DefaultAssetsDir(const char* argv0) {
    // The error_code overloads report failure without throwing, so a path that cannot be resolved
    // falls through to the source tree's assets. For "/opt/cf/chargeforge" the folder tried first
    // is "/opt/cf/assets".
    std::error_code error;
    const auto beside = std::filesystem::absolute(argv0, error).parent_path() / "assets";
    if (!error && std::filesystem::is_directory(beside, error)) return beside;
    return CF_SOURCE_ASSETS_DIR;
}

// The source tree's content when it is there (a build's own tree), else nothing.
std::filesystem::path EditorAssetsDir() {
    std::error_code error;
    const std::filesystem::path source = CF_SOURCE_ASSETS_DIR;
    // The empty path is the signal on which ParseOptions refuses --editor.
    return std::filesystem::is_directory(source, error) ? source : std::filesystem::path();
}

constexpr const char* kEditorScene = "LevelEditor";

// A plain name (no folders) whose file is there; the scene loader checks the rest.
bool SceneFileExists(const std::filesystem::path& assetsDir, const std::string& name) {
    // The name becomes part of a path, so a separator such as the one in "a/b" is refused before
    // the disk is asked.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "..")
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(assetsDir / "Scenes" / (name + ".json"), error);
}

// CLI11's own check of this names its range as the whole span of a double, 309 digits long.
const CLI::Validator kPositiveNumber(
    [](const std::string& text) -> std::string {
        double value = 0.0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // An empty string tells CLI11 the value is accepted; other text is the error shown.
        // from_chars stops at the first character it cannot use, so comparing stop with end
        // refuses "5x", and isfinite refuses "inf" and "nan", which from_chars does parse.
        if (error == std::errc{} && stop == end && std::isfinite(value) && value > 0.0) return {};
        return "must be a positive number, not " + text;
    },
    "POSITIVE");

// An explicit empty folder name would fall back to the player's real data folder.
const CLI::Validator kNonEmptyFolder(
    [](const std::string& text) -> std::string {
        return text.empty() ? "must name a folder, not be empty" : std::string{};
    },
    "FOLDER");

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app{"ChargeForge: an idle auto-battle game.", "chargeforge"};
    app.add_flag("--headless", options.headless, "Run without a window, printing a status line");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(kPositiveNumber);
    app.add_option("--seconds", options.seconds, "Stop after S seconds of game time")
        ->check(kPositiveNumber);
    app.add_flag("--fast", options.fast, "Fixed time steps as fast as possible");
    app.add_option("--seed", options.seed, "Seed of the shared random generator");
    app.add_option("--data-dir", options.dataDir, "Folder for the player's data")
        ->default_str("$XDG_DATA_HOME/chargeforge, or ~/.local/share/chargeforge")
        ->check(kNonEmptyFolder);
    app.add_option("--assets", options.assetsDir, "Folder the game's content is read from")
        ->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", options.screenshot,
                   "Draw offscreen and save the last frame as this PNG file");
    app.add_option("--scene", options.scene,
                   "Show the scene file Scenes/NAME.json of the content instead of the game");
    app.add_flag("--check-content", options.checkContent,
                 "Check the content, print one line per fault, exit 1 when there is one");
    app.add_flag("--editor", options.editor,
                 "Open the level editor over --assets (default: the source tree's assets)");
    app.add_flag("--developer", options.developer,
                 "Open the developer panels over the game (a DEV button in the corner)");
    std::optional<std::filesystem::path> input;
    app.add_option("--input", input,
                   "Replay the recorded input session FILE on the fixed step, then stop");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "chargeforge: " << error.what() << "\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    // Empty can only mean that --data-dir was not given, as kNonEmptyFolder has already refused an
    // explicit empty name.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.editor) {
        // The editor writes what it edits: into the folder named, or the source tree's content,
        // never into a copy beside the executable that the next build replaces.
        if (options.assetsDir.empty()) options.assetsDir = EditorAssetsDir();
        if (options.assetsDir.empty()) {
            std::cerr << "chargeforge: --editor needs --assets DIR (the source tree's assets "
                         "are not here)\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        // This replaces a scene named with --scene, and the file check below then covers the
        // editor's scene too.
        options.scene = kEditorScene;
    }
    // An editor run never gets its folder here: the block above has filled it or returned.
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir(argv[0]);
    // The lookup needs the final assets folder, so it must stay after every step that can set it.
    if (options.scene && !SceneFileExists(options.assetsDir, *options.scene)) {
        std::cerr << "chargeforge: --scene: no scene file Scenes/" << *options.scene << ".json in "
                  << options.assetsDir.string() << "\nRun with --help for the options.\n";
        return {std::nullopt, 2};
    }
    if (input) {
        std::string failure;
        auto session = engine::InputSession::Read(*input, failure);
        if (session && (session->windowWidth != engine::kDesignWidth ||
                        session->windowHeight != engine::kDesignHeight)) {
            failure = input->string() + ": recorded for a " + std::to_string(session->windowWidth) +
                      " x " + std::to_string(session->windowHeight) + " window, not the game's " +
                      std::to_string(engine::kDesignWidth) + " x " +
                      std::to_string(engine::kDesignHeight);
            // Dropping the session lets the one test below report both an unreadable file and a
            // wrong window size, each with its own text in failure.
            session.reset();
        }
        if (!session) {
            std::cerr << "chargeforge: --input: " << failure
                      << "\nRun with --help for the options.\n";
            return {std::nullopt, 2};
        }
        // Copies of Options share this one session, and with it the script's place in the replay.
        options.input = std::make_shared<engine::InputSession>(std::move(*session));
        // A replay runs as if --fast were given: RunGame then advances its clock by 1/60 s a frame
        // and does not sleep.
        options.fast = true;
    }
    return {options, 0};
}
