#pragma once
// Where resources are read from, and the rules every resource path must follow.
//
// The resource root is Application::dataPath() (the app sets it from --assets; tests point it at
// a folder of their own). A resource path names a file below the root without its extension:
// "Prefab/Weapon/sword" is names separated by single "/", relative to the root. Refused, each
// with one error line naming the path: the empty path, absolute paths ("/x"), "." and ".."
// segments, empty segments ("a//b", a trailing "/"), "\" and NUL characters, and any file whose
// location, once every symbolic link is followed, lies outside the root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ResolvedFile {
    enum class Status { Found, Missing, Outside };
    Status status = Status::Missing;
    std::filesystem::path path;  // with links followed; set when Found
};

struct AssetPath {
    // The resource root with links followed; nullopt and an error line when it is not set or is
    // not a folder.
    static std::optional<std::filesystem::path> Root();
    // The folder holding the resource root: "/game/assets" and "/game/assets/" both give
    // "/game". Packaged resources beside the root are found from here.
    static std::filesystem::path RootParent();
    // `folder` with links followed, or nullopt when it is empty or not a folder.
    static std::optional<std::filesystem::path> ExistingFolder(const std::string& folder);

    // Why `path` breaks the rules above ("\"../x\": \"..\" is not allowed"), or nullopt when it
    // keeps them. A folder may also be empty (the root itself) and end with one "/".
    static std::optional<std::string> Refusal(std::string_view path, bool isFolder = false);

    // `candidate` (a path below `root`) with every link followed: Found when it exists inside
    // `root`, Outside when it leads out of it (existing or not), else Missing. `root` must
    // already have its links followed.
    static ResolvedFile Resolve(const std::filesystem::path& root,
                                const std::filesystem::path& candidate);

    // Whether `path` is `root` or lies below it; both must have their links followed (so they
    // hold no "..", no "." and no trailing "/").
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace engine
