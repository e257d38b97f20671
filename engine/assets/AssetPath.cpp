/*
 * Checks resource paths in two stages. Refusal looks only at the text; Resolve then follows links
 * on disk and uses IsInside to compare the result with a root whose links are already followed.
 * Filesystem errors arrive as error codes and end as nullopt or Missing, not as exceptions.
 */
#include "engine/assets/AssetPath.h"

#include <system_error>

#include "engine/core/Application.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::optional<std::filesystem::path> AssetPath::Root() {
    const std::string& dataPath = Application::dataPath();
    if (dataPath.empty()) {
        Debug::LogError("Resources: no resource root is set");
        return std::nullopt;
    }
    auto root = ExistingFolder(dataPath);
    if (!root)
        Debug::LogError("Resources: the resource root " + Quoted(dataPath) + " is not a folder");
    return root;
}

std::filesystem::path AssetPath::RootParent() {
    std::filesystem::path root(Application::dataPath());
    // A trailing slash leaves an empty last name, so "/game/assets/" first becomes "/game/assets";
    // without this step the result would be "/game/assets" instead of "/game".
    if (!root.has_filename()) root = root.parent_path();
    return root.parent_path();
}

std::optional<std::filesystem::path> AssetPath::ExistingFolder(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    std::error_code error;
    auto resolved = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(resolved, error)) return std::nullopt;
    return resolved;
}

std::optional<std::string> AssetPath::Refusal(std::string_view path, bool isFolder) {
    if (path.empty()) {
        if (isFolder) return std::nullopt;
        return "an empty path";
    }
    if (path.front() == '/') return Quoted(path) + ": absolute paths are not allowed";
    if (path.find('\\') != std::string_view::npos) {
        return Quoted(path) + ": names are separated by \"/\", not \"\\\"";
    }
    if (path.find('\0') != std::string_view::npos)
        return Quoted(path) + ": it holds a NUL character";
    std::string_view rest = path;
    // Only one slash is dropped: folder "a//" becomes "a/", whose empty last segment is refused
    // below.
    if (isFolder && rest.back() == '/') rest.remove_suffix(1);
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment == "..") return Quoted(path) + ": \"..\" is not allowed";
        if (segment.empty() || segment == ".") {
            return Quoted(path) + ": empty and \".\" names are not allowed";
        }
        // No slash left means the last segment has passed too. A file path "a/" does not stop here
        // at "a": its slash leaves an empty rest, which is refused on the next turn.
        if (slash == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(slash + 1);
    }
}

ResolvedFile AssetPath::Resolve(const std::filesystem::path& root,
                                const std::filesystem::path& candidate) {
    std::error_code error;
    // weakly_canonical follows the links of the part that exists, so a link out of the root is
    // caught even when its target is missing.
    auto resolved = std::filesystem::weakly_canonical(candidate, error);
    if (error) return {};
    if (!IsInside(root, resolved)) return {ResolvedFile::Status::Outside, {}};
    // An existence check that fails with an error also counts as Missing.
    if (!std::filesystem::exists(resolved, error)) return {};
    return {ResolvedFile::Status::Found, std::move(resolved)};
}

bool AssetPath::IsInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto rootPart = root.begin();
    auto pathPart = path.begin();
    // Whole names are compared, so "/game/assets2" is not inside "/game/assets", though a plain
    // text prefix test would accept it. A `path` that runs out of names before the root does is
    // not inside either.
    for (; rootPart != root.end(); ++rootPart, ++pathPart) {
        if (pathPart == path.end() || *rootPart != *pathPart) return false;
    }
    return true;
}

}  // namespace engine
