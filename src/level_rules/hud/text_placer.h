#pragma once

#include <map>
#include <span>

#include "engine/base/geometry.h"

namespace vantorel {

using engine::Rect;
using engine::Vec2;

/// Finds room for the short-lived texts that float over the kitchen, such as combos and tips, so that none covers an
/// obstacle (an order bubble, the HUD) or another text still shown. All of it is in world units.
class TextPlacer {
public:
    struct Placement {
        Vec2 at;
        /// Gives the room back.
        int id;
    };

    /// Texts stay within `area`, which is usually the view.
    void SetArea(const Rect& value) { area = value; }

    /// Where to show a text that covers `footprint` around its position during its whole life: `wanted`, or else the
    /// nearest position in steps of half its size that is clear. With no clear one within reach, the least covered.
    /// The room is kept until `Release`.
    Placement Place(Vec2 wanted, const Rect& footprint, std::span<const Rect> obstacles);
    /// Keeps `room` for a text that cannot move, such as a flight's amount, which starts where its coins do.
    int Reserve(const Rect& room);
    void Release(int id) { shown.erase(id); }

    /// How many texts hold room.
    size_t ShownCount() const { return shown.size(); }

private:
    /// What of `room` lies on obstacles, on shown texts or outside the area.
    float Covered(const Rect& room, std::span<const Rect> obstacles) const;

    Rect area{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    std::map<int, Rect> shown;
    int nextId = 0;
};

}  // namespace vantorel
