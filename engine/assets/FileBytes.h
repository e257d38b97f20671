#pragma once
// Whole-file reads for assets and byte requests, bounded so that a huge or endless file (a
// device, a FIFO) cannot exhaust memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FileBytes {
    static constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

    // The file's bytes; nullopt with the reason ("no such file", "larger than 64 MiB", ...) in
    // `failure` when it is not a regular file or cannot be read whole.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& failure);
};

}  // namespace engine
