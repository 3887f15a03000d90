#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Texture;

namespace engine {

/// A colour already multiplied by its alpha, which is how everything is blended.
using Premultiplied = std::array<std::uint8_t, 4>;

struct Vertex {
    Vec2 position;
    Premultiplied color;
    Vec2 uv;
};

/// Where on the screen a polygon may change a pixel: the cells of an upright grid whose bits are set, each grown by
/// `reach` on every side. Bit x of row y is the cell of column x and row y from `origin`, the grid's top left.
struct ScreenCoverage {
    static constexpr int kCells = 16;

    Vec2 origin{0, 0};
    Vec2 cell{0, 0};
    float reach = 0;
    std::array<std::uint16_t, kCells> rows{};

    /// Whether a set cell meets `area`.
    bool Meets(const Rect& area) const;
    /// Whether a set cell of this one and one of `other` meet within `area`.
    bool Meets(const ScreenCoverage& other, const Rect& area) const;
};

/// The triangles of one draw call.
struct Batch {
    struct Piece {
        Rect bounds;
        /// Only within `bounds`; all of them where it is not known.
        bool covered = false;
        ScreenCoverage coverage;
        /// The sprite's name, or empty for a glyph or a plain colour: to tell what breaks a batch.
        std::string_view name;
        /// Its place among all the frame's polygons, and its triangles in `indices`.
        std::uint32_t order = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    SDL_Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// Each polygon in it, and the bounds of all of them, to tell which later polygons it lies under.
    std::vector<Piece> pieces;
    Rect area;
    /// For a batch that opened while its texture had an earlier one: the batch, and its piece, that lay under its
    /// first polygon and kept it from joining. -1 where there was none.
    int behindBatch = -1;
    int behindPiece = -1;
};

/// Sorts a frame's polygons into few draw calls. A polygon joins an earlier batch of its texture whenever no later
/// batch has painted under it, so a row of buttons with captions takes two calls however long it is. Where both
/// polygons tell their coverage, only that counts: the clear corners of a picture lie under nothing.
class DrawBatches {
public:
    /// Empties the batches and keeps their memory.
    void Begin(Vec2 screenSize);
    /// Adds a convex polygon, in pixels, in front of all earlier ones. `bounds` holds it, and `coverage`, if given,
    /// holds every pixel that it changes within them. Where `hides` is given, the polygon paints every pixel of it
    /// wholly opaque, so that what was drawn there before cannot be seen.
    void Add(SDL_Texture* texture, std::span<const Vertex> polygon, const Rect& bounds,
             const ScreenCoverage* coverage = nullptr, std::string_view name = {}, const Rect* hides = nullptr);
    /// Leaves out what a later opaque polygon hides: a polygon wholly, and of a large one the part under a large
    /// opaque rectangle, keeping the parts around it. What shows does not change.
    void DropHidden();
    std::span<const Batch> All() const { return {batches.data(), used}; }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    struct Cells {
        int left, right, bottom, top;
    };

    Cells CellsUnder(const Rect& bounds) const;
    std::uint16_t FrontmostIn(Cells cells) const;
    struct Under {
        std::uint16_t batch = 0;
        /// The piece of `batch` that meets the polygon, or -1 if none was looked for.
        int piece = -1;
    };
    /// The last batch up to `frontmost` with a polygon that meets `piece`, or 0.
    Under LastUnder(const Batch::Piece& piece, std::uint16_t frontmost, SDL_Texture* texture) const;
    std::uint16_t BatchFor(SDL_Texture* texture, Under under);

    struct Hider {
        Rect area;
        std::uint32_t order;
    };
    /// Those drawn after `piece`.
    std::span<const Hider> HidersAfter(const Batch::Piece& piece) const;
    bool IsUnderHider(const Batch::Piece& piece) const;
    /// The part of `piece` that no later hider covers, as convex polygons appended to `vertices` and `indices`; false
    /// if it is all
    /// hidden.
    bool Visible(const Batch& batch, Batch::Piece& piece, std::vector<Vertex>& vertices,
                 std::vector<int>& indices) const;

    std::vector<Batch> batches;
    std::size_t used = 0;
    std::uint32_t added = 0;
    std::vector<Hider> hiders;
    Vec2 cellsPerPixel{0, 0};
    /// For each cell of the screen, the last batch that paints in it: where to start looking for what lies under.
    std::array<std::array<std::uint16_t, kColumns>, kRows> frontmost{};
};

}  // namespace engine
