#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace engine {

/// A see-through place in a Dimmer, in the dimmer's own space. A square whose radius is half its side is a circle.
struct Hole {
    Rect area;
    float cornerRadius = 0;

    static Hole Circle(Vec2 center, float radius) { return {Rect::Around(center, Vec2(2 * radius)), radius}; }
    /// How far a point is from the rim; negative inside.
    float Distance(Vec2 point) const;
};

/// A shadow over its object's rectangle, with soft-edged holes that may overlap. A lone hole, as a lesson has, costs
/// a few hundred polygons; several cost some thousands.
class Dimmer : public Graphic {
public:
    /// A hole is wholly clear up to its rim, and the shadow sets in over `softness` beyond it.
    explicit Dimmer(Color color = kBlack.WithAlpha(0.6f), float softness = 28) : softness(softness) { SetColor(color); }

    void Draw(Painter& painter) const override;

    std::vector<Hole> holes;

private:
    void DrawAround(Painter& painter, const Hole& hole) const;
    float DistanceToHoles(Vec2 point) const;
    void DrawCell(Painter& painter, const Rect& cell) const;

    float softness;
};

}  // namespace engine
