/*
 * Shares out places on large textures, so that pages of one level can be drawn from the same
 * texture. A place is an index into `spots`, which holds a sheet and a cell on it; a page may be
 * copied to another sheet while its place number stays. Take finds a cell, growing or making a
 * sheet if it must; Give frees one and may move a page into it; BeginFrame lets go of what has
 * long been empty. The counts from SetWanting decide how large new sheets are and whether one is
 * made ahead, so they should be set before Take is called.
 */
#include "engine/render/page_sheets.h"

#include <SDL.h>

#include <chrono>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/block_compression.h"
#include "engine/render/page_sender.h"

namespace engine {

// Doubles the smallest side while the result fits both the renderer's limits and
// kLargestSheetSide. A renderer that reports less than twice the smallest side, or nothing, gets
// the smallest.
int PageTextures::LargestSheetSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return PageTextures::kSmallestSheetSide;
    const int most = std::min(info.max_texture_width, info.max_texture_height);
    int side = PageTextures::kSmallestSheetSide;
    while (side * 2 <= std::min(most, PageTextures::kLargestSheetSide)) side *= 2;
    return side;
}

void PageTextures::Sheets::SetWanting(std::array<int, kLevels> pages) {
    wanting = pages;
    PrepareHalves();
}

void PageTextures::Sheets::BeginFrame(std::int64_t now) {
    frame = now;
    for (Sheet& sheet : sheets) {
        if (sheet.texture && IsEmpty(sheet) && frame - sheet.emptySince > kFramesToKeepSheet) sheet.texture.reset();
    }
    while (!sheets.empty() && !sheets.back().texture) sheets.pop_back();
    // The spare goes only once its room is made, since until then a thread of the sender may be
    // working on its texture. SpareIsReady may let go of it itself, and then returns false.
    if (spare && frame - spare->since > kFramesToKeepSheet && SpareIsReady()) spare.reset();
}

int PageTextures::Sheets::Take(int level) {
    // One of its level first; where those are full, halves move to a larger one if they can; then an empty one
    // of another.
    std::size_t index = sheets.size();
    for (std::size_t other = 0; other < sheets.size(); ++other) {
        const bool fits = sheets[other].texture && sheets[other].level == level && Free(sheets[other], level);
        if (fits && (index == sheets.size() || Before(other, index))) index = other;
    }
    if (index == sheets.size() && level == 1) index = Grow(level);
    // Only an empty sheet can turn up in this search, one without a texture or one of another
    // level, because a sheet of this level with room was found above.
    if (index == sheets.size()) index = 0;
    while (index < sheets.size() && !Free(sheets[index], level)) ++index;
    if (index == sheets.size()) sheets.emplace_back();
    Sheet& sheet = sheets[index];
    // An empty one that has let go of its texture, or kept one for other pages, is made again for those wanted now.
    const glm::ivec2 size = Size(level, wanting[level]);
    // A sheet with pages on it is never made again, as Make forgets which cells are taken.
    if (!sheet.texture || (IsEmpty(sheet) && (sheet.level != level || sheet.size != size))) Make(sheet, level, size);
    // Free has made sure that the first cell not taken lies within the sheet.
    const int cell = static_cast<int>(std::ranges::find(sheet.taken, false) - sheet.taken.begin());
    sheet.taken[cell] = true;
    // Numbers given back are used again before the list grows.
    const auto free = std::ranges::find(spots, Spot{});
    const int place = static_cast<int>(free - spots.begin());
    if (free == spots.end()) spots.emplace_back();
    spots[place] = {static_cast<int>(index), cell};
    return place;
}

void PageTextures::Sheets::Give(int place) {
    // The spot is cleared first, so that FillFrom does not take the place given back for a page
    // that could move.
    const Spot freed = std::exchange(spots[place], {});
    Sheet& sheet = sheets[freed.sheet];
    sheet.taken[freed.cell] = false;
    // This comes before the check for emptiness, since a page that moves in keeps the sheet in
    // use.
    FillFrom(freed);
    // An empty sheet keeps its room a while, for the pages that a view shows again as it moves back. Only the
    // last ones leave the list, so that the places of the others stay where they are.
    if (IsEmpty(sheet)) sheet.emptySince = frame;
}

PageTexture PageTextures::Sheets::Show(int place, const AtlasPage& page, int level) const {
    // For example, a page 2048 pixels wide covers 1024 at level 1, which is 0.25 of a sheet 4096
    // wide.
    const glm::vec2 size(sheets[spots[place].sheet].size);
    return {TextureOf(place), level, glm::vec2(CornerOf(place)) / size,
            glm::vec2(page.width >> level, page.height >> level) / size};
}

std::int64_t PageTextures::Sheets::Bytes() const {
    // A spare counts in full even while its room is still being made.
    std::int64_t bytes = spare ? BytesOf(kSpareLevel, spare->size) : 0;
    for (const Sheet& sheet : sheets) {
        if (sheet.texture) bytes += BytesOf(sheet.level, sheet.size);
    }
    return bytes;
}

glm::ivec2 PageTextures::Sheets::Size(int level, int pages) const {
    const glm::ivec2 smallest(kSmallestSheetSide);
    if (level != 1) return smallest;
    const int side = kPageSide >> level;
    // Takes the first shape with enough places, or the one that is as high as the driver allows.
    // Were the smallest side 4096 and the largest 8192, a sheet would hold 4 * 4 = 16 halves of
    // 1024, so 20 pages would get 8192 by 4096, with 32 places.
    for (const glm::ivec2 size : {smallest, glm::ivec2(2, 1) * smallest, glm::ivec2(2) * smallest}) {
        if (size.x > largest || size.y > largest) break;
        if ((size.x / side) * (size.y / side) >= pages || size.y == largest) return size;
    }
    return smallest;
}

