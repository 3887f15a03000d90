#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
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
    /// Opens `name` in the folder `at`, or a path when `at` is AT_FDCWD.
    OpenFile(int at, const std::string& name, int flags, mode_t mode = 0666)
        : descriptor(openat(at, name.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const std::string& path, int flags, mode_t mode = 0666) : OpenFile(AT_FDCWD, path, flags, mode) {}
    OpenFile(OpenFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~OpenFile() {
        const int reason = errno;
        if (IsOpen()) close(descriptor);
        errno = reason;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&& other) noexcept {
        if (IsOpen()) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
        return *this;
    }
    bool IsOpen() const { return descriptor >= 0; }

    int descriptor;
};

bool Fail(std::string_view action, const std::string& path) {
    engine::LogError("Cannot {} {}: {}", action, path, std::strerror(errno));
    return false;
}

/// What stands at `name` in the folder `at`, not following a link; nothing when nothing is there.
std::optional<mode_t> KindAt(int at, const std::string& name) {
    struct stat status {};
    if (fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return status.st_mode & S_IFMT;
}

/// Why what is at `name` can never be written, added to or replaced, or nothing when it can, or when nothing is
/// there. A link is never followed, so that nothing outside the folder is changed through it.
const char* Unusable(int at, const std::string& name) {
    const std::optional<mode_t> kind = KindAt(at, name);
    if (!kind) return nullptr;
    if (*kind == S_IFLNK) return "it is a link";
    if (*kind != S_IFREG) return "it is not a regular file";
    if (faccessat(at, name.c_str(), R_OK | W_OK, 0) != 0 && errno == EACCES) return "it cannot be read or written";
    return nullptr;
}

bool IsRegular(const OpenFile& file) {
    struct stat status {};
    return fstat(file.descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Renames `name` in the folder `at` to an unused name ("x.damaged", "x.damaged-2"...), and returns that name.
std::optional<std::string> KeepAsideAt(int at, const std::string& name) {
    for (int number = 1;; ++number) {
        const std::string aside = number == 1 ? name + ".damaged" : fmt::format("{}.damaged-{}", name, number);
        if (KindAt(at, aside)) continue;
        if (renameat2(at, name.c_str(), at, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // A file system that cannot refuse to replace takes the plain rename, just after the name was seen unused.
        if (errno == EINVAL && renameat(at, name.c_str(), at, aside.c_str()) == 0) return aside;
        if (errno != EEXIST) return std::nullopt;
    }
}

/// The whole of the regular file that `file` opened, of at most `limit` bytes. Throws std::runtime_error.
std::string ReadOpenFile(const OpenFile& file, std::size_t limit) {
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

// Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
constexpr int kReading = O_RDONLY | O_NONBLOCK | O_NOCTTY;

}  // namespace

/// A file's name within the folder that holds it, which is open, so that whatever happens to the paths on the way
/// nothing is reached outside the data folder.
struct DiskFiles::Place {
    OpenFile folder;
    std::string name;
    /// For the log.
    std::string path;
};

DiskFiles::DiskFiles(std::string path) : folder(std::move(path)) {
    // Past the limit on a file's size, a write should fail like any other, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (!error) folder = fs::canonical(folder, error);
    if (!error) {
        folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folderDescriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
}

DiskFiles::~DiskFiles() {
    close(folderDescriptor);
}

void DiskFiles::Lock() {
    // On a file system that has no locks, the game runs without one.
    if (flock(folderDescriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    throw std::runtime_error("the game is already running on the data folder " + folder +
                             "; close it, or name another folder with --data-dir");
}

bool DiskFiles::IsStillTheFolder() {
    if (isFolderGone) return false;
    struct stat atPath {};
    struct stat opened {};
    if (stat(folder.c_str(), &atPath) == 0 && fstat(folderDescriptor, &opened) == 0 && atPath.st_dev == opened.st_dev &&
        atPath.st_ino == opened.st_ino) {
        return true;
    }
    // Another copy of the game may hold what now stands there, and each would save over the other's progress.
    isFolderGone = true;
    engine::LogError("The data folder {} was moved or replaced while the game ran, so nothing more is written to it",
                     folder);
    return false;
}

std::optional<DiskFiles::Place> DiskFiles::PlaceOf(std::string_view name, bool make) const {
    const fs::path relative(name);
    Place place{OpenFile(folderDescriptor, ".", O_RDONLY | O_DIRECTORY), relative.filename(), PathOf(name)};
    std::string walked;
    for (const fs::path& part : relative.parent_path()) {
        const std::string step = part;
        if (step == "..") {
            errno = EINVAL;  // Names are chosen in code, and never lead out.
            return std::nullopt;
        }
        walked += step;
        // A link or a file where a folder should be would lead outside the data folder, or refuse every file in it.
        if (make && KindAt(place.folder.descriptor, step).value_or(S_IFDIR) != S_IFDIR) {
            engine::LogError("{}/{} is not a folder, so it is kept aside", folder, walked);
            if (!KeepAsideAt(place.folder.descriptor, step)) return std::nullopt;
        }
        if (make && mkdirat(place.folder.descriptor, step.c_str(), 0777) != 0 && errno != EEXIST) return std::nullopt;
        OpenFile next(place.folder.descriptor, step, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (!next.IsOpen()) return std::nullopt;
        place.folder = std::move(next);
        walked += '/';
    }
    if (!place.folder.IsOpen()) return std::nullopt;
    return place;
}

bool DiskFiles::Exists(std::string_view name) const {
    const std::optional<Place> place = PlaceOf(name, false);
    if (!place) return errno == ENOTDIR || errno == ELOOP;
    return KindAt(place->folder.descriptor, place->name).has_value();
}

bool DiskFiles::IsFile(std::string_view name) const {
    const std::optional<Place> place = PlaceOf(name, false);
    return place && KindAt(place->folder.descriptor, place->name) == S_IFREG;
}

std::optional<std::string> DiskFiles::Read(std::string_view name, std::size_t limit) const {
    const std::optional<Place> place = PlaceOf(name, false);
    try {
        if (!place) {
            if (errno == ENOENT) return std::nullopt;
            throw std::runtime_error(errno == ELOOP || errno == ENOTDIR ? "a folder on its way is not a folder"
                                                                        : std::strerror(errno));
        }
        const OpenFile file(place->folder.descriptor, place->name, kReading | O_NOFOLLOW);
        if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
        if (!file.IsOpen() && errno == ELOOP) throw std::runtime_error("it is a link");
        return ReadOpenFile(file, limit);
    } catch (const std::runtime_error& error) {
        engine::LogError("Cannot read {}: {}", PathOf(name), error.what());
        return std::nullopt;
    }
}

bool DiskFiles::MakeRoomFor(const Place& place, const std::string& name, std::string_view action) {
    const char* unusable = Unusable(place.folder.descriptor, name);
    if (!unusable) return true;
    engine::LogError("Cannot {} {}/{}: {}, so it is kept aside", action, fs::path(place.path).parent_path().string(),
                     name, unusable);
    return KeepAsideAt(place.folder.descriptor, name).has_value();
}

bool DiskFiles::ClearDraft(const Place& place, const std::string& draft) {
    const int at = place.folder.descriptor;
    // One left by a crash may have other permissions; anything else that stands there is kept aside.
    if (KindAt(at, draft) == S_IFREG && unlinkat(at, draft.c_str(), 0) == 0) return true;
    if (!KindAt(at, draft)) return true;
    engine::LogError("Cannot write {}/{}: something else stands there, so it is kept aside",
                     fs::path(place.path).parent_path().string(), draft);
    return KeepAsideAt(at, draft).has_value();
}

std::optional<DiskFiles::Place> DiskFiles::PlaceToChange(std::string_view name) {
    if (!IsStillTheFolder()) return std::nullopt;
    std::optional<Place> place = PlaceOf(name, true);
    if (!place) NoteWrite(PathOf(name), false);
    return place;
}

bool DiskFiles::Write(std::string_view name, std::string_view bytes, FileAccess access) {
    const std::optional<Place> place = PlaceToChange(name);
    if (!place) return false;
    const int at = place->folder.descriptor;
    const std::string draft = place->name + ".tmp";
    if (!ClearDraft(*place, draft) || !MakeRoomFor(*place, place->name, "replace")) {
        NoteWrite(place->path, false);
        return false;
    }
    const OpenFile file(at, draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY,
                        access == FileAccess::OwnerOnly ? 0600 : 0666);
    const bool written = file.IsOpen() && WriteBytes(file.descriptor, bytes) && fsync(file.descriptor) == 0 &&
                         renameat(at, draft.c_str(), at, place->name.c_str()) == 0;
    NoteWrite(place->path, written);
    if (!written) {
        if (file.IsOpen()) unlinkat(at, draft.c_str(), 0);
        return false;
    }
    // The rename itself survives a power cut only once the folder is synced.
    fsync(at);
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
    const std::optional<Place> place = PlaceToChange(name);
    if (!place || !MakeRoomFor(*place, place->name, "append to")) return false;
    // Opening a pipe for writing would wait for a reader; this fails instead, should one appear meanwhile, and a link
    // that appears meanwhile is refused.
    const OpenFile file(place->folder.descriptor, place->name,
                        O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    bool appended = file.IsOpen() && IsRegular(file);
    if (file.IsOpen() && !appended) errno = EINVAL;  // It became something else since it was looked at.
    if (!appended) {
        NoteWrite(place->path, false);
        return false;
    }
    const off_t oldSize = lseek(file.descriptor, 0, SEEK_END);
    appended = WriteBytes(file.descriptor, bytes);
    NoteWrite(place->path, appended);
    if (!appended && ftruncate(file.descriptor, oldSize) != 0) Fail("restore", place->path);
    return appended;
}

bool DiskFiles::KeepCopy(std::string_view name, std::string_view copy) {
    const std::optional<Place> from = PlaceOf(name, false);
    const std::optional<Place> target = PlaceToChange(copy);
    if (!target) return false;
    const int at = target->folder.descriptor;
    const std::string draft = target->name + ".tmp";
    // A folder in its place would refuse every copy, and leave none at all.
    bool made = ClearDraft(*target, draft) && MakeRoomFor(*target, target->name, "replace");
    if (made && (!from || KindAt(from->folder.descriptor, from->name) != S_IFREG)) {
        made = false;
        errno = from ? EINVAL : ENOENT;  // A link is not copied, nor followed.
    }
    // A second name for the same bytes costs no copying, and Write gives `name` new bytes of its own.
    if (made) made = linkat(from->folder.descriptor, from->name.c_str(), at, draft.c_str(), 0) == 0;
    if (!made && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == EXDEV)) {
        // A file system without links.
        const OpenFile source(from->folder.descriptor, from->name, kReading | O_NOFOLLOW);
        const OpenFile to(at, draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
        made = source.IsOpen() && IsRegular(source) && to.IsOpen();
        char block[16384];
        for (ssize_t count = 0; made && (count = read(source.descriptor, block, sizeof block)) != 0;) {
            made = count > 0 ? WriteBytes(to.descriptor, {block, static_cast<size_t>(count)}) : errno == EINTR;
        }
        made = made && fsync(to.descriptor) == 0;
    }
    const bool kept = made && renameat(at, draft.c_str(), at, target->name.c_str()) == 0;
    NoteWrite(target->path, kept);
    // Also after a rename between two names of one file, which leaves both.
    if (KindAt(at, draft) == S_IFREG) unlinkat(at, draft.c_str(), 0);
    return kept;
}

int DiskFiles::Begin(std::string_view name) {
    const std::optional<Place> place = PlaceToChange(name);
    if (!place) return -1;
    const int at = place->folder.descriptor;
    const int descriptor =
        ClearDraft(*place, place->name)
            ? openat(at, place->name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666)
            : -1;
    NoteWrite(place->path, descriptor >= 0);
    return descriptor;
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
    const fs::path source(from);
    if (source.parent_path() != fs::path(to).parent_path()) {
        errno = EXDEV;
        NoteWrite(PathOf(to), false);
        return false;
    }
    const std::optional<Place> target = PlaceToChange(to);
    if (!target) return false;
    const int at = target->folder.descriptor;
    const std::string name = source.filename();
    bool renamed = MakeRoomFor(*target, target->name, "replace");
    if (renamed && KindAt(at, name) != S_IFREG) {
        renamed = false;
        errno = KindAt(at, name) ? EINVAL : ENOENT;  // Only a file of the game's own takes the name.
    }
    renamed = renamed && renameat(at, name.c_str(), at, target->name.c_str()) == 0;
    NoteWrite(target->path, renamed);
    if (renamed) fsync(at);
    return renamed;
}

bool DiskFiles::Remove(std::string_view name) {
    if (!IsStillTheFolder()) return false;
    const std::optional<Place> place = PlaceOf(name, false);
    if (!place) return errno == ENOENT || Fail("remove", PathOf(name));
    const int at = place->folder.descriptor;
    if (unlinkat(at, place->name.c_str(), 0) == 0 || errno == ENOENT) return true;
    // A folder in its place holds nothing of the game's, but may hold something of the player's.
    if (errno == EISDIR && KeepAsideAt(at, place->name)) return true;
    return Fail("remove", place->path);
}

std::optional<std::string> DiskFiles::RenameAside(std::string_view name) {
    const std::optional<Place> place = IsStillTheFolder() ? PlaceOf(name, false) : std::nullopt;
    const std::optional<std::string> aside = place ? KeepAsideAt(place->folder.descriptor, place->name) : std::nullopt;
    if (!aside) {
        Fail("rename", PathOf(name));
        return std::nullopt;
    }
    return (fs::path(name).parent_path() / *aside).string();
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
    const OpenFile file(path, kReading);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    return ReadOpenFile(file, limit);
}

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/vantorel", dataHome);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fmt::format("{}/.local/share/vantorel", home);
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

}  // namespace platform
