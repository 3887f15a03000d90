#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileAccess { Default, OwnerOnly };

/// The most that a reader takes of a small file, such as a setting or a list; larger kinds name their own.
constexpr std::size_t kSmallFileLimit = 1 << 20;

/// The player's data folder. Names are relative to it and may hold sub-folders, which are made when written to.
/// Nothing throws: a failure is logged and returned. No link is followed, to a file or to a folder: a link where a file
/// is read cannot be read, and one where something is written, added to or replaced is kept aside as damaged, as is
/// anything other than a regular file, so that nothing outside the folder is ever changed.
class Files {
public:
    virtual ~Files() = default;
    virtual const std::string& Folder() const = 0;
    /// Whether something stands at the name, of whatever kind. A link or a file where one of its folders should be
    /// counts as there, and cannot be read.
    virtual bool Exists(std::string_view name) const = 0;
    /// Whether a regular file stands at the name, reached without a link.
    virtual bool IsFile(std::string_view name) const = 0;
    /// Nothing when the file is missing or cannot be read; Exists tells the two apart. A file that is not a regular
    /// one, such as a pipe, or that holds more than `limit` bytes cannot be read, and reading never waits.
    virtual std::optional<std::string> Read(std::string_view name, std::size_t limit = kSmallFileLimit) const = 0;
    /// Keeps other copies of the game out of the folder, where each would save over the other's progress. The system
    /// lets go of it however the process ends. Throws std::runtime_error, with a line for the player, when another copy
    /// holds it.
    virtual void Lock() = 0;
    /// Replaces the file. Whatever interrupts this, the file is afterwards the whole old one or the whole new one.
    /// Whatever stands where its draft ("<name>.tmp") goes is removed, or kept aside when it is not a regular file.
    virtual bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) = 0;
    /// Adds all of `bytes` to the end of the file, or none of them. Something other than a regular file in its place,
    /// a link or a file that cannot be read or written is kept aside as damaged, and a new file begins.
    /// Like a write, an append that keeps failing for one reason is logged once.
    virtual bool Append(std::string_view name, std::string_view bytes) = 0;
    /// Makes `copy` the same as the file `name` now is, replacing it. Whatever interrupts this, `copy` is afterwards
    /// the whole old copy or the whole new one. Later writes to `name` leave it as it is. Something other than a
    /// regular file in the place of `copy` is kept aside as damaged.
    virtual bool KeepCopy(std::string_view name, std::string_view copy) = 0;
    /// A new, empty file at `name` for a writer that adds to it a piece at a time and may read it back, such as a
    /// download: its descriptor, which the caller closes, or -1, which is logged. Whatever stands there is removed, or
    /// kept aside when it is not a regular file.
    virtual int Begin(std::string_view name) = 0;
    /// Gives the file `from` the name `to` in the same folder, replacing what is there as Write does.
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    /// True when the file is gone, also if it never existed. A folder in its place is kept aside.
    virtual bool Remove(std::string_view name) = 0;
    /// Keeps a damaged file under an unused name ("userData.damaged", "userData.damaged-2"...) and returns that name.
    virtual std::optional<std::string> RenameAside(std::string_view name) = 0;
};

/// Reaches every file through the folder as it was opened, never by its path. Should the folder be moved or replaced
/// while the game runs, nothing more is written, removed or kept aside: its path may then name another copy's.
class DiskFiles : public Files {
public:
    /// Makes the folder; throws std::runtime_error, with a line for the player, when that is impossible.
    explicit DiskFiles(std::string folder);
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    const std::string& Folder() const override { return folder; }
    bool Exists(std::string_view name) const override;
    bool IsFile(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name, std::size_t limit = kSmallFileLimit) const override;
    void Lock() override;
    bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) override;
    bool Append(std::string_view name, std::string_view bytes) override;
    bool KeepCopy(std::string_view name, std::string_view copy) override;
    int Begin(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool Remove(std::string_view name) override;
    std::optional<std::string> RenameAside(std::string_view name) override;

protected:
    /// Writes all the bytes, or sets errno and returns false.
    virtual bool WriteBytes(int descriptor, std::string_view bytes);

private:
    struct Place;
    /// The open folder that holds `name`, and its name there; nothing, with errno set, when there is none. With
    /// `make`, the folders on the way are made, and a link or a file where one of them should be is kept aside.
    std::optional<Place> PlaceOf(std::string_view name, bool make) const;
    /// PlaceOf, for a change: nothing, which is logged, once the folder is gone or when a folder cannot be made.
    std::optional<Place> PlaceToChange(std::string_view name);
    /// False, once logged, from the moment the folder's path names another folder.
    bool IsStillTheFolder();
    /// Keeps aside what stands at `name` in the place's folder when it cannot be written, added to or replaced.
    bool MakeRoomFor(const Place& place, const std::string& name, std::string_view action);
    /// Clears the way for a new draft of a file, named `draft` in the place's folder.
    bool ClearDraft(const Place& place, const std::string& draft);
    std::string PathOf(std::string_view name) const;
    /// A write that keeps failing for one reason is logged once, and again when the reason changes or it succeeds.
    void NoteWrite(const std::string& path, bool written);

    std::string folder;
    /// The folder as it was opened; it holds the lock.
    int folderDescriptor = -1;
    bool isFolderGone = false;
    /// The errno of each file's last failed write, while it lasts.
    std::map<std::string, int> failingWrites;
};

/// A new, empty folder that is removed with all it holds when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The whole of a regular file of at most `limit` bytes, or nothing when there is no such file. Never waits: a pipe, a
/// device or a folder is refused. Throws std::runtime_error, saying why, when the file is there and cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

/// "vantorel" in the user's XDG data folder. Throws std::runtime_error when the user has none.
std::string DefaultDataFolder();

}  // namespace platform
