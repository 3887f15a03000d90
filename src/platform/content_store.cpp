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

std::optional<std::uint64_t> ParseSize(const std::string& text) {
    std::uint64_t size = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    // One line of digits and nothing else. A pack has at least one byte: 0 would read as "on the device".
    const bool ending = stop == end || std::string_view(stop, end) == "\n";
    if (error != std::errc() || stop == text.data() || !ending || size == 0) return std::nullopt;
    return size;
}

/// Asks the pack's size first unless it was given, then goes to its file as it arrives, and then is read back from the
/// disk, a few megabytes a frame, before it counts. Without a size that can be read nothing is fetched: what arrives
/// could not be told whole from cut.
class HttpDownload : public ContentDownload {
public:
    /// `knownSize` is the pack's size when the last question gave it, or 0 when it must be asked.
    HttpDownload(const std::string& address, const std::string& file, std::uint64_t knownSize, float stallSeconds)
        : address(address), file(file), stallSeconds(stallSeconds), pack(Global<Files>(), file) {
        if (!Global<Device>().IsNetworkReachable() || !pack.IsOpen()) {
            Fail();
        } else if (knownSize > 0) {
            Begin(knownSize);
        } else {
            sizing = Global<Http>().Send({.url = address + ".size"});
        }
    }

    State Poll() override {
        if (state != State::Running) return state;
        if (sizing) return ReadSize();
        if (!call) return Check();
        const HttpProgress progress = call->Progress();
        // Never 1 before the pack is stored.
        fraction = std::min(0.99f, static_cast<float>(progress.received) / static_cast<float>(length));
        const std::optional<HttpResponse> response = call->Poll();
        if (!response) return state;
        call.reset();
        if (!response->Ok()) {
            engine::LogWarning("Downloading {} failed: {}", file, response->error);
            return Fail();
        }
        if (pack.Size() != length) {
            engine::LogWarning("{} came with {} bytes instead of {}", file, pack.Size(), length);
            return Fail();
        }
        return Check();
    }

    float Fraction() const override { return fraction; }
    bool HasResult() const override { return stored; }

private:
    static constexpr std::size_t kCheckedBytesPerPoll = 8 << 20;

    State ReadSize() {
        const std::optional<HttpResponse> response = sizing->Poll();
        if (!response) return state;
        sizing.reset();
        if (!response->Ok()) {
            engine::LogWarning("The size of {} could not be had: {}", file, response->error);
            return Fail();
        }
        const std::optional<std::uint64_t> size = ParseSize(response->body);
        if (!size) {
            engine::LogWarning("The size of {} is no count of bytes", file);
            return Fail();
        }
        Begin(*size);
        return state;
    }

    void Begin(std::uint64_t size) {
        length = size;
        if (length > HttpContentStore::kMostPackBytes) {
            engine::LogWarning("{} is refused: {} bytes is more than a pack may have", file, length);
            Fail();
            return;
        }
        call = Global<Http>().Send({.url = address + ".pack",
                                    .timeoutSeconds = 0,
                                    .stallSeconds = stallSeconds,
                                    .leastBytesPerSecond = HttpContentStore::kLeastBytesPerSecond,
                                    .maxReplyBytes = HttpContentStore::kMostPackBytes,
                                    .receive = [this](std::string_view piece) { return Receive(piece); }});
    }

    /// A pack that goes on beyond its size is damaged, and stops at once.
    bool Receive(std::string_view piece) {
        if (pack.Size() + piece.size() > length) {
            engine::LogWarning("{} goes on beyond its {} bytes", file, length);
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

    /// The pack's address without its ending.
    std::string address;
    std::string file;
    float stallSeconds;
    /// Known before the pack is asked for.
    std::uint64_t length = 0;
    PackFile pack;
    std::unique_ptr<HttpCall> sizing;
    std::unique_ptr<HttpCall> call;
    State state = State::Running;
    float fraction = 0;
    bool stored = false;
};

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
    // A folder or a link in its place is no pack, and the download keeps it aside.
    const bool present = Global<Files>().IsFile(CachedName(pack));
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
    // A size is used once: a download tried again asks afresh, in case the pack changed on the server.
    const auto known = sizes.extract(pack);
    // No pack has 0 bytes (`ParseSize`), so 0 says that the size must be asked.
    return std::make_unique<HttpDownload>(base + Escape(pack), CachedName(pack), known ? known.mapped() : 0,
                                          stallSeconds);
}

}  // namespace platform
