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
#include "engine/base/log.h"
#include "engine/render/block_compression.h"
#include "engine/render/page_image.h"
#include "engine/render/page_sender.h"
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

int PageTextures::LargestSheetSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return PageTextures::kSmallestSheetSide;
    const int most = std::min(info.max_texture_width, info.max_texture_height);
    int side = PageTextures::kSmallestSheetSide;
    while (side * 2 <= std::min(most, PageTextures::kLargestSheetSide)) side *= 2;
    return side;
}

namespace {

/// In the order asked for.
struct Preloaded {
    std::vector<std::pair<int, std::future<PageImage>>> pages;
};

}  // namespace

/// Sheets on which the half or the smallest sizes of pages lie side by side, each with the smaller levels of its
/// size, so that a page draws from its place as it would from a texture of its own.
class PageTextures::Sheets {
public:
    /// On one sheet.
    static constexpr int kMostPlaces = 64;
    /// A page up to this large has a place at levels from 1 down.
    static constexpr int kPageSide = 2048;
    static_assert((kLargestSheetSide / (kPageSide >> kSmallest)) * (kLargestSheetSide / (kPageSide >> kSmallest)) <=
                  kMostPlaces);

    Sheets(SDL_Renderer* renderer, bool compressed)
        : renderer(renderer), compressed(compressed), largest(LargestSheetSide(renderer)) {}

    /// Has `pageSender` make sheets of halves ahead, on its threads.
    void SendWith(PageSender* pageSender) { sender = pageSender; }

    /// How many pages want a place at each level now, which tells how large a new sheet is made.
    void SetWanting(std::array<int, kLevels> pages) {
        wanting = pages;
        PrepareHalves();
    }
    /// Lets go of the sheets that have been empty for kFramesToKeepSheet.
    void BeginFrame(std::int64_t now) {
        frame = now;
        for (Sheet& sheet : sheets) {
            if (sheet.texture && IsEmpty(sheet) && frame - sheet.emptySince > kFramesToKeepSheet) sheet.texture.reset();
        }
        while (!sheets.empty() && !sheets.back().texture) sheets.pop_back();
        if (spare && frame - spare->since > kFramesToKeepSheet && SpareIsReady()) spare.reset();
    }

    static bool Fits(const PageImage& image) { return image.Width() <= kPageSide && image.Height() <= kPageSide; }

    /// A free place for a page at `level`, on a sheet of that level. A place keeps its number while it lives, though
    /// a growing sheet may move it.
    int Take(int level) {
        // One of its level first; where those are full, halves move to a larger one if they can; then an empty one
        // of another.
        std::size_t index = sheets.size();
        for (std::size_t other = 0; other < sheets.size(); ++other) {
            const bool fits = sheets[other].texture && sheets[other].level == level && Free(sheets[other], level);
            if (fits && (index == sheets.size() || Before(other, index))) index = other;
        }
        if (index == sheets.size() && level == 1) index = Grow(level);
        if (index == sheets.size()) index = 0;
        while (index < sheets.size() && !Free(sheets[index], level)) ++index;
        if (index == sheets.size()) sheets.emplace_back();
        Sheet& sheet = sheets[index];
        // An empty one that has let go of its texture, or kept one for other pages, is made again for those wanted now.
        const glm::ivec2 size = Size(level, wanting[level]);
        if (!sheet.texture || (IsEmpty(sheet) && (sheet.level != level || sheet.size != size)))
            Make(sheet, level, size);
        const int cell = static_cast<int>(std::ranges::find(sheet.taken, false) - sheet.taken.begin());
        sheet.taken[cell] = true;
        const auto free = std::ranges::find(spots, Spot{});
        const int place = static_cast<int>(free - spots.begin());
        if (free == spots.end()) spots.emplace_back();
        spots[place] = {static_cast<int>(index), cell};
        return place;
    }
    void Give(int place) {
        const Spot freed = std::exchange(spots[place], {});
        Sheet& sheet = sheets[freed.sheet];
        sheet.taken[freed.cell] = false;
        FillFrom(freed);
        // An empty sheet keeps its room a while, for the pages that a view shows again as it moves back. Only the
        // last ones leave the list, so that the places of the others stay where they are.
        if (IsEmpty(sheet)) sheet.emptySince = frame;
    }

