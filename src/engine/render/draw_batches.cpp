#include "engine/render/draw_batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace engine {
namespace {

/// Smaller opaque areas, and smaller parts of a polygon under one, are not worth the corners that leaving them out
/// would add.
constexpr float kLeastHidden = 64 * 64;
/// The opaque areas that a polygon is cut around, largest first: such as the panel of a popup, and the ground that
/// lies over the sky behind it.
constexpr std::size_t kMostHidersOfOne = 3;

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    Vertex vertex{glm::mix(from.position, to.position, share), {}, glm::mix(from.uv, to.uv, share)};
    for (std::size_t i = 0; i < vertex.color.size(); ++i) {
        vertex.color[i] = static_cast<std::uint8_t>(from.color[i] + (to.color[i] - from.color[i]) * share + 0.5f);
    }
    return vertex;
}

/// Keeps the part of a convex polygon where `along` of a position is on the kept side of `at`.
void Cut(std::vector<Vertex>& polygon, int axis, float at, bool keepBelow) {
    std::vector<Vertex> whole;
    whole.swap(polygon);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const Vertex& corner = whole[i];
        const Vertex& next = whole[(i + 1) % whole.size()];
        const float depth = keepBelow ? at - corner.position[axis] : corner.position[axis] - at;
        const float nextDepth = keepBelow ? at - next.position[axis] : next.position[axis] - at;
        if (depth >= 0) polygon.push_back(corner);
        if (depth * nextDepth >= 0) continue;
        // On the line exactly, so that the parts on either side of it meet without a gap or an overlap.
        polygon.push_back(Between(corner, next, depth / (depth - nextDepth)));
        polygon.back().position[axis] = at;
    }
}

void AddFan(std::span<const Vertex> polygon, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (polygon.size() < 3) return;
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (int corner = first + 2; corner < static_cast<int>(vertices.size()); ++corner) {
        indices.insert(indices.end(), {first, corner - 1, corner});
    }
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

float AreaOf(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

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
    added = 0;
    hiders.clear();
    frontmost = {};
}

void DrawBatches::Add(SDL_Texture* texture, std::span<const Vertex> polygon, const Rect& bounds,
                      const ScreenCoverage* coverage, std::string_view name, const Rect* hides) {
    const std::uint32_t order = added++;
    if (hides && (hides->max.x - hides->min.x) * (hides->max.y - hides->min.y) >= kLeastHidden) {
        hiders.push_back({*hides, order});
    }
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
    Batch::Piece& entry = batch.pieces.back();
    entry.order = order;
    entry.firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    AddFan(polygon, batch.vertices, batch.indices);
    entry.indexCount = static_cast<std::uint32_t>(batch.indices.size()) - entry.firstIndex;
}

// A polygon drawn before an opaque one that holds it is drawn before it in the batches too: it could only join a
// later batch than the opaque one's if nothing of that one lay under it.
void DrawBatches::DropHidden() {
    if (hiders.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch::Piece> pieces;
    std::size_t kept = 0;
    std::vector<int> movedTo(used, -1);
    for (std::size_t index = 0; index < used; ++index) {
        Batch& batch = batches[index];
        // Most batches, such as those drawn over everything opaque, keep all they have, and are not copied.
        if (std::ranges::any_of(batch.pieces, [&](const Batch::Piece& piece) { return IsUnderHider(piece); })) {
            vertices.clear();
            indices.clear();
            pieces.clear();
            for (Batch::Piece piece : batch.pieces) {
                if (Visible(batch, piece, vertices, indices)) pieces.push_back(piece);
            }
            batch.vertices.swap(vertices);
            batch.indices.swap(indices);
            batch.pieces.swap(pieces);
        }
        if (batch.pieces.empty()) continue;
        movedTo[index] = static_cast<int>(kept);
        if (kept != index) std::swap(batches[kept], batch);
        Batch& moved = batches[kept++];
        if (moved.behindBatch >= 0) moved.behindBatch = movedTo[moved.behindBatch];
        if (moved.behindBatch < 0) moved.behindPiece = -1;
    }
    used = kept;
}

std::span<const DrawBatches::Hider> DrawBatches::HidersAfter(const Batch::Piece& piece) const {
    const auto first = std::ranges::upper_bound(hiders, piece.order, {}, &Hider::order);
    return {first, hiders.end()};
}

bool DrawBatches::IsUnderHider(const Batch::Piece& piece) const {
    return std::ranges::any_of(HidersAfter(piece), [&](const Hider& hider) {
        return Holds(hider.area, piece.bounds) || AreaOf(hider.area, piece.bounds) >= kLeastHidden;
    });
}

bool DrawBatches::Visible(const Batch& batch, Batch::Piece& piece, std::vector<Vertex>& vertices,
                          std::vector<int>& indices) const {
    std::array<std::pair<float, const Hider*>, kMostHidersOfOne> over{};
    std::size_t overCount = 0;
    for (const Hider& hider : HidersAfter(piece)) {
        if (Holds(hider.area, piece.bounds)) return false;
        const float area = AreaOf(hider.area, piece.bounds);
        if (area < kLeastHidden) continue;
        // The largest few, most first.
        std::size_t at = std::min(overCount, over.size() - 1);
        if (overCount == over.size() && area <= over[at].first) continue;
        over[at] = {area, &hider};
        for (; at > 0 && over[at - 1].first < over[at].first; --at) std::swap(over[at - 1], over[at]);
        overCount = std::min(overCount + 1, over.size());
    }
    // The polygon, from its fan of triangles.
    const auto corner = [&](std::uint32_t index) { return batch.vertices[batch.indices[piece.firstIndex + index]]; };
    std::vector<std::vector<Vertex>> parts(1);
    if (piece.indexCount >= 3) parts[0] = {corner(0), corner(1)};
    for (std::uint32_t triangle = 0; triangle < piece.indexCount / 3; ++triangle) {
        parts[0].push_back(corner(3 * triangle + 2));
    }
    for (std::size_t i = 0; i < overCount; ++i) {
        const Rect& hidden = over[i].second->area;
        std::vector<std::vector<Vertex>> left;
        for (std::vector<Vertex>& part : parts) {
            Rect bounds{part.front().position, part.front().position};
            for (const Vertex& vertex : part) {
                bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
            }
            if (Holds(hidden, bounds)) continue;
            if (AreaOf(hidden, bounds) < kLeastHidden) {
                left.push_back(std::move(part));
                continue;
            }
            // Above, below, and to either side between them.
            for (const auto& [at, below] : {std::pair{hidden.min.y, true}, {hidden.max.y, false}}) {
                std::vector<Vertex> band = part;
                Cut(band, 1, at, below);
                if (band.size() >= 3) left.push_back(std::move(band));
            }
            Cut(part, 1, hidden.min.y, false);
            Cut(part, 1, hidden.max.y, true);
            for (const auto& [at, below] : {std::pair{hidden.min.x, true}, {hidden.max.x, false}}) {
                std::vector<Vertex> side = part;
                Cut(side, 0, at, below);
                if (side.size() >= 3) left.push_back(std::move(side));
            }
        }
        parts.swap(left);
    }
    if (parts.empty()) return false;
    piece.firstIndex = static_cast<std::uint32_t>(indices.size());
    for (const std::vector<Vertex>& part : parts) AddFan(part, vertices, indices);
    piece.indexCount = static_cast<std::uint32_t>(indices.size()) - piece.firstIndex;
    return true;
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
