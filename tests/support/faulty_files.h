#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/platform.h"

namespace platform {

/// A real folder whose disk a test can fill up.
class FaultyFiles : public DiskFiles {
public:
    using DiskFiles::DiskFiles;
    /// From now on every write is cut short after this many bytes, and fails with `error`.
    void FailWritesAfter(std::size_t bytes, int error = ENOSPC) {
        room = bytes;
        failure = error;
    }
    /// From now on every write of the file `name`, and only of it, fails as on a full disk.
    void FailWritesTo(std::string name) { failingFile = std::move(name); }
    void StopFailing() {
        room.reset();
        failingFile.reset();
    }
    /// How many writes and appends have been tried.
    int WriteCount() const { return writeCount; }

    /// For `PlatformOptions::files` and `GameOptions::files`.
    static Files& On(const std::string& folder) { return Use<Files, FaultyFiles>(folder); }

    bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) override {
        isWritingFailingFile = name == failingFile;
        const bool written = DiskFiles::Write(name, bytes, access);
        isWritingFailingFile = false;
        return written;
    }

private:
    bool WriteBytes(int descriptor, std::string_view bytes) override {
        ++writeCount;
        if (isWritingFailingFile) {
            errno = ENOSPC;
            return false;
        }
        if (!room) return DiskFiles::WriteBytes(descriptor, bytes);
        DiskFiles::WriteBytes(descriptor, bytes.substr(0, *room));
        errno = failure;
        return false;
    }

    std::optional<std::size_t> room;
    std::optional<std::string> failingFile;
    bool isWritingFailingFile = false;
    int failure = 0;
    int writeCount = 0;
};

}  // namespace platform