    SDL_Texture* TextureOf(int place) const { return sheets[spots[place].sheet].texture.get(); }
    /// Its top left pixel.
    glm::ivec2 CornerOf(int place) const { return CornerOf(sheets[spots[place].sheet], spots[place].cell); }
    /// The page at `level` in a place, in the coordinates of its sheet.
    PageTexture Show(int place, const AtlasPage& page, int level) const {
        const glm::vec2 size(sheets[spots[place].sheet].size);
        return {TextureOf(place), level, glm::vec2(CornerOf(place)) / size,
                glm::vec2(page.width >> level, page.height >> level) / size};
    }
    std::int64_t Bytes() const {
        std::int64_t bytes = spare ? BytesOf(kSpareLevel, spare->size) : 0;
        for (const Sheet& sheet : sheets) {
            if (sheet.texture) bytes += BytesOf(sheet.level, sheet.size);
        }
        return bytes;
    }

private:
    struct Sheet {
        Texture texture;
        int level = 0;
        glm::ivec2 size{0, 0};
        std::array<bool, kMostPlaces> taken{};
        std::int64_t emptySince = 0;
    };

    /// A sheet of halves made on another thread before Take asks for it.
    struct Spare {
        Texture texture;
        glm::ivec2 size{0, 0};
        std::future<void> room;
        std::int64_t since = 0;
    };

    /// Only halves have spares: the pages that a moving view shows at half their size come and go, and a sheet of
    /// them may grow, where a sheet of the smallest sizes holds many and stays.
    static constexpr int kSpareLevel = 1;
    /// Where a place lies.
    struct Spot {
        int sheet = -1;
        int cell = -1;
        bool operator==(const Spot&) const = default;
    };

    /// The width and height of a sheet of `level` for `pages`. Halves are what a view over many pages shows, and
    /// a page that takes turns with one on another sheet costs a draw call each time; so a sheet of them is made
    /// large enough, as far as the driver allows, for all that are wanted at once, and no larger, since it takes
    /// its memory however few lie on it. The smallest sizes share sheets of the smallest side.
    glm::ivec2 Size(int level, int pages) const {
        const glm::ivec2 smallest(kSmallestSheetSide);
        if (level != 1) return smallest;
        const int side = kPageSide >> level;
        for (const glm::ivec2 size : {smallest, glm::ivec2(2, 1) * smallest, glm::ivec2(2) * smallest}) {
            if (size.x > largest || size.y > largest) break;
            if ((size.x / side) * (size.y / side) >= pages || size.y == largest) return size;
        }
        return smallest;
    }
    void Make(Sheet& sheet, int level, glm::ivec2 size) {
        sheet.size = size;
        sheet.level = level;
        sheet.taken = {};
        if (level == kSpareLevel && spare && spare->size == size && SpareIsReady()) {
            sheet.texture = std::move(spare->texture);
            spare.reset();
            return;
        }
        sheet.texture = PageImage::AllocateSheet(renderer, size, level, compressed);
    }
    /// Where more halves are wanted than the sheets of halves have room for, the sheet that Take will make for them
    /// is made ahead, on another thread, if there is one. A spare of another size goes once its room is made.
    void PrepareHalves() {
        if (!sender) return;
        int room = 0;
        for (const Sheet& sheet : sheets) {
            if (sheet.texture && sheet.level == kSpareLevel) room += Places(sheet, kSpareLevel);
        }
        if (wanting[kSpareLevel] <= room) return;
        const glm::ivec2 size = Size(kSpareLevel, wanting[kSpareLevel]);
        if (spare && (spare->size == size || !SpareIsReady())) return;
        Texture texture = CreateTexture(renderer, 1, 1);
        const unsigned int name = PageImage::NameOf(renderer, texture.get());
        if (!name) return;
        PageImage::Flush(renderer);
        spare = Spare{std::move(texture), size, sender->MakeSheetRoom(name, size, kSpareLevel, compressed), frame};
    }
    /// Whether the spare's room has been made. One that could not be is let go, and no more are made.
    bool SpareIsReady() {
        if (!spare) return false;
        if (!spare->room.valid()) return true;
        if (spare->room.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            spare->room.get();
            return true;
        } catch (const std::exception& error) {
            LogWarning("Sheets are made as they are needed, since one could not be made ahead: {}", error.what());
            spare.reset();
            sender = nullptr;
            return false;
        }
    }
    std::int64_t BytesOf(int level, glm::ivec2 sheetSize) const {
        std::int64_t bytes = 0;
        for (int smaller = level; smaller < kLevels; ++smaller) {
            const glm::ivec2 size = sheetSize >> (smaller - level);
            bytes += compressed ? BlockCompression::BytesOfRows(size.x, size.y) : std::int64_t{size.x} * size.y * 4;
        }
        return bytes;
    }
    /// Where every sheet of `level` is full: moves what lies on them to one sheet with room for one more, on the
    /// card, if the driver allows a sheet that large and can copy. Its index, or sheets.size() if it could not.
    std::size_t Grow(int level) {
        std::vector<int> moving;
        int most = 0;
        for (std::size_t place = 0; place < spots.size(); ++place) {
            if (spots[place].sheet < 0 || sheets[spots[place].sheet].level != level) continue;
            moving.push_back(static_cast<int>(place));
            most = std::max(most, Places(sheets[spots[place].sheet], level));
        }
        Sheet grown;
        const glm::ivec2 size = Size(level, std::max<int>(wanting[level], static_cast<int>(moving.size()) + 1));
        if (moving.empty() || (size.x / (kPageSide >> level)) * (size.y / (kPageSide >> level)) <= most) {
            return sheets.size();
        }
        Make(grown, level, size);
        const int side = kPageSide >> level;
        for (std::size_t cell = 0; cell < moving.size(); ++cell) {
            const Spot from = spots[moving[cell]];
            const Sheet& old = sheets[from.sheet];
            if (!PageImage::CopyArea(renderer, old.texture.get(), CornerOf(old, from.cell), grown.texture.get(),
                                     CornerOf(grown, static_cast<int>(cell)), side, kLevels - level)) {
                return sheets.size();
            }
        }
        // Once every copy has gone, the places move and the old sheets let go.
        const auto empty = std::ranges::find_if(sheets, [](const Sheet& sheet) { return !sheet.texture; });
        const std::size_t index = empty - sheets.begin();
        if (empty == sheets.end()) sheets.emplace_back();
        for (std::size_t cell = 0; cell < moving.size(); ++cell) {
            Sheet& old = sheets[spots[moving[cell]].sheet];
            old.taken[spots[moving[cell]].cell] = false;
            if (IsEmpty(old)) old.texture.reset();
            grown.taken[cell] = true;
            spots[moving[cell]] = {static_cast<int>(index), static_cast<int>(cell)};
        }
        sheets[index] = std::move(grown);
        while (!sheets.back().texture) sheets.pop_back();
        return index;
    }

