#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0666)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        const int reason = errno;
        if (IsOpen()) close(descriptor);
        errno = reason;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

bool Fail(std::string_view action, const std::string& path) {
    engine::LogError("Cannot {} {}: {}", action, path, std::strerror(errno));
    return false;
}

/// Why what is at `path` can never be added to, or nothing when it can, or when nothing is there.
const char* Unusable(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return nullptr;
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? "it is a link to nothing" : nullptr;
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) return "it cannot be read or written";
    return nullptr;
}

bool IsRegular(const OpenFile& file) {
    struct stat status {};
    return fstat(file.descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Returns the folder that holds `path`. If it cannot be made, opening the file will say why.
std::string MakeParentFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ignored;
    fs::create_directories(parent, ignored);
    return parent;
}

}  // namespace

DiskFiles::DiskFiles(std::string path) : folder(std::move(path)) {
    // Past the limit on a file's size, a write should fail like any other, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
    folder = fs::canonical(folder);
}

bool DiskFiles::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DiskFiles::Read(std::string_view name, std::size_t limit) const {
    const std::string path = PathOf(name);
    try {
        return ReadWholeFile(path, limit);
    } catch (const std::runtime_error& error) {
        engine::LogError("Cannot read {}: {}", path, error.what());
        return std::nullopt;
    }
}

bool DiskFiles::Write(std::string_view name, std::string_view bytes, FileAccess access) {
    const std::string path = PathOf(name);
    const std::string parent = MakeParentFolder(path);
    const std::string draft = path + ".tmp";
    unlink(draft.c_str());  // One left by a crash may have other permissions.

    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    const bool written = file.IsOpen() && WriteBytes(file.descriptor, bytes) && fsync(file.descriptor) == 0 &&
                         rename(draft.c_str(), path.c_str()) == 0;
    NoteWrite(path, written);
    if (!written) {
        unlink(draft.c_str());
        return false;
    }
    // The rename itself survives a power cut only once the folder is synced.
    const OpenFile directory(parent, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) fsync(directory.descriptor);
    return true;
}

void DiskFiles::NoteWrite(const std::string& path, bool written) {
    const int reason = errno;
    const auto failing = failingWrites.find(path);
    if (written) {
        if (failing == failingWrites.end()) return;
        failingWrites.erase(failing);
        return engine::Log("Wrote {} again", path);
    }
    if (failing != failingWrites.end() && failing->second == reason) return;
    failingWrites[path] = reason;
    errno = reason;
    Fail("write", path);
}

bool DiskFiles::Append(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    MakeParentFolder(path);
    if (const char* unusable = Unusable(path)) {
        engine::LogError("Cannot append to {}: {}, so it is kept aside", path, unusable);
        if (!RenameAside(name)) return false;
    }
    // Opening a pipe for writing would wait for a reader; this fails instead, should one appear meanwhile.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY);
    bool appended = file.IsOpen() && IsRegular(file);
    if (file.IsOpen() && !appended) errno = EINVAL;  // It became something else since it was looked at.
    if (!appended) {
        NoteWrite(path, false);
        return false;
    }
    const off_t oldSize = lseek(file.descriptor, 0, SEEK_END);
    appended = WriteBytes(file.descriptor, bytes);
    NoteWrite(path, appended);
    if (!appended && ftruncate(file.descriptor, oldSize) != 0) Fail("restore", path);
    return appended;
}

bool DiskFiles::KeepCopy(std::string_view name, std::string_view copy) {
    const std::string path = PathOf(name);
    const std::string target = PathOf(copy);
    // A folder in its place would refuse every copy, and leave none at all.
    if (const char* unusable = Unusable(target)) {
        engine::LogError("Cannot replace {}: {}, so it is kept aside", target, unusable);
        if (!RenameAside(copy)) return false;
    }
    const std::string draft = target + ".tmp";
    unlink(draft.c_str());
    // A second name for the same bytes costs no copying, and Write gives `name` new bytes of its own.
    bool made = link(path.c_str(), draft.c_str()) == 0;
    if (!made && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == EXDEV)) {
        // A file system without links.
        const OpenFile from(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        const OpenFile to(draft, O_WRONLY | O_CREAT | O_EXCL, 0666);
        made = from.IsOpen() && IsRegular(from) && to.IsOpen();
        char block[16384];
        for (ssize_t count = 0; made && (count = read(from.descriptor, block, sizeof block)) != 0;) {
            made = count > 0 ? WriteBytes(to.descriptor, {block, static_cast<size_t>(count)}) : errno == EINTR;
        }
        made = made && fsync(to.descriptor) == 0;
    }
    const bool kept = made && rename(draft.c_str(), target.c_str()) == 0;
    NoteWrite(target, kept);
    // Also after a rename between two names of one file, which leaves both.
    unlink(draft.c_str());
    return kept;
}

bool DiskFiles::Remove(std::string_view name) {
    const std::string path = PathOf(name);
    return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path);
}

std::optional<std::string> DiskFiles::RenameAside(std::string_view name) {
    std::string aside = fmt::format("{}.damaged", name);
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", name, number);
    if (rename(PathOf(name).c_str(), PathOf(aside).c_str()) == 0) return aside;
    Fail("rename", PathOf(name));
    return std::nullopt;
}

bool DiskFiles::WriteBytes(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

std::string DiskFiles::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", folder, name);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "vantorel-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error(fmt::format("cannot make {}: {}", path, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!file.IsOpen() || fstat(file.descriptor, &status) != 0) throw std::runtime_error(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a regular file");
    const auto tooLarge = [limit] { return std::runtime_error(fmt::format("it is larger than {} bytes", limit)); };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw tooLarge();

    std::string bytes;
    bytes.reserve(status.st_size);
    char block[16384];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) throw std::runtime_error(std::strerror(errno));
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > limit) throw tooLarge();  // It grew as it was read.
    }
    return bytes;
}

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/vantorel", dataHome);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fmt::format("{}/.local/share/vantorel", home);
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

}  // namespace platform
