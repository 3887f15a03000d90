#include "engine/render/page_textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/render/block_compression.h"
#include "engine/render/page_image.h"
#include "engine/render/page_sender.h"
#include "engine/render/page_sheets.h"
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

/// Keeps the levels from `finest` down, and given `smallestInBlocks`, blocks of the smallest besides.
std::future<PageImage> Decode(const AtlasPage& page, int finest, bool compressed, bool smallestInBlocks = false) {
    ReturnLargeBlocksToTheSystem();
    IMG_Init(IMG_INIT_PNG);  // Or else the threads would race to do it.
    return std::async(std::launch::async, [path = AssetPath(page.file), finest, compressed, smallestInBlocks] {
        PageImage image(path, finest, compressed);
        if (smallestInBlocks) image.MakeBlocks(PageImage::kHalvings);
        return image;
    });
}

}  // namespace

namespace {

/// In the order asked for.
struct Preloaded {
    std::vector<std::pair<int, std::future<PageImage>>> pages;
};

}  // namespace

struct PageTextures::Slot {
    /// By level: the full page, half its width and height, and a quarter, each with the smaller levels below it.
    /// The half and the quarter lie on sheets instead where `places` says so.
    std::array<Texture, kLevels> textures;
    /// Where on the sheets each size lies; -1 for none.
    std::array<int, kLevels> places{-1, -1, -1};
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
    /// Filled with a size of the page, `sentLevel`, on another thread while `decoding` is under way, and held once
    /// that is done.
    Texture sentAhead;
    int sentLevel = 0;
    /// A size on its way to the card, a few rows a frame, and the pixels that it comes from.
    std::optional<PageImage> image;
    Texture building;
    /// Or the place on a sheet where it goes.
    int buildingPlace = -1;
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
    bool Holds(int level) const { return textures[level] || places[level] >= 0; }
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
    void Release(int level, Sheets& sheets) {
        textures[level].reset();
        if (places[level] >= 0) sheets.Give(std::exchange(places[level], -1));
    }
    /// Puts a size on the card at once: on a sheet, but for the whole page or one too large for a sheet.
    void Upload(const PageImage& image, int level, SDL_Renderer* renderer, Sheets& sheets) {
        if (Holds(level)) return;
        if (level == 0 || !Sheets::Fits(image)) {
            textures[level] = image.Upload(renderer, level);
            bytes[level] = image.BytesOnCard(level);
            return;
        }
        places[level] = sheets.Take(level);
        const glm::ivec2 corner = sheets.CornerOf(places[level]);
        int done = 0;
        image.UploadRows(renderer, sheets.TextureOf(places[level]), level, done, std::numeric_limits<int>::max(),
                         corner.x, corner.y);
    }
    /// Takes the size that another thread has sent, once `decoding` has given its image, if that size is still
    /// wanted, or lets it go. The larger sizes but the smallest, which stood in for it, go.
    void TakeSent(const PageImage& decoded, std::int64_t frame, Sheets& sheets) {
        if (sentAhead && !textures[sentLevel] && std::max(Finest(frame), decoded.Finest()) <= sentLevel) {
            textures[sentLevel] = std::move(sentAhead);
            bytes[sentLevel] = decoded.BytesOnCard(sentLevel);
            for (int level = sentLevel + 1; level < kSmallest; ++level) Release(level, sheets);
        }
        sentAhead.reset();
    }
    /// Puts the finest size wanted on the card, with the smallest that stands in for it later.
    void Upload(const PageImage& image, SDL_Renderer* renderer, std::int64_t frame, Sheets& sheets) {
        const int finest = std::max(Finest(frame), image.Finest());
        for (const int level : {finest, kSmallest}) Upload(image, level, renderer, sheets);
        for (int level = finest + 1; level < kSmallest; ++level) Release(level, sheets);
    }
    /// Has another thread make room for a size of its own and fill it, where there is one: making room takes a
    /// software driver as long as a frame may. Or else makes room here, for rows that go a few a frame.
    void StartSending(PageImage decoded, int level, SDL_Renderer* renderer, Sheets& sheets, PageSender* sender) {
        const bool onSheet = level > 0 && Sheets::Fits(decoded);
        if (!onSheet && sender) {
            Texture texture = CreateTexture(renderer, 1, 1);
            if (const unsigned int name = PageImage::NameOf(renderer, texture.get())) {
                PageImage::Flush(renderer);
                std::promise<PageImage> ready;
                ready.set_value(std::move(decoded));
                decoding = sender->Send(name, ready.get_future(), level);
                sentAhead = std::move(texture);
                sentLevel = level;
                return;
            }
        }
        if (onSheet) {
            buildingPlace = sheets.Take(level);
        } else {
            building = decoded.Allocate(renderer, level);
        }
        buildingLevel = level;
        rowsSent = 0;
        image = std::move(decoded);
    }
    /// Sends more of the size on its way; once it is all there, it takes the place of any smaller one but the
    /// smallest.
    void SendRows(SDL_Renderer* renderer, Sheets& sheets) {
        const int width = image->Width() >> buildingLevel;
        const int rows = std::max(kBytesAFrame / (width * static_cast<int>(sizeof(std::uint32_t))), 1);
        if (buildingPlace >= 0) {
            const glm::ivec2 corner = sheets.CornerOf(buildingPlace);
            if (!image->UploadRows(renderer, sheets.TextureOf(buildingPlace), buildingLevel, rowsSent, rows, corner.x,
                                   corner.y)) {
                return;
            }
            places[buildingLevel] = std::exchange(buildingPlace, -1);
        } else {
            if (!image->UploadRows(renderer, building.get(), buildingLevel, rowsSent, rows)) return;
            textures[buildingLevel] = std::move(building);
            bytes[buildingLevel] = image->BytesOnCard(buildingLevel);
        }
        for (int level = buildingLevel + 1; level < kSmallest; ++level) Release(level, sheets);
        image.reset();
    }
    void StopSending(Sheets& sheets) {
        building.reset();
        if (buildingPlace >= 0) sheets.Give(std::exchange(buildingPlace, -1));
        image.reset();
    }
};

