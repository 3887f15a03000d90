#pragma once

#include <array>
#include <cstdint>
#include <span>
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

/// The triangles of one draw call.
struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// The bounds of each polygon in it, and all of them together, to tell which later polygons it lies under.
    std::vector<Rect> pieces;
    Rect area;
};

/// Sorts a frame's polygons into few draw calls. A polygon joins an earlier batch of its texture whenever no later
/// batch has painted under its bounds, so a row of buttons with captions takes two calls however long it is.
class DrawBatches {
public:
    /// Empties the batches and keeps their memory.
    void Begin(Vec2 screenSize);
    /// Adds a convex polygon, in pixels, in front of all earlier ones. `bounds` holds it.
    void Add(SDL_Texture* texture, std::span<const Vertex> polygon, const Rect& bounds);
    std::span<const Batch> All() const { return {batches.data(), used}; }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    struct Cells {
        int left, right, bottom, top;
    };

    Cells CellsUnder(const Rect& bounds) const;
    std::uint16_t FrontmostIn(Cells cells) const;
    /// The last batch up to `frontmost` with a polygon whose bounds meet `bounds`, or 0.
    std::uint16_t LastUnder(const Rect& bounds, std::uint16_t frontmost, SDL_Texture* texture) const;
    std::uint16_t BatchFor(SDL_Texture* texture, std::uint16_t earliest);

    std::vector<Batch> batches;
    std::size_t used = 0;
    Vec2 cellsPerPixel{0, 0};
    /// For each cell of the screen, the last batch that paints in it: where to start looking for what lies under.
    std::array<std::array<std::uint16_t, kColumns>, kRows> frontmost{};
};

}  // namespace engine
