#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace platform {

class Files;
class HttpCall;

/// One pack on its way to the device.
class ContentDownload {
public:
    enum class State { Running, Failed, Done };

    virtual ~ContentDownload() = default;
    /// Moves it on, without waiting. Once it has failed or is done it stays so.
    virtual State Poll() = 0;
    /// The share that has arrived, from 0 to 1. It reaches 1 only once the pack is whole and stored, so a download that
    /// fails never shows 1.
    virtual float Fraction() const = 0;
    /// Done with the pack stored; false when it ended without one.
    virtual bool HasResult() const = 0;
};

/// Where packs of content (a restaurant's scene, a room's assets) come from, by name.
class ContentStore {
public:
    virtual ~ContentStore() = default;
    /// Gets ready to answer; nobody waits for it.
    virtual void Initialize() {}
    /// The bytes still to fetch for `pack`: 0 when it is on the device, nothing when the question could not be
    /// answered.
    virtual engine::Task<std::optional<std::uint64_t>> Size(std::string pack) = 0;
    virtual std::unique_ptr<ContentDownload> Download(const std::string& pack) = 0;
    /// Whether it ever fetches anything.
    virtual bool IsRemote() const = 0;
};

/// Everything is on disk with the game: every size is 0 and a download is done at once.
class LocalContentStore : public ContentStore {
public:
    engine::Task<std::optional<std::uint64_t>> Size(std::string pack) override;
    std::unique_ptr<ContentDownload> Download(const std::string& pack) override;
    bool IsRemote() const override { return false; }
};

/// Fetches `<base><pack>.size` (the pack's length in decimal) and `<base><pack>.pack`, the name escaped, through
/// `Global<Http>()`. The pack goes to its file as it arrives, and counts as present only once it is whole under the
/// data folder's `cache/content/`, checked on the disk; anything but a regular file there is no pack. It is stored
/// only at the length that its size said: a size that cannot be read fails the download before the pack is asked for,
/// and a pack of another length is refused.
class HttpContentStore : public ContentStore {
public:
    /// Packs are fetched from under `base`; a download that receives less than `kLeastBytesPerSecond` on average over
    /// `stallSeconds` fails.
    explicit HttpContentStore(std::string base, float stallSeconds = kStallSeconds);

    engine::Task<std::optional<std::uint64_t>> Size(std::string pack) override;
    std::unique_ptr<ContentDownload> Download(const std::string& pack) override;
    bool IsRemote() const override { return true; }

    /// Where a pack is kept in the data folder: only letters, digits, '-', '_' and '%', so no name can leave it.
    static std::string CachedName(const std::string& pack);
    static constexpr float kStallSeconds = 15;
    static constexpr long kLeastBytesPerSecond = 1024;
    static constexpr std::size_t kMostPackBytes = 512u * 1024 * 1024;

private:
    std::string base;
    float stallSeconds;
    /// What the server said each pack weighs, for the next download of it, which asks itself when this has none.
    std::map<std::string, std::uint64_t> sizes;
};

}  // namespace platform
