/*
 * Gives the fuzz harnesses their failure exit, silent log and scratch folders. The log and the
 * folders are set up by function-local statics, so the first call does the work and later calls
 * cost almost nothing. Resource writes go through the folder setup, so the paths exist before the
 * first file.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Debug.h"

namespace fuzzing {

void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

void QuietLog() {
    // Runs once, so a hook that a harness sets afterwards is not overwritten by the next input's
    // call.
    static const bool quiet = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::Debug::SetCaptureHook([](engine::LogType, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

namespace {

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so a reader called next sees the
    // complete file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

const Scratch& Folders() {
    static const Scratch folders = [] {
        Scratch made;
        // Static, so the exit handler can use it without a capture; the process id keeps parallel
        // runs apart. An abort from Require skips that handler and leaves the folders in place.
        static const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                                  ("chargeforge-fuzz-" + std::to_string(getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(base, ignored);
        });
        made.root = base / "assets";
        made.data = base / "data";
        made.outside = base / "outside";
        for (const auto& folder : {made.root, made.data, made.outside})
            std::filesystem::create_directories(folder);
        WriteFile(made.outside / "secret.txt", kSecret);
        std::error_code ignored;  // a second process may have made the link already
        std::filesystem::create_directory_symlink(made.outside, made.root / "escape", ignored);
        std::filesystem::create_symlink(made.outside / "secret.txt", made.root / "leak.txt",
                                        ignored);
        WriteFile(made.root / "inside.txt", "inside");
        engine::Application::SetPaths(made.root, made.data);
        return made;
    }();
    return folders;
}

void WriteResource(const std::filesystem::path& relative, std::string_view bytes) {
    // The path must be relative: joining an absolute one would drop the root.
    WriteFile(Folders().root / relative, bytes);
}

}  // namespace fuzzing
