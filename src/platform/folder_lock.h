#pragma once

#include <string>

namespace platform {

/// Keeps other copies of the game out of a data folder, where each would save over the other's progress. The system
/// lets go of it however the process ends, so a crash leaves nothing to clean up.
class FolderLock {
public:
    /// Throws std::runtime_error, with a line for the player, when another copy holds the folder.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace platform
