/*
 * Writes a download to a part file and compares it with the disk before it takes its final name.
 * Add keeps a running size and checksum of what it was given, and Check syncs the part and rereads
 * it in steps. Callers add every piece, repeat Check until it answers, and call Keep only after
 * true, since Keep does not test that itself.
 */
#include "platform/pack_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/checksum.h"
#include "engine/base/log.h"
#include "platform/files.h"

namespace platform {

PackFile::PackFile(Files& files, std::string name)
    : files(files),
      name(std::move(name)),
      part(this->name + ".part"),
      partPath(files.Folder() + "/" + part),
      descriptor(files.Begin(part)) {}

PackFile::~PackFile() {
    Discard();
}

void PackFile::Discard() {
    // After Keep the descriptor is -1, so the destructor leaves the kept file alone.
    if (!IsOpen()) return;
    Close();
    files.Remove(part);
}

void PackFile::Close() {
    close(descriptor);
    descriptor = -1;
}

bool PackFile::Add(std::string_view piece) {
    if (!IsOpen()) return false;
    // Counted before writing, so after a failed write the size exceeds what the disk holds and
    // Check refuses the part.
    checksum = engine::Crc32(piece, checksum);
    size += piece.size();
    while (!piece.empty()) {
        const ssize_t count = write(descriptor, piece.data(), piece.size());
        if (count < 0 && errno != EINTR) {
            engine::LogError("Cannot write {}: {}", partPath, std::strerror(errno));
            return false;
        }
        // A write may take only some of the bytes; an interrupted one takes none and is repeated.
        if (count > 0) piece.remove_prefix(count);
    }
    return true;
}

std::optional<bool> PackFile::Check(std::optional<std::uint64_t> expected, std::size_t budget) {
    if (!IsOpen()) return false;
    if (checked == 0) {
        struct stat status {};
        if (fsync(descriptor) != 0 || fstat(descriptor, &status) != 0) {
            engine::LogError("Cannot keep {}: {}", partPath, std::strerror(errno));
            return false;
        }
        const auto stored = static_cast<std::uint64_t>(status.st_size);
        if (stored != size || (expected && stored != *expected)) {
            engine::LogWarning("{} holds {} bytes instead of {}", partPath, stored, expected.value_or(size));
            return false;
        }
    }
    std::vector<char> block(1 << 20);
    while (checked < size && budget > 0) {
        // With 2.5 MiB written and a budget of 1 MiB, two calls return nothing and the third reads
        // the last half and answers.
        const std::size_t wanted = std::min<std::uint64_t>({block.size(), size - checked, budget});
        const ssize_t count = pread(descriptor, block.data(), wanted, static_cast<off_t>(checked));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            engine::LogError("Cannot read {} back: {}", partPath, count < 0 ? std::strerror(errno) : "it is shorter");
            return false;
        }
        readChecksum = engine::Crc32({block.data(), static_cast<std::size_t>(count)}, readChecksum);
        checked += count;
        budget -= count;
    }
    if (checked < size) return std::nullopt;
    if (readChecksum != checksum) engine::LogWarning("{} changed on the disk as it was written", partPath);
    return readChecksum == checksum;
}

bool PackFile::Keep() {
    // Renamed while still open: if that fails, Discard can still remove the part.
    if (!IsOpen() || !files.Rename(part, name)) return false;
    Close();
    return true;
}

}  // namespace platform
