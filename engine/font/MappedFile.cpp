/*
 * Holds a whole file as read-only memory with one owner at a time: Open checks and maps it, the
 * move operations hand the mapping on, and the destructor unmaps it. A null data_ means the object
 * owns nothing, which is how a move leaves its source.
 */
#include "engine/font/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file,
                                           std::string& failure) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    std::optional<MappedFile> mapped;
    // An empty file is turned away here because mmap refuses a length of 0.
    if (fstat(descriptor, &status) != 0) {
        failure = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode) || status.st_size <= 0) {
        failure = "not a regular file with contents";
    } else {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (data == MAP_FAILED) {
            failure = std::strerror(errno);
        } else {
            // The move empties the temporary, so its destructor unmaps nothing.
            mapped = MappedFile(data, size);
        }
    }
    // Reached on success and failure alike; a mapping outlives its descriptor.
    close(descriptor);
    return mapped;
}

MappedFile::~MappedFile() {
    if (data_) munmap(const_cast<void*>(data_), size_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // Overwriting data_ first would lose the only pointer to the old mapping.
        if (data_) munmap(const_cast<void*>(data_), size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

}  // namespace engine
