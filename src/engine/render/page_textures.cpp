#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/render/page_image.h"
#include "engine/runtime/global.h"

namespace engine {
namespace {

/// Each holds some twenty megabytes until it is uploaded.
constexpr int kMostDecodings = 2;
/// What a frame sends of a page, which takes a software driver a few milliseconds.
constexpr int kBytesAFrame = 4 << 20;

/// Most urgent last. Later wants only a small copy.
enum class Demand { None, Later, Soon, Now };

static_assert(PageTextures::kLevels == PageImage::kHalvings + 1);

constexpr std::int64_t kNever = -(std::int64_t{1} << 40);

std::string_view AtlasOf(const AtlasPage& page) {
    return std::string_view(page.file).substr(0, page.file.rfind('/'));
}

/// Left to itself, the allocator learns to keep blocks the size of a page or of its quarter, on every thread that has
/// decoded one.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 1 << 18;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

/// Keeps the levels from `finest` down.
std::future<PageImage> Decode(const AtlasPage& page, int finest, bool compressed) {
    ReturnLargeBlocksToTheSystem();
    IMG_Init(IMG_INIT_PNG);  // Or else the threads would race to do it.
    return std::async(std::launch::async, [path = AssetPath(page.file), finest, compressed] {
        return PageImage(path, finest, compressed);
    });
}

struct Preloaded {
    std::map<int, std::future<PageImage>> byPageId;
};

}  // namespace

struct PageTextures::Slot {
    /// By level: the full page, half its width and height, and a quarter, each with the smaller levels below it.
    std::array<Texture, kLevels> textures;
    /// What each of them takes on the card.
    std::array<std::int64_t, kLevels> bytes{};
    std::future<PageImage> decoding;
    Demand demand = Demand::None;
    /// The last frame that asked for the full page, and for the half one.
    std::array<std::int64_t, kLevels - 1> wanted{kNever, kNever};
    /// The last frame in which Get could not give it at the size asked for.
    std::int64_t counted = kNever;
    /// The last frame that drew, expected or kept it. Pages that only hidden objects use are not touched.
    std::int64_t touched = kNever;
    /// Decoded before anything asked for it, so it is wanted whole until a frame first touches it.
    bool preloaded = false;
    /// A size on its way to the card, a few rows a frame, and the pixels that it comes from.
    std::optional<PageImage> image;
    Texture building;
    int buildingLevel = 0;
    int rowsSent = 0;

