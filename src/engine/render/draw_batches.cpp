#include "engine/render/draw_batches.h"

#include <algorithm>

namespace engine {

void DrawBatches::Begin(Vec2 screenSize) {
    cellsPerPixel = Vec2{kColumns, kRows} / screenSize;
    used = 0;
    frontmost = {};
}

void DrawBatches::Add(SDL_Texture* texture, std::span<const Vertex> polygon, const Rect& bounds) {
    const Cells cells = CellsUnder(bounds);
    const std::uint16_t index = BatchFor(texture, LastUnder(bounds, FrontmostIn(cells), texture));
    // A polygon may join a batch earlier than one that paints in its cells; those cells still hold the later one.
    for (int row = cells.bottom; row <= cells.top; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            frontmost[row][column] = std::max(frontmost[row][column], index);
        }
    }

    Batch& batch = batches[index];
    batch.area = batch.pieces.empty()
                     ? bounds
                     : Rect{glm::min(batch.area.min, bounds.min), glm::max(batch.area.max, bounds.max)};
    batch.pieces.push_back(bounds);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
        batch.indices.insert(batch.indices.end(), {first, corner - 1, corner});
    }
}

DrawBatches::Cells DrawBatches::CellsUnder(const Rect& bounds) const {
    const auto cell = [](float at, int count) { return static_cast<int>(std::clamp(at, 0.f, count - 1.f)); };
    const Vec2 low = bounds.min * cellsPerPixel;
    const Vec2 high = bounds.max * cellsPerPixel;
    return {cell(low.x, kColumns), cell(high.x, kColumns), cell(low.y, kRows), cell(high.y, kRows)};
}

std::uint16_t DrawBatches::FrontmostIn(Cells cells) const {
    std::uint16_t index = 0;
    for (int row = cells.bottom; row <= cells.top; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) index = std::max(index, frontmost[row][column]);
    }
    return index;
}

// The cells only narrow the search: a cell shared by two polygons whose bounds are apart does not order them.
std::uint16_t DrawBatches::LastUnder(const Rect& bounds, std::uint16_t frontmost, SDL_Texture* texture) const {
    std::uint16_t sameTexture = 0;
    while (sameTexture < used && batches[sameTexture].texture != texture) ++sameTexture;
    for (std::uint16_t index = frontmost; index > sameTexture; --index) {
        const Batch& batch = batches[index];
        // Nothing after it lies under the polygon, so the polygon may join it, without a look at its pieces: a
        // batch of thousands, such as a soft-edged shadow, would otherwise be searched once for each of them.
        if (batch.texture == texture) return index;
        if (!batch.area.Overlaps(bounds)) continue;
        for (const Rect& piece : batch.pieces) {
            if (piece.Overlaps(bounds)) return index;
        }
    }
    return std::min(frontmost, sameTexture);
}

std::uint16_t DrawBatches::BatchFor(SDL_Texture* texture, std::uint16_t earliest) {
    for (std::uint16_t index = earliest; index < used; ++index) {
        if (batches[index].texture == texture) return index;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    batch.pieces.clear();
    return static_cast<std::uint16_t>(used++);
}

}  // namespace engine