void PageTextures::Sheets::Make(Sheet& sheet, int level, glm::ivec2 size) {
    sheet.size = size;
    sheet.level = level;
    sheet.taken = {};
    // A spare of another size, or one not ready, is left alone, and the sheet is made on this
    // thread instead of waiting.
    if (level == kSpareLevel && spare && spare->size == size && SpareIsReady()) {
        sheet.texture = std::move(spare->texture);
        spare.reset();
        return;
    }
    sheet.texture = PageImage::AllocateSheet(renderer, size, level, compressed);
}

void PageTextures::Sheets::PrepareHalves() {
    if (!sender) return;
    int room = 0;
    for (const Sheet& sheet : sheets) {
        // Taken cells count too, because `wanting` covers all pages that want a half and not just
        // new ones.
        if (sheet.texture && sheet.level == kSpareLevel) room += Places(sheet, kSpareLevel);
    }
    if (wanting[kSpareLevel] <= room) return;
    const glm::ivec2 size = Size(kSpareLevel, wanting[kSpareLevel]);
    // A spare still in the making cannot be replaced yet. If its making failed, SpareIsReady has
    // cleared `sender` and returned false, so this return also keeps the null pointer from being
    // used below.
    if (spare && (spare->size == size || !SpareIsReady())) return;
    // Serves only to get a texture with a name; MakeSheetRoom replaces its single pixel with the
    // room for the sheet.
    Texture texture = CreateTexture(renderer, 1, 1);
    const unsigned int name = PageImage::NameOf(renderer, texture.get());
    if (!name) return;
    // Must come before the name is handed over, or the other context might not know the texture
    // yet.
    PageImage::Flush(renderer);
    spare = Spare{std::move(texture), size, sender->MakeSheetRoom(name, size, kSpareLevel, compressed), frame};
}

bool PageTextures::Sheets::SpareIsReady() {
    if (!spare) return false;
    // A future can be read only once and is not valid afterwards, so this means that an earlier
    // call found the room made.
    if (!spare->room.valid()) return true;
    // Waiting for zero seconds only asks, so the drawing thread is not held up.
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

std::int64_t PageTextures::Sheets::BytesOf(int level, glm::ivec2 sheetSize) const {
    std::int64_t bytes = 0;
    // Each smaller level halves both sides: without compression, 2048 by 2048 takes 16 MiB and the
    // next level 4 MiB.
    for (int smaller = level; smaller < kLevels; ++smaller) {
        const glm::ivec2 size = sheetSize >> (smaller - level);
        bytes += compressed ? BlockCompression::BytesOfRows(size.x, size.y) : std::int64_t{size.x} * size.y * 4;
    }
    return bytes;
}

std::size_t PageTextures::Sheets::Grow(int level) {
    std::vector<int> moving;
    int most = 0;
    for (std::size_t place = 0; place < spots.size(); ++place) {
        if (spots[place].sheet < 0 || sheets[spots[place].sheet].level != level) continue;
        moving.push_back(static_cast<int>(place));
        most = std::max(most, Places(sheets[spots[place].sheet], level));
    }
    Sheet grown;
    // Asks for at least one place more than are in use, for the page that Take is placing: with 4
    // pages to move and 3 wanted, that is 5.
    const glm::ivec2 size = Size(level, std::max<int>(wanting[level], static_cast<int>(moving.size()) + 1));
    if (moving.empty() || (size.x / (kPageSide >> level)) * (size.y / (kPageSide >> level)) <= most) {
        return sheets.size();
    }
    Make(grown, level, size);
    const int side = kPageSide >> level;
    for (std::size_t cell = 0; cell < moving.size(); ++cell) {
        const Spot from = spots[moving[cell]];
        const Sheet& old = sheets[from.sheet];
        // Nothing in `sheets` or `spots` has changed so far, so a failed copy leaves every page
        // where it was.
        if (!PageImage::CopyArea(renderer, old.texture.get(), CornerOf(old, from.cell), grown.texture.get(),
                                 CornerOf(grown, static_cast<int>(cell)), side, kLevels - level)) {
            return sheets.size();
        }
    }
    // Once every copy has gone, the places move and the old sheets let go.
    const auto empty = std::ranges::find_if(sheets, [](const Sheet& sheet) { return !sheet.texture; });
    // An entry without a texture is used again, since removing it would shift the indices that
    // spots hold.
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

bool PageTextures::Sheets::Before(std::size_t a, std::size_t b) const {
    const int placesA = Places(sheets[a], sheets[a].level);
    const int placesB = Places(sheets[b], sheets[b].level);
    // No two sheets rank the same, so pages move only one way and cannot go back and forth between
    // two.
    return placesA != placesB ? placesA > placesB : a < b;
}

// Moves at most one page, the first by place number that lies on a lower-ranked sheet of the same
// level. The cell it leaves is not filled in turn.
void PageTextures::Sheets::FillFrom(Spot freed) {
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
        // Unlike a sheet emptied by Give, this one lets go of its texture at once; its entry
        // stays, so that indices hold.
        if (IsEmpty(other)) other.texture.reset();
        sheets[freed.sheet].taken[freed.cell] = true;
        spots[place] = freed;
        return;
    }
}

bool PageTextures::Sheets::Free(const Sheet& sheet, int level) {
    if (IsEmpty(sheet)) return true;
    // `taken` has kMostPlaces entries whatever the sheet's size, and those past its last cell stay
    // false, so they must not be searched. A sheet of 4096 by 4096 uses only the first 16 for
    // halves.
    const auto places = std::span(sheet.taken).first(Places(sheet, level));
    return sheet.level == level && std::ranges::find(places, false) != places.end();
}

}  // namespace engine
