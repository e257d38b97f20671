/*
 * Reads a whole file into a string, but only after its type and size have been checked without
 * opening it.
 */
#include "engine/assets/FileBytes.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> FileBytes::Read(const std::filesystem::path& file,
                                           std::string& failure) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        failure = "no such file";
        return std::nullopt;
    }
    // Tested before the open below, since opening a FIFO can block until something writes to it.
    if (!std::filesystem::is_regular_file(status)) {
        failure = "not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        failure = "cannot tell its size: " + error.message();
        return std::nullopt;
    }
    // The limit itself is allowed: 67108864 bytes pass, one more is refused as "larger than 64
    // MiB".
    if (size > kMaxBytes) {
        failure = "larger than " + std::to_string(kMaxBytes / (1024u * 1024u)) + " MiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Asks for exactly the size measured above, so a file that has shrunk since then fails instead
    // of coming back padded with zeros. An empty file gives an empty string.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        failure = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
