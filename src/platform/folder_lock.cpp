#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

FolderLock::FolderLock(const std::string& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // On a file system that has no locks, the game runs without one.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor);
    throw std::runtime_error("the game is already running on the data folder " + folder +
                             "; close it, or name another folder with --data-dir");
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace platform
