#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

/// Where an Object is: a rectangle, empty for most world objects, whose pivot lies at Position() from an anchor point
/// of the parent's rectangle. World values are worked out when asked for, and kept until something moves.
class Transform {
public:
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value);
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float uniform) { SetScale({uniform, uniform}); }

    /// The size of the rectangle; along an axis whose anchors are apart, what is added to the span between them.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share);
    /// `min` and `max` are shares of the parent's rectangle.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Pins the given point of this rectangle to the same point of the parent's, e.g. `anchor::kTopRight`.
    void AnchorTo(Vec2 share, Vec2 offset = {0, 0});
    /// Covers the parent's rectangle, less the margins.
    void Stretch(float left, float top, float right, float bottom);
    void Stretch(float margin = 0) { Stretch(margin, margin, margin, margin); }

    /// The rectangle in the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const;
    const Affine& LocalToWorld() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 world);
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    /// Opacity is multiplied down the tree.
    float Opacity() const { return opacity; }
    void SetOpacity(float value);
    float WorldOpacity() const;

protected:
    Transform() = default;
    ~Transform() = default;
    void SetParentTransform(const Transform* value, bool keepWorldPlacement);
    /// Marks the world values of this and of everything below as out of date.
    void Invalidate();

private:
    virtual void InvalidateChildren() = 0;
    void Refresh() const;
    Vec2 AnchorPoint() const;

    const Transform* parentTransform = nullptr;
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    float rotation = 0;
    float opacity = 1;

    mutable Affine localToWorld;
    mutable Rect localRect;
    mutable float worldOpacity = 1;
    mutable bool stale = true;
};

inline const Affine& Transform::LocalToWorld() const {
    if (stale) Refresh();
    return localToWorld;
}

inline const Rect& Transform::LocalRect() const {
    if (stale) Refresh();
    return localRect;
}

inline float Transform::WorldOpacity() const {
    if (stale) Refresh();
    return worldOpacity;
}

}  // namespace engine
