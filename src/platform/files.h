#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileAccess { Default, OwnerOnly };

/// The player's data folder. Names are relative to it and may hold sub-folders, which are made when written to.
/// Nothing throws: a failure is logged and returned.
class Files {
public:
    virtual ~Files() = default;
    virtual const std::string& Folder() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    /// Nothing when the file is missing or cannot be read; Exists tells the two apart.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// Replaces the file. Whatever interrupts this, the file is afterwards the whole old one or the whole new one.
    virtual bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) = 0;
    /// Adds all of `bytes` to the end of the file, or none of them.
    virtual bool Append(std::string_view name, std::string_view bytes) = 0;
    /// True when the file is gone, also if it never existed.
    virtual bool Remove(std::string_view name) = 0;
    /// Keeps a damaged file under an unused name ("userData.damaged", "userData.damaged-2"...) and returns that name.
    virtual std::optional<std::string> RenameAside(std::string_view name) = 0;
};

class DiskFiles : public Files {
public:
    /// Makes the folder; throws std::runtime_error, with a line for the player, when that is impossible.
    explicit DiskFiles(std::string folder);

    const std::string& Folder() const override { return folder; }
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Default) override;
    bool Append(std::string_view name, std::string_view bytes) override;
    bool Remove(std::string_view name) override;
    std::optional<std::string> RenameAside(std::string_view name) override;

protected:
    /// Writes all the bytes, or sets errno and returns false.
    virtual bool WriteBytes(int descriptor, std::string_view bytes);

private:
    std::string PathOf(std::string_view name) const;

    std::string folder;
};

/// A real folder whose disk a test can fill up.
class FaultyFiles : public DiskFiles {
public:
    using DiskFiles::DiskFiles;
    /// From now on every write is cut short after this many bytes, and fails.
    void FailWritesAfter(std::size_t bytes) { room = bytes; }
    void StopFailing() { room.reset(); }
    /// How many writes and appends have been tried.
    int WriteCount() const { return writeCount; }

private:
    bool WriteBytes(int descriptor, std::string_view bytes) override;

    std::optional<std::size_t> room;
    int writeCount = 0;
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

/// The whole of any file, or nothing, with errno set.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// "vantorel" in the user's XDG data folder. Throws std::runtime_error when the user has none.
std::string DefaultDataFolder();

}  // namespace platform
