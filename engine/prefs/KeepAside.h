#pragma once
// Moves a database file that cannot be used out of the way, together with its SQLite companions,
// so that a fresh file can take its place while the old bytes stay for the player or for support.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC time of `when`), adding "-2", "-3", ...
// when that name or one of its companions is taken, and its "-wal", "-shm" and "-journal" files,
// when present, to the same new name with the same suffixes. The companions move first and
// `file` last, so that a kill in between never leaves a log under the live name without its
// file; a `file` that is missing (its companions left behind by such a kill of an older build)
// is fine, its companions are kept. Never replaces an existing file. Returns the new name of
// `file`, or nothing with `error` describing the failure.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when,
                                               std::string& error);

}  // namespace engine