    bool IsDecoding() const { return decoding.valid(); }
    bool IsDecoded() const {
        return IsDecoding() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// The largest size that a frame has asked for lately.
    int Finest(std::int64_t frame) const {
        if (preloaded) return 0;
        if (frame - touched > 1) return kSmallest;
        for (int level = 0; level < kSmallest; ++level) {
            if (frame - wanted[level] <= kFramesToRelease) return level;
        }
        return kSmallest;
    }
    /// The largest size that it holds, or null.
    const Texture* Best() const {
        for (const Texture& texture : textures) {
            if (texture) return &texture;
        }
        return nullptr;
    }
    /// What it still lacks, as urgent as it was asked for.
    Demand Need(std::int64_t frame) const {
        const int finest = Finest(frame);
        if (demand == Demand::None || image || (textures[finest] && textures[kSmallest])) return Demand::None;
        return finest == kSmallest ? demand : std::max(demand, Demand::Soon);
    }
    /// Puts the finest size wanted on the card, with the smallest that stands in for it later.
    void Upload(const PageImage& image, SDL_Renderer* renderer, std::int64_t frame) {
        const int finest = std::max(Finest(frame), image.Finest());
        for (const int level : {finest, kSmallest}) {
            if (textures[level]) continue;
            textures[level] = image.Upload(renderer, level);
            bytes[level] = image.BytesOnCard(level);
        }
        for (int level = finest + 1; level < kSmallest; ++level) textures[level].reset();
    }
    /// Sends more of the size on its way; once it is all there, it takes the place of any smaller one but the
    /// smallest.
    void SendRows(SDL_Renderer* renderer) {
        const int width = image->Width() >> buildingLevel;
        const int rows = std::max(kBytesAFrame / (width * static_cast<int>(sizeof(std::uint32_t))), 1);
        if (!image->UploadRows(renderer, building.get(), buildingLevel, rowsSent, rows)) return;
        textures[buildingLevel] = std::move(building);
        bytes[buildingLevel] = image->BytesOnCard(buildingLevel);
        for (int level = buildingLevel + 1; level < kSmallest; ++level) textures[level].reset();
        image.reset();
    }
    void StopSending() {
        building.reset();
        image.reset();
    }
};

void PageTextures::Preload(std::string_view atlas) {
    const std::string folder = "art/" + std::string(atlas);
    for (const AtlasPage& page : AtlasPages()) {
        if (AtlasOf(page) == folder) Global<Preloaded>().byPageId[page.id] = Decode(page, 0, false);
    }
}

PageTextures::PageTextures(SDL_Renderer* renderer)
    : renderer(renderer), compressed(PageImage::CanCompress(renderer)), slots(AtlasPages().size()) {
    for (auto& [id, decoding] : std::exchange(Global<Preloaded>().byPageId, {})) {
        slots[id].decoding = std::move(decoding);
        slots[id].demand = Demand::Soon;
        slots[id].preloaded = true;
    }
}

PageTextures::~PageTextures() = default;

int PageTextures::LevelFor(float scale) {
    if (scale >= kHalfBelow) return 0;
    return scale >= kHalfBelow / 2 ? 1 : kSmallest;
}

void PageTextures::BeginFrame(PageLoading mode) {
    loading = mode;
    ++frame;
    shortPages = 0;
    if (loading == PageLoading::Wait) return;
    UploadDecoded();
    StartDecoding();
}

// The smallest size stays, so that the page can be drawn at once when it is back in view. As of the next frame, so
// that what this frame has not touched goes before the pages that it lacks are loaded.
void PageTextures::ReleaseUnwanted() {
    for (Slot& slot : slots) {
        const int finest = slot.Finest(frame + 1);
        for (int level = 0; level < finest; ++level) slot.textures[level].reset();
    }
}

// A whole page would take a good part of a frame to send, so it goes a few rows a frame, one page at a time, and its
// smallest size stands in for it until then.
void PageTextures::UploadDecoded() {
    const auto sending = std::ranges::find_if(slots, [](const Slot& slot) { return slot.image.has_value(); });
    if (sending != slots.end()) return sending->SendRows(renderer);
    Slot* next = nullptr;
    for (Slot& slot : slots) {
        if (slot.IsDecoded() && (!next || slot.Need(frame) > next->Need(frame))) next = &slot;
    }
    if (!next) return;
    PageImage image = next->decoding.get();
    if (next->Need(frame) == Demand::None) return;
    if (!next->textures[kSmallest]) {
        next->textures[kSmallest] = image.Upload(renderer, kSmallest);
        next->bytes[kSmallest] = image.BytesOnCard(kSmallest);
    }
    // A larger size than the image holds may have been asked for since it was decoded: that comes with the next.
    const int finest = std::max(next->Finest(frame), image.Finest());
    if (next->textures[finest]) return;
    next->building = image.Allocate(renderer, finest);
    next->buildingLevel = finest;
    next->rowsSent = 0;
    // Making room for it is most of the work, so its rows start to go in the next frame.
    next->image = std::move(image);
}

// One page at a time is decoded while another goes to the card: a decoded page that waits its turn holds as much
// memory as it will on the card.
void PageTextures::StartDecoding() {
    auto room = 1 - std::ranges::count_if(slots, &Slot::IsDecoding);
    for (const Demand demand : {Demand::Now, Demand::Soon, Demand::Later}) {
        for (Slot& slot : slots) {
            if (room <= 0 || slot.IsDecoding() || slot.Need(frame) != demand) continue;
            slot.decoding = Decode(AtlasPages()[&slot - slots.data()], slot.Finest(frame), compressed);
            --room;
        }
    }
}

// A few at a time, since each holds some twenty megabytes until it is uploaded.
bool PageTextures::LoadShort() {
    std::vector<std::size_t> lacking;
    for (std::size_t id = 0; id < slots.size(); ++id) {
        if (slots[id].counted == frame) lacking.push_back(id);
    }
    for (std::size_t start = 0; start < lacking.size(); start += kMostDecodings) {
        const auto wave =
            std::span(lacking).subspan(start, std::min<std::size_t>(kMostDecodings, lacking.size() - start));
        for (const std::size_t id : wave) {
            Slot& slot = slots[id];
            if (!slot.IsDecoding() && !slot.image) {
                slot.decoding = Decode(AtlasPages()[id], slot.Finest(frame), compressed);
            }
        }
        for (const std::size_t id : wave) {
            Slot& slot = slots[id];
            if (!slot.image) slot.image = slot.decoding.get();
            // Decoded in the background for a smaller size than this frame shows.
            if (slot.image->Finest() > slot.Finest(frame)) {
                slot.image.emplace(AssetPath(AtlasPages()[id].file), slot.Finest(frame), compressed);
            }
            slot.Upload(*slot.image, renderer, frame);
            slot.StopSending();
        }
    }
    shortPages = 0;
    return !lacking.empty();
}

void PageTextures::SendPreloaded() {
    for (Slot& slot : slots) {
        if (!slot.preloaded || slot.image || !slot.IsDecoded()) continue;
        const PageImage image = slot.decoding.get();
        slot.Upload(image, renderer, frame);
    }
}

SDL_Texture* PageTextures::Get(const AtlasPage& page, int level) {
    Slot& slot = slots[page.id];
    slot.touched = frame;
    slot.preloaded = false;
    if (level < kSmallest) slot.wanted[level] = frame;
    slot.demand = Demand::Now;
    const Texture* best = slot.Best();
    // Any larger size that is held draws the same, since the driver takes the same level from it.
    if (best && best - slot.textures.data() <= level) return best->get();
    if (std::exchange(slot.counted, frame) != frame) ++shortPages;
    return best ? best->get() : nullptr;
}

int PageTextures::HeldLevel(const AtlasPage& page) const {
    const Slot& slot = slots[page.id];
    const Texture* best = slot.Best();
    return best ? static_cast<int>(best - slot.textures.data()) : kSmallest;
}

void PageTextures::Expect(const AtlasPage& page, int level) {
    Slot& slot = slots[page.id];
    slot.touched = frame;
    slot.preloaded = false;
    if (level < kSmallest) slot.wanted[level] = frame;
    slot.demand = std::max(slot.demand, level < kSmallest ? Demand::Soon : Demand::Later);
}

void PageTextures::Keep(const AtlasPage& page) {
    Slot& slot = slots[page.id];
    slot.touched = frame;
    slot.preloaded = false;
    slot.demand = std::max(slot.demand, Demand::Later);
}

void PageTextures::KeepOnly(const std::vector<bool>& needed) {
    for (const AtlasPage& page : AtlasPages()) {
        const auto keepsIt = [&](const AtlasPage& other) {
            return needed[other.id] && AtlasOf(other) == AtlasOf(page);
        };
        if (std::ranges::any_of(AtlasPages(), keepsIt)) continue;
        Slot& slot = slots[page.id];
        slot.StopSending();
        for (Texture& texture : slot.textures) texture.reset();
        slot.demand = Demand::None;
        slot.wanted = {kNever, kNever};
    }
}

int PageTextures::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.textures[0] != nullptr; }));
}

int PageTextures::ReducedCount() const {
    return static_cast<int>(std::ranges::count_if(
        slots, [](const Slot& slot) { return !slot.textures[0] && slot.textures[kSmallest] != nullptr; }));
}

std::int64_t PageTextures::HeldBytes() const {
    std::int64_t held = 0;
    for (const Slot& slot : slots) {
        for (int level = 0; level < kLevels; ++level) {
            if (slot.textures[level]) held += slot.bytes[level];
        }
    }
    return held;
}

}  // namespace engine
