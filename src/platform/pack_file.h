#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files;

/// A download on its way to its file in the data folder, one piece at a time, so that it is never held whole in
/// memory. The pieces go to "<name>.part", reached through the folder as every file is; only once the part's size and
/// checksum have been read back from the disk does it take the file's name. A part that is not kept is removed.
class PackFile {
public:
    /// Begins an empty part; `IsOpen` tells whether that worked.
    PackFile(Files& files, std::string name);
    ~PackFile();
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    /// Until a part is kept.
    bool IsOpen() const { return descriptor >= 0; }
    /// False once a write has failed, which is logged.
    bool Add(std::string_view piece);
    std::uint64_t Size() const { return size; }
    /// Reads back at most `budget` more bytes of the part: nothing while some are left, then whether the disk holds
    /// `expected` bytes (when given) with the checksum of what was added.
    std::optional<bool> Check(std::optional<std::uint64_t> expected, std::size_t budget);
    /// Gives the checked part the file's name, replacing an older file.
    bool Keep();
    /// Removes the part.
    void Discard();

private:
    void Close();

    Files& files;
    std::string name;
    std::string part;
    /// For the log.
    std::string partPath;
    int descriptor = -1;
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;
    /// How far the reading back has come, and the checksum of what it read.
    std::uint64_t checked = 0;
    std::uint32_t readChecksum = 0;
};

}  // namespace platform