void PageTextures::Preload(std::string_view atlas) {
    const std::string folder = "art/" + std::string(atlas);
    auto& pages = Global<Preloaded>().pages;
    for (const AtlasPage& page : AtlasPages()) {
        if (AtlasOf(page) != folder) continue;
        std::erase_if(pages, [&](const auto& preloaded) { return preloaded.first == page.id; });
        // Plain, since nothing tells yet whether the driver takes blocks, but for the smallest size, which goes to a
        // sheet that may hold them.
        pages.emplace_back(page.id, Decode(page, 0, false, true));
    }
}

// The textures are made here, since only this thread may use the renderer, and filled on the sender's thread.
PageTextures::PageTextures(SDL_Renderer* renderer, std::span<const SharingContext> sharing)
    : renderer(renderer),
      compressed(PageImage::CanCompress(renderer)),
      sheets(std::make_unique<Sheets>(renderer, compressed)),
      slots(AtlasPages().size()) {
    auto preloaded = std::exchange(Global<Preloaded>().pages, {});
    if (!sharing.empty() && PageImage::CanFillElsewhere(renderer)) {
        sender = std::make_unique<PageSender>(sharing);
        sheets->SendWith(sender.get());
    }
    for (auto& [id, decoding] : preloaded) {
        Slot& slot = slots[id];
        slot.decoding = std::move(decoding);
        slot.demand = Demand::Soon;
        slot.preloaded = true;
        if (sender) slot.sentAhead = CreateTexture(renderer, 1, 1);
    }
    if (!sender) return;
    PageImage::Flush(renderer);
    for (const auto& entry : preloaded) {
        Slot& slot = slots[entry.first];
        if (const unsigned int name = PageImage::NameOf(renderer, slot.sentAhead.get())) {
            slot.decoding = sender->Send(name, std::move(slot.decoding), 0);
        } else {
            slot.sentAhead.reset();
        }
    }
}

// The sender stops before the textures that it fills go.
PageTextures::~PageTextures() {
    sender.reset();
}

int PageTextures::LevelFor(float scale) {
    if (scale >= kHalfBelow) return 0;
    return scale >= kHalfBelow / 2 ? 1 : kSmallest;
}

