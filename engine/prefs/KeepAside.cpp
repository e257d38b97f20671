#include "engine/prefs/KeepAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};
constexpr int kMostCopiesPerSecond = 1000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool Taken(const std::filesystem::path& candidate) {
    if (Exists(candidate)) return true;
    for (std::string_view companion : kCompanions) {
        if (Exists(WithSuffix(candidate, companion))) return true;
    }
    return false;
}

// Renames without ever replacing `to`; returns 0 or the errno, EEXIST when `to` exists. Where the
// file system cannot rename that way, a hard link and then removing the old name keep the promise.
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(from.c_str(), to.c_str()) != 0 || unlink(from.c_str()) != 0) return errno;
    return 0;
}

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::string Describe(const std::filesystem::path& from, const std::filesystem::path& to,
                     int errorNumber) {
    return "cannot move " + from.string() + " to " + to.string() + ": " +
           std::strerror(errorNumber);
}

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when,
                                               std::string& error) {
    const std::filesystem::path base = WithSuffix(file, ".corrupt-" + Stamp(when));
    for (int copy = 1; copy <= kMostCopiesPerSecond; ++copy) {
        const std::filesystem::path kept =
            copy == 1 ? base : WithSuffix(base, "-" + std::to_string(copy));
        if (Taken(kept)) continue;
        if (const int failure = MoveWithoutReplacing(file, kept); failure != 0) {
            if (failure == EEXIST) continue;  // made by someone else since it was checked
            error = Describe(file, kept, failure);
            return std::nullopt;
        }
        for (std::string_view companion : kCompanions) {
            const std::filesystem::path from = WithSuffix(file, companion);
            const std::filesystem::path to = WithSuffix(kept, companion);
            if (!Exists(from)) continue;
            if (const int failure = MoveWithoutReplacing(from, to); failure != 0) {
                error = Describe(from, to, failure);
                return std::nullopt;
            }
        }
        return kept;
    }
    error = "no free name for a copy of " + file.string();
    return std::nullopt;
}

}  // namespace engine
