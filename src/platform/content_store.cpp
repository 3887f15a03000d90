#include "platform/content_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/pack_file.h"

namespace platform {
namespace {

using engine::Global;

/// Percent-escapes all but letters, digits, '-' and '_': safe in an address and in a file name alike.
std::string Escape(const std::string& name) {
    std::string escaped;
    for (const unsigned char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

class FinishedDownload : public ContentDownload {
public:
    State Poll() override { return State::Done; }
    float Fraction() const override { return 1; }
    bool HasResult() const override { return true; }
};

/// Goes to its file as it arrives, and then is read back from the disk, a few megabytes a frame, before it counts.
class HttpDownload : public ContentDownload {
public:
    HttpDownload(const std::string& url, const std::string& file, std::optional<std::uint64_t> length,
                 float stallSeconds)
        : file(file), length(length), pack(Global<Files>().Folder() + "/" + file) {
        if (!Global<Device>().IsNetworkReachable() || !pack.IsOpen()) {
            Fail();
            return;
        }
        if (length > HttpContentStore::kMostPackBytes) {
            engine::LogWarning("{} is refused: {} bytes is more than a pack may have", file, *length);
            Fail();
            return;
        }
        call = Global<Http>().Send({.url = url,
                                    .timeoutSeconds = 0,
                                    .stallSeconds = stallSeconds,
                                    .leastBytesPerSecond = HttpContentStore::kLeastBytesPerSecond,
                                    .maxReplyBytes = HttpContentStore::kMostPackBytes,
                                    .receive = [this](std::string_view piece) { return Receive(piece); }});
    }

    State Poll() override {
        if (state != State::Running) return state;
        if (!call) return Check();
        const HttpProgress progress = call->Progress();
        const std::optional<std::uint64_t> expected = progress.expected ? progress.expected : length;
        if (expected && *expected > 0) {
            // Never 1 before the pack is stored.
            fraction = std::min(0.99f, static_cast<float>(progress.received) / static_cast<float>(*expected));
        }
        const std::optional<HttpResponse> response = call->Poll();
        if (!response) return state;
        call.reset();
        if (!response->Ok()) {
            engine::LogWarning("Downloading {} failed: {}", file, response->error);
            return Fail();
        }
        if (pack.Size() == 0) {
            pack.Discard();
            return state = State::Done;
        }
        if (length && pack.Size() != *length) {
            engine::LogWarning("{} came with {} bytes instead of {}", file, pack.Size(), *length);
            return Fail();
        }
        return Check();
    }

    float Fraction() const override { return fraction; }
    bool HasResult() const override { return stored; }

private:
    static constexpr std::size_t kCheckedBytesPerPoll = 8 << 20;

    /// A pack that goes on beyond the size that the server gave is damaged, and stops at once.
    bool Receive(std::string_view piece) {
        if (length && pack.Size() + piece.size() > *length) {
            engine::LogWarning("{} goes on beyond its {} bytes", file, *length);
            return false;
        }
        return pack.Add(piece);
    }

    State Fail() {
        pack.Discard();
        return state = State::Failed;
    }

    State Check() {
        const std::optional<bool> sound = pack.Check(length, kCheckedBytesPerPoll);
        if (!sound) return state;
        if (!*sound || !pack.Keep()) return Fail();
        stored = true;
        fraction = 1;
        return state = State::Done;
    }

    std::string file;
    std::optional<std::uint64_t> length;
    PackFile pack;
    std::unique_ptr<HttpCall> call;
    State state = State::Running;
    float fraction = 0;
    bool stored = false;
};

std::optional<std::uint64_t> ParseSize(const std::string& text) {
    std::uint64_t size = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    // One line of digits and nothing else.
    const bool ending = stop == end || std::string_view(stop, end) == "\n";
    if (error != std::errc() || stop == text.data() || !ending) return std::nullopt;
    return size;
}

}  // namespace

engine::Task<std::optional<std::uint64_t>> LocalContentStore::Size(std::string) {
    co_return std::uint64_t{0};
}

std::unique_ptr<ContentDownload> LocalContentStore::Download(const std::string&) {
    return std::make_unique<FinishedDownload>();
}

HttpContentStore::HttpContentStore(std::string base, float stallSeconds)
    : base(base.ends_with('/') ? std::move(base) : base + '/'), stallSeconds(stallSeconds) {}

std::string HttpContentStore::CachedName(const std::string& pack) {
    return "cache/content/" + Escape(pack);
}

engine::Task<std::optional<std::uint64_t>> HttpContentStore::Size(std::string pack) {
    const bool present = Global<Files>().Exists(CachedName(pack));
    if (present) co_return std::uint64_t{0};
    const HttpRequest request{.url = base + Escape(pack) + ".size"};
    const HttpResponse response = co_await Fetch(request);
    if (!response.Ok()) co_return std::nullopt;
    const std::optional<std::uint64_t> size = ParseSize(response.body);
    if (size) {
        sizes[pack] = *size;
    } else {
        engine::LogWarning("The size of {} is no number", pack);
    }
    co_return size;
}

std::unique_ptr<ContentDownload> HttpContentStore::Download(const std::string& pack) {
    const auto known = sizes.find(pack);
    const std::optional<std::uint64_t> length =
        known == sizes.end() ? std::nullopt : std::optional<std::uint64_t>(known->second);
    return std::make_unique<HttpDownload>(base + Escape(pack) + ".pack", CachedName(pack), length, stallSeconds);
}

}  // namespace platform
