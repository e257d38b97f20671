#pragma once
// One game per data folder: an exclusive advisory lock (flock) on "chargeforge.lock" in the
// folder, taken before anything else there is opened and held until the object goes. The system
// drops it when the process ends in any way, a SIGKILL included, so a killed game never leaves
// the folder locked.
//
//   std::optional<DataFolderLock> lock = DataFolderLock::Take(dir);
//   if (!lock) return 1;  // one line on stderr named the folder and why
//
// The lock file holds nothing and is never removed: removing it would let a third game lock a
// new file while a second still holds the old one.

#include <filesystem>
#include <optional>

class DataFolderLock {
public:
    static constexpr const char* kFileName = "chargeforge.lock";

    // The folder's lock, or nothing after one line on stderr: another game holds it, or the lock
    // file cannot be opened.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& dir);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) : mDescriptor(descriptor) {}

    int mDescriptor = -1;
};
