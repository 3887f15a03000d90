/*
 * Decides whether a world position hits a collider. The position is taken into the object's own
 * space, tested against the grown box, then against the polygon if there is one, and last offered
 * to letsThrough.
 */
#include "engine/input/collider.h"

#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Counts the edges that a ray to the right crosses.
bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    // Starting from the last corner closes the outline.
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // Counting only one end as above makes a corner shared by two edges count once. It also
        // skips level edges, for which the division below would be by zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            const float crossing = from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
            if (point.x < crossing) inside = !inside;
        }
        from = to;
    }
    return inside;
}

}  // namespace

Collider::Collider(std::vector<Vec2> corners) : polygon(std::move(corners)) {
    if (polygon.size() < 3) throw std::invalid_argument("a collider's polygon needs three corners");
    box = Rect{polygon.front(), polygon.front()};
    for (const Vec2 corner : polygon) box = Rect{glm::min(box->min, corner), glm::max(box->max, corner)};
}

Rect Collider::LocalBounds() const {
    if (box) return box->Grown(margin);
    if (const auto* sprite = GetObject().Get<SpriteRenderer>()) return sprite->Bounds().Grown(margin);
    return GetObject().LocalRect().Grown(margin);
}

bool Collider::Contains(Vec2 world) const {
    // An object scaled to 0 covers no area, and its transformation has no inverse.
    if (GetObject().LocalToWorld().Determinant() == 0) return false;
    const Vec2 local = GetObject().ToLocal(world);
    if (!LocalBounds().Contains(local)) return false;
    // The margin grows only the box, so it does not widen a polygon.
    if (!polygon.empty() && !PolygonContains(polygon, local)) return false;
    return !letsThrough || !letsThrough(world);
}

}  // namespace engine
