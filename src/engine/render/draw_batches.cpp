#include "engine/render/draw_batches.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The cells along one axis that a grown cell of `coverage` from `low` to `high` would meet, clamped to the grid.
std::pair<int, int> CellsAlong(float low, float high, float origin, float cell, float reach) {
    const float first = std::ceil((low - reach - origin) / cell) - 1;
    const float last = std::floor((high + reach - origin) / cell);
    constexpr float kLast = ScreenCoverage::kCells - 1;
    return {static_cast<int>(std::clamp(first, 0.f, kLast + 1)), static_cast<int>(std::clamp(last, -1.f, kLast))};
}

std::uint16_t ColumnBits(int first, int last) {
    if (first > last) return 0;
    return static_cast<std::uint16_t>(((1u << (last + 1)) - 1) & ~((1u << first) - 1));
}

bool Meet(const Batch::Piece& a, const Batch::Piece& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    const Rect both{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
    if (a.covered && b.covered) return a.coverage.Meets(b.coverage, both);
    if (a.covered) return a.coverage.Meets(both);
    if (b.covered) return b.coverage.Meets(both);
    return true;
}

}  // namespace

bool ScreenCoverage::Meets(const Rect& area) const {
    const auto [left, right] = CellsAlong(area.min.x, area.max.x, origin.x, cell.x, reach);
    const auto [top, bottom] = CellsAlong(area.min.y, area.max.y, origin.y, cell.y, reach);
    const std::uint16_t columns = ColumnBits(left, right);
    for (int row = top; row <= bottom; ++row) {
        if (rows[row] & columns) return true;
    }
    return false;
}

bool ScreenCoverage::Meets(const ScreenCoverage& other, const Rect& area) const {
    const auto [left, right] = CellsAlong(area.min.x, area.max.x, origin.x, cell.x, reach);
    const auto [top, bottom] = CellsAlong(area.min.y, area.max.y, origin.y, cell.y, reach);
    const std::uint16_t columns = ColumnBits(left, right);
    for (int row = top; row <= bottom; ++row) {
        const std::uint16_t set = rows[row] & columns;
        if (!set) continue;
        const float cellTop = std::max(area.min.y, origin.y + row * cell.y - reach);
        const float cellBottom = std::min(area.max.y, origin.y + (row + 1) * cell.y + reach);
        for (int column = left; column <= right; ++column) {
            if (!(set >> column & 1)) continue;
            const Rect grown{{std::max(area.min.x, origin.x + column * cell.x - reach), cellTop},
                             {std::min(area.max.x, origin.x + (column + 1) * cell.x + reach), cellBottom}};
            if (grown.min.x <= grown.max.x && grown.min.y <= grown.max.y && other.Meets(grown)) return true;
        }
    }
    return false;
}

void DrawBatches::Begin(Vec2 screenSize) {
    cellsPerPixel = Vec2{kColumns, kRows} / screenSize;
    used = 0;
    frontmost = {};
}

void DrawBatches::Add(SDL_Texture* texture, std::span<const Vertex> polygon, const Rect& bounds,
                      const ScreenCoverage* coverage, std::string_view name) {
    const Batch::Piece piece{bounds, coverage != nullptr, coverage ? *coverage : ScreenCoverage{}, name};
    const Cells cells = CellsUnder(bounds);
    const std::uint16_t index = BatchFor(texture, LastUnder(piece, FrontmostIn(cells), texture));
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
    batch.pieces.push_back(piece);
    batch.pieces.back().firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
        batch.indices.insert(batch.indices.end(), {first, corner - 1, corner});
    }
    batch.pieces.back().indexCount = static_cast<std::uint32_t>(batch.indices.size()) - batch.pieces.back().firstIndex;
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
DrawBatches::Under DrawBatches::LastUnder(const Batch::Piece& piece, std::uint16_t frontmost,
                                          SDL_Texture* texture) const {
    std::uint16_t sameTexture = 0;
    while (sameTexture < used && batches[sameTexture].texture != texture) ++sameTexture;
    for (std::uint16_t index = frontmost; index > sameTexture; --index) {
        const Batch& batch = batches[index];
        // Nothing after it lies under the polygon, so the polygon may join it, without a look at its pieces: a
        // batch of thousands, such as a soft-edged shadow, would otherwise be searched once for each of them.
        if (batch.texture == texture) return {index};
        if (!batch.area.Overlaps(piece.bounds)) continue;
        for (std::size_t under = 0; under < batch.pieces.size(); ++under) {
            if (Meet(batch.pieces[under], piece)) return {index, static_cast<int>(under)};
        }
    }
    return {std::min(frontmost, sameTexture)};
}

std::uint16_t DrawBatches::BatchFor(SDL_Texture* texture, Under under) {
    for (std::uint16_t index = under.batch; index < used; ++index) {
        if (batches[index].texture == texture) return index;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    batch.pieces.clear();
    const bool opensAgain = std::any_of(batches.begin(), batches.begin() + used,
                                        [&](const Batch& earlier) { return earlier.texture == texture; });
    batch.behindBatch = opensAgain ? under.batch : -1;
    batch.behindPiece = opensAgain ? under.piece : -1;
    return static_cast<std::uint16_t>(used++);
}

}  // namespace engine
