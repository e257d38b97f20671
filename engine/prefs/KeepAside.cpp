#include "engine/prefs/KeepAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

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
        // The companions go first and the file last: a kill in between leaves the file under
        // its own name without its log, which the next open judges (and keeps aside) again.
        // The other order would leave the log under the live name beside no file, and SQLite
        // would drop it as stale.
        std::vector<std::filesystem::path> from, to;
        for (std::string_view companion : kCompanions) {
            if (!Exists(WithSuffix(file, companion))) continue;
            from.push_back(WithSuffix(file, companion));
            to.push_back(WithSuffix(kept, companion));
        }
        if (Exists(file)) {  // a log left without its file by a kill is kept all the same
            from.push_back(file);
            to.push_back(kept);
        }
        bool taken = false;
        for (std::size_t i = 0; i < from.size() && !taken; ++i) {
            if (const int failure = MoveWithoutReplacing(from[i], to[i]); failure != 0) {
                // A name made by someone else since it was checked: another name, unless some
                // of the family already moved under this one.
                taken = failure == EEXIST && i == 0;
                if (!taken) {
                    error = Describe(from[i], to[i], failure);
                    return std::nullopt;
                }
            }
        }
        if (!taken) return kept;
    }
    error = "no free name for a copy of " + file.string();
    return std::nullopt;
}

}  // namespace engine
