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
#include "engine/render/block_compression.h"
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
    /// The quarter lies on a sheet instead where `place` says so.
    std::array<Texture, kLevels> textures;
    /// Where on the sheets its smallest size lies, counted over them; -1 for none.
    int place = -1;
    /// The sprites drawn from it at each level in the frame `counting`, and whether those at the smallest were the
    /// most in the frame before it.
    std::array<int, kLevels> drawn{};
    std::int64_t counting = kNever;
    bool smallShare = true;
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
    bool Holds(int level) const { return textures[level] || (level == kSmallest && place >= 0); }
    /// The largest size that it holds, or kLevels for none.
    int BestLevel() const {
        int level = 0;
        while (level < kLevels && !Holds(level)) ++level;
        return level;
    }
    /// What it still lacks, as urgent as it was asked for.
    Demand Need(std::int64_t frame) const {
        const int finest = Finest(frame);
        if (demand == Demand::None || image || (Holds(finest) && Holds(kSmallest))) return Demand::None;
        return finest == kSmallest ? demand : std::max(demand, Demand::Soon);
    }
    /// Puts the finest size wanted on the card, unless that is the smallest, which PageTextures places.
    void Upload(const PageImage& image, SDL_Renderer* renderer, std::int64_t frame) {
        const int finest = std::max(Finest(frame), image.Finest());
        if (finest < kSmallest && !textures[finest]) {
            textures[finest] = image.Upload(renderer, finest);
            bytes[finest] = image.BytesOnCard(finest);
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

struct PageTextures::Sheet {
    Texture texture;
    std::array<bool, kPlaces> taken{};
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
    UploadSmallest(*next, image);
    // A larger size than the image holds may have been asked for since it was decoded: that comes with the next.
    const int finest = std::max(next->Finest(frame), image.Finest());
    if (next->Holds(finest)) return;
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
            UploadSmallest(slot, *slot.image);
            slot.StopSending();
        }
    }
    shortPages = 0;
    return !lacking.empty();
}

PageTexture PageTextures::Get(const AtlasPage& page, int level) {
    Slot& slot = slots[page.id];
    slot.touched = frame;
    slot.preloaded = false;
    if (level < kSmallest) slot.wanted[level] = frame;
    slot.demand = Demand::Now;
    const int best = slot.BestLevel();
    if (best > level && std::exchange(slot.counted, frame) != frame) ++shortPages;
    if (best == kLevels) return {};
    // Any size from the one asked for up draws the same, since the driver takes the same level from it. The copy on
    // a sheet shares its draw calls with other pages, but not with the page's larger size: it draws the page's small
    // sprites where they were most of those drawn in the frame before.
    if (std::exchange(slot.counting, frame) != frame) {
        slot.smallShare = slot.drawn[kSmallest] >= slot.drawn[0] + slot.drawn[1];
        slot.drawn = {};
    }
    ++slot.drawn[level];
    return At(slot, level == kSmallest && slot.Holds(kSmallest) && slot.smallShare ? kSmallest : best);
}

PageTexture PageTextures::At(const Slot& slot, int level) const {
    if (level < kSmallest || slot.place < 0) return {slot.textures[level].get(), level};
    const AtlasPage& page = AtlasPages()[&slot - slots.data()];
    const int place = slot.place % kPlaces;
    const glm::vec2 corner(place % kPlacesAcross * kPlaceSide, place / kPlacesAcross * kPlaceSide);
    return {sheets[slot.place / kPlaces].texture.get(), level, corner / float(kSheetSide),
            glm::vec2(page.width >> kSmallest, page.height >> kSmallest) / float(kSheetSide)};
}

// A page larger than the pages of atlases, as a backdrop may be, keeps its smallest size apart.
void PageTextures::UploadSmallest(Slot& slot, const PageImage& image) {
    if (slot.Holds(kSmallest)) return;
    if (image.Width() > kPageSide || image.Height() > kPageSide) {
        slot.textures[kSmallest] = image.Upload(renderer, kSmallest);
        slot.bytes[kSmallest] = image.BytesOnCard(kSmallest);
        return;
    }
    int place = 0;
    while (place < static_cast<int>(sheets.size()) * kPlaces && sheets[place / kPlaces].taken[place % kPlaces]) {
        ++place;
    }
    if (place == static_cast<int>(sheets.size()) * kPlaces) {
        sheets.push_back({PageImage::AllocateSheet(renderer, kSheetSide, compressed)});
    }
    Sheet& sheet = sheets[place / kPlaces];
    sheet.taken[place % kPlaces] = true;
    const int across = place % kPlaces % kPlacesAcross;
    const int down = place % kPlaces / kPlacesAcross;
    image.UploadAt(renderer, sheet.texture.get(), kSmallest, across * kPlaceSide, down * kPlaceSide);
    slot.place = place;
}

void PageTextures::ReleaseSmallest(Slot& slot) {
    slot.textures[kSmallest].reset();
    if (slot.place < 0) return;
    Sheet& sheet = sheets[slot.place / kPlaces];
    sheet.taken[slot.place % kPlaces] = false;
    slot.place = -1;
    // Only the last sheet goes, so that the places of the others stay where they are.
    while (!sheets.empty() && std::ranges::none_of(sheets.back().taken, std::identity{})) sheets.pop_back();
}

int PageTextures::HeldLevel(const AtlasPage& page) const {
    return std::min(slots[page.id].BestLevel(), kSmallest);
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
        ReleaseSmallest(slot);
        slot.demand = Demand::None;
        slot.wanted = {kNever, kNever};
    }
}

int PageTextures::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.textures[0] != nullptr; }));
}

int PageTextures::ReducedCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const Slot& slot) { return !slot.textures[0] && slot.Holds(kSmallest); }));
}

std::int64_t PageTextures::HeldBytes() const {
    std::int64_t held = 0;
    for (const Slot& slot : slots) {
        for (int level = 0; level < kLevels; ++level) {
            if (slot.textures[level]) held += slot.bytes[level];
        }
    }
    const std::int64_t sheetBytes =
        compressed ? BlockCompression::BytesOfRows(kSheetSide, kSheetSide) : std::int64_t{kSheetSide} * kSheetSide * 4;
    return held + static_cast<std::int64_t>(sheets.size()) * sheetBytes;
}

}  // namespace engine
