#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/page_image.h"
#include "engine/render/page_textures.h"

namespace engine {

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
    void SetWanting(std::array<int, kLevels> pages);
    /// Lets go of the sheets that have been empty for kFramesToKeepSheet.
    void BeginFrame(std::int64_t now);

    static bool Fits(const PageImage& image) { return image.Width() <= kPageSide && image.Height() <= kPageSide; }

    /// A free place for a page at `level`, on a sheet of that level. A place keeps its number while it lives, though
    /// a growing sheet may move it.
    int Take(int level);
    void Give(int place);

    SDL_Texture* TextureOf(int place) const { return sheets[spots[place].sheet].texture.get(); }
    /// Its top left pixel.
    glm::ivec2 CornerOf(int place) const { return CornerOf(sheets[spots[place].sheet], spots[place].cell); }
    /// The page at `level` in a place, in the coordinates of its sheet.
    PageTexture Show(int place, const AtlasPage& page, int level) const;
    std::int64_t Bytes() const;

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
    glm::ivec2 Size(int level, int pages) const;
    void Make(Sheet& sheet, int level, glm::ivec2 size);
    /// Where more halves are wanted than the sheets of halves have room for, the sheet that Take will make for them
    /// is made ahead, on another thread, if there is one. A spare of another size goes once its room is made.
    void PrepareHalves();
    /// Whether the spare's room has been made. One that could not be is let go, and no more are made.
    bool SpareIsReady();
    std::int64_t BytesOf(int level, glm::ivec2 sheetSize) const;
    /// Where every sheet of `level` is full: moves what lies on them to one sheet with room for one more, on the
    /// card, if the driver allows a sheet that large and can copy. Its index, or sheets.size() if it could not.
    std::size_t Grow(int level);

    /// Which of two sheets of a level pages go to first: the one with more places, then the earlier one.
    bool Before(std::size_t a, std::size_t b) const;
    /// Pages that had to go to another sheet of a level while the first was full move back to it, on the card, as
    /// room comes free there, so that they do not take turns with it for as long as they stay.
    void FillFrom(Spot freed);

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
    static bool Free(const Sheet& sheet, int level);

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

}  // namespace engine