    /// Which of two sheets of a level pages go to first: the one with more places, then the earlier one.
    bool Before(std::size_t a, std::size_t b) const {
        const int placesA = Places(sheets[a], sheets[a].level);
        const int placesB = Places(sheets[b], sheets[b].level);
        return placesA != placesB ? placesA > placesB : a < b;
    }
    /// Pages that had to go to another sheet of a level while the first was full move back to it, on the card, as
    /// room comes free there, so that they do not take turns with it for as long as they stay.
    void FillFrom(Spot freed) {
        const Sheet& sheet = sheets[freed.sheet];
        for (std::size_t place = 0; place < spots.size(); ++place) {
            const Spot from = spots[place];
            if (from.sheet < 0 || from.sheet == freed.sheet || sheets[from.sheet].level != sheet.level ||
                !Before(freed.sheet, from.sheet)) {
                continue;
            }
            Sheet& other = sheets[from.sheet];
            if (!PageImage::CopyArea(renderer, other.texture.get(), CornerOf(other, from.cell), sheet.texture.get(),
                                     CornerOf(sheet, freed.cell), kPageSide >> sheet.level, kLevels - sheet.level)) {
                return;
            }
            other.taken[from.cell] = false;
            if (IsEmpty(other)) other.texture.reset();
            sheets[freed.sheet].taken[freed.cell] = true;
            spots[place] = freed;
            return;
        }
    }

    static int Across(const Sheet& sheet, int level) { return sheet.size.x / (kPageSide >> level); }
    static int Places(const Sheet& sheet, int level) {
        return Across(sheet, level) * (sheet.size.y / (kPageSide >> level));
    }
    static glm::ivec2 CornerOf(const Sheet& sheet, int cell) {
        const int across = Across(sheet, sheet.level);
        return glm::ivec2(cell % across, cell / across) * (kPageSide >> sheet.level);
    }
    static bool IsEmpty(const Sheet& sheet) { return std::ranges::none_of(sheet.taken, std::identity{}); }
    /// An empty sheet may take pages of any level.
    static bool Free(const Sheet& sheet, int level) {
        if (IsEmpty(sheet)) return true;
        const auto places = std::span(sheet.taken).first(Places(sheet, level));
        return sheet.level == level && std::ranges::find(places, false) != places.end();
    }

    SDL_Renderer* renderer;
    bool compressed;
    int largest;
    PageSender* sender = nullptr;
    std::optional<Spare> spare;
    std::int64_t frame = 0;
    std::array<int, kLevels> wanting{};
    std::vector<Sheet> sheets;
    /// By place.
    std::vector<Spot> spots;
};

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
