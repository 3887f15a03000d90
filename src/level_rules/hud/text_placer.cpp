/*
 * Tries a grid of positions around the wanted one, nearest first, and takes the first clear one or
 * else the least covered. Every placed or reserved rect is kept under a new id and counts against
 * later texts until that id is released.
 */
#include "level_rules/hud/text_placer.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vantorel {
namespace {

/// How many half sizes a text may move from where it was wanted, each way.
constexpr int kReach = 6;

// Rects that merely touch do not overlap. Squares from 0 to 2 and from 1 to 3 on both axes share
// an area of 1.
float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

}  // namespace

float TextPlacer::Covered(const Rect& room, std::span<const Rect> obstacles) const {
    float covered = 0;
    for (const Rect& obstacle : obstacles) covered += OverlapArea(room, obstacle);
    for (const auto& [id, text] : shown) covered += OverlapArea(room, text);
    const Vec2 size = room.Size();
    // The last terms add the part of the room outside the area: a room of 2 by 1 lying half
    // outside adds 1.
    return covered + size.x * size.y - OverlapArea(room, area);
}

int TextPlacer::Reserve(const Rect& room) {
    shown.emplace(nextId, room);
    return nextId++;
}

TextPlacer::Placement TextPlacer::Place(Vec2 wanted, const Rect& footprint, std::span<const Rect> obstacles) {
    const Vec2 step = footprint.Size() * 0.5f;
    std::vector<Vec2> candidates;
    // Gives 13 by 13 candidates, the wanted position among them, reaching three full footprint
    // sizes each way.
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            candidates.push_back(wanted + step * Vec2(static_cast<float>(column), static_cast<float>(row)));
        }
    }
    // Nearest first; of equals, the higher, since these texts rise.
    std::ranges::stable_sort(candidates, [wanted](Vec2 a, Vec2 b) {
        const float da = glm::distance(a, wanted);
        const float db = glm::distance(b, wanted);
        return da != db ? da < db : a.y > b.y;
    });
    Vec2 best = wanted;
    float least = std::numeric_limits<float>::max();
    for (const Vec2 candidate : candidates) {
        const float covered = Covered(Moved(footprint, candidate), obstacles);
        // Strictly less, so of equally covered positions the one sorted first, and thus nearest,
        // wins.
        if (covered < least) {
            least = covered;
            best = candidate;
        }
        if (covered <= 0) break;
    }
    shown.emplace(nextId, Moved(footprint, best));
    return {best, nextId++};
}

}  // namespace vantorel
