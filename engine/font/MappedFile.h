#pragma once
// A file mapped read-only into memory, whole, for as long as the object lives. The descriptor
// is closed once the mapping is made, so a mapped file holds no open file; the pages are the
// system's file cache, shared with every other reader and read in as they are touched.
//
//   std::string failure;
//   std::optional<MappedFile> font = MappedFile::Open(path, failure);  // nullopt: see failure

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class MappedFile {
public:
    // The mapping of a regular, non-empty file; nullopt with the reason in `failure` (the
    // system's message for a file that cannot be opened or mapped).
    static std::optional<MappedFile> Open(const std::filesystem::path& file, std::string& failure);

    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(const void* data, std::size_t size) : data_(data), size_(size) {}

    const void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