void PageTextures::BeginFrame(PageLoading mode) {
    loading = mode;
    ++frame;
    shortPages = 0;
    sheets->BeginFrame(frame);
    if (loading == PageLoading::Wait) return;
    CountWanting();
    UploadDecoded();
    StartDecoding();
}

void PageTextures::CountWanting() {
    std::array<int, kLevels> wanting{};
    for (const Slot& slot : slots) ++wanting[slot.Finest(frame)];
    sheets->SetWanting(wanting);
}

// The smallest size stays, so that the page can be drawn at once when it is back in view. As of the next frame, so
// that what this frame has not touched goes before the pages that it lacks are loaded.
void PageTextures::ReleaseUnwanted() {
    for (Slot& slot : slots) {
        const int finest = slot.Finest(frame + 1);
        for (int level = 0; level < finest; ++level) slot.Release(level, *sheets);
    }
}

// A whole page would take a good part of a frame to send, so it goes from another thread where there is one, or a
// few rows a frame, one page at a time; its smallest size stands in for it until then.
void PageTextures::UploadDecoded() {
    const auto sending = std::ranges::find_if(slots, [](const Slot& slot) { return slot.image.has_value(); });
    if (sending != slots.end()) return sending->SendRows(renderer, *sheets);
    Slot* next = nullptr;
    for (Slot& slot : slots) {
        if (slot.IsDecoded() && (!next || slot.Need(frame) > next->Need(frame))) next = &slot;
    }
    if (!next) return;
    PageImage image = next->decoding.get();
    if (next->Need(frame) == Demand::None) {
        next->sentAhead.reset();
        return;
    }
    next->TakeSent(image, frame, *sheets);
    next->Upload(image, kSmallest, renderer, *sheets);
    // A larger size than the image holds may have been asked for since it was decoded: that comes with the next.
    const int finest = std::max(next->Finest(frame), image.Finest());
    if (next->Holds(finest)) return;
    // Making room for it is most of the work: that goes to another thread where it can, or else its rows start to go
    // in the next frame.
    next->StartSending(std::move(image), finest, renderer, *sheets, sender.get());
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
    CountWanting();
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
            if (!slot.image) {
                slot.image = slot.decoding.get();
                slot.TakeSent(*slot.image, frame, *sheets);
            }
            // Decoded in the background for a smaller size than this frame shows.
            if (slot.image->Finest() > slot.Finest(frame)) {
                slot.image.emplace(AssetPath(AtlasPages()[id].file), slot.Finest(frame), compressed);
            }
            slot.Upload(*slot.image, renderer, frame, *sheets);
            slot.StopSending(*sheets);
        }
    }
    shortPages = 0;
    return !lacking.empty();
}

void PageTextures::SendPreloaded() {
    for (Slot& slot : slots) {
        if (!slot.preloaded || slot.image || !(slot.sentAhead ? slot.IsDecoding() : slot.IsDecoded())) continue;
        const PageImage image = slot.decoding.get();
        slot.TakeSent(image, frame, *sheets);
        slot.Upload(image, renderer, frame, *sheets);
    }
}

PageTexture PageTextures::Get(const AtlasPage& page, int level) {
    Slot& slot = slots[page.id];
    slot.touched = frame;
    slot.preloaded = false;
    if (level < kSmallest) slot.wanted[level] = frame;
    slot.demand = Demand::Now;
    const int best = slot.BestLevel();
    if (best > level && std::exchange(slot.counted, frame) != frame) ++shortPages;
    // Any larger size that is held draws the same, since the driver takes the same level from it.
    return best < kLevels ? At(slot, best) : PageTexture{};
}

PageTexture PageTextures::At(const Slot& slot, int level) const {
    if (slot.places[level] < 0) return {slot.textures[level].get(), level};
    return sheets->Show(slot.places[level], AtlasPages()[&slot - slots.data()], level);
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
        slot.StopSending(*sheets);
        for (int level = 0; level < kLevels; ++level) slot.Release(level, *sheets);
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
    return held + sheets->Bytes();
}

}  // namespace engine
