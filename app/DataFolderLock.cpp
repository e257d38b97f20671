/*
 * Opens the lock file and tries to lock it without waiting. The object handed out owns the
 * descriptor, and its destructor closes it, so the lock lives exactly as long as the last object
 * it was moved into.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        std::cerr << "chargeforge: cannot use the data folder " << dir.string()
                  << ": its lock file cannot be opened: " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so the reason flock failed is kept before the descriptor goes.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) {
            std::cerr << "chargeforge: the data folder " << dir.string()
                      << " is in use by another game; only one game may run on it\n";
        } else {
            std::cerr << "chargeforge: cannot lock the data folder " << dir.string() << ": "
                      << std::strerror(error) << '\n';
        }
        return std::nullopt;
    }
    return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : mDescriptor(other.mDescriptor) {
    // With -1 the moved-from object closes nothing. Take relies on this: its temporary dies right
    // after the optional is built from it.
    other.mDescriptor = -1;
}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor of the open file drops the lock.
    if (mDescriptor >= 0) close(mDescriptor);
}
