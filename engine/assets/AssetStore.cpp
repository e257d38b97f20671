/*
 * Replaces content files so that readers see either the old bytes or the new ones. Write first has
 * Locate turn the resource path into a real file inside a writable folder, then hands it to
 * WriteAtomically, which fills and flushes a temporary file, runs the optional hook, renames and
 * flushes the folder. The helpers pass a failure up as text, with nullopt for success, and Write
 * alone turns that text into its error line.
 */
#include "engine/assets/AssetStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads errno, so it must be called straight after the failing call, before another one can change
// the value.
std::string SystemReason(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Writes every byte and flushes the file to the disk; the reason when it could not.
std::optional<std::string> WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemReason("open");
    std::optional<std::string> failure;
    std::size_t written = 0;
    // One write may take fewer bytes than it was given: if 6 of 10 are taken, the next turn starts
    // at offset 6 and asks for 4. A call interrupted by a signal (EINTR) is simply tried again.
    while (!failure && written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0)
            failure = SystemReason("write");
        else
            written += static_cast<std::size_t>(step);
    }
    if (!failure && ::fsync(fd) != 0) failure = SystemReason("fsync");
    // The descriptor is closed after a failure too, so that it does not leak, but the earlier
    // reason is the one kept.
    if (::close(fd) != 0 && !failure) failure = SystemReason("close");
    return failure;
}

// Makes a rename inside `folder` last across a crash.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SystemReason("open folder");
    const bool synced = ::fsync(fd) == 0;
    std::optional<std::string> failure;
    // The reason is built before the close below, which could overwrite errno.
    if (!synced) failure = SystemReason("fsync folder");
    ::close(fd);
    return failure;
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root, std::vector<std::string> writableFolders)
    : root_(std::move(root)), writableFolders_(std::move(writableFolders)) {
    for (std::string& folder : writableFolders_) {
        // The ending "/" makes the prefix test in Locate compare whole names: "Prefab/Weapon/"
        // does not match "Prefab/Weapons/x.json".
        if (!folder.ends_with('/')) folder += '/';
    }
}

std::optional<std::filesystem::path> AssetStore::Locate(std::string_view path) const {
    if (auto refusal = AssetPath::Refusal(path)) {
        Debug::LogError("AssetStore: " + *refusal);
        return std::nullopt;
    }
    const std::string* folder = nullptr;
    for (const std::string& writable : writableFolders_) {
        // The path must be longer than the folder, since the folder alone names no file.
        if (path.size() > writable.size() && path.starts_with(writable)) folder = &writable;
    }
    if (!folder) {
        std::string list;
        for (const std::string& writable : writableFolders_) {
            list += (list.empty() ? "" : ", ") + writable;
        }
        Debug::LogError("AssetStore: " + Quoted(path) + " is outside the folders it may write (" +
                        list + ")");
        return std::nullopt;
    }
    std::error_code error;
    // Without its trailing "/", which would leave an empty last name in the path.
    const std::string_view folderName = std::string_view(*folder).substr(0, folder->size() - 1);
    // weakly_canonical follows links in the part of a path that exists and only normalizes the
    // rest, so a file that is yet to be made can be located too. The folder is resolved the same
    // way because it may itself be reached through a link.
    const auto folderPath = std::filesystem::weakly_canonical(root_ / folderName, error);
    auto target = std::filesystem::weakly_canonical(root_ / std::string(path), error);
    if (error || !AssetPath::IsInside(folderPath, target) || target == folderPath) {
        Debug::LogError("AssetStore: " + Quoted(path) + " leads out of " + Quoted(*folder));
        return std::nullopt;
    }
    return target;
}

bool AssetStore::Write(std::string_view path, std::string_view bytes) {
    const auto target = Locate(path);
    if (!target) return false;
    if (auto failure = WriteAtomically(*target, bytes)) {
        Debug::LogError("AssetStore: could not write " + Quoted(path) + ": " + *failure);
        return false;
    }
    return true;
}

std::optional<std::string> AssetStore::WriteAtomically(const std::filesystem::path& target,
                                                       std::string_view bytes) const {
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make its folder: " + error.message();
    // Kept in the target's own folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = folder / ("." + target.filename().string() + ".tmp");
    std::optional<std::string> failure = WriteAndSync(temporary, bytes);
    if (!failure && beforeRename_) failure = beforeRename_();
    if (!failure) {
        std::filesystem::rename(temporary, target, error);
        if (error) failure = "rename: " + error.message();
    }
    if (failure) {
        // Reusing `error` loses nothing, as its message is already copied into `failure`.
        std::filesystem::remove(temporary, error);
        return failure;
    }
    return SyncFolder(folder);
}

}  // namespace engine
