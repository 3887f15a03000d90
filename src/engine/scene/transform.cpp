/*
 * Holds an object's placement relative to its parent and derives the world values from it on
 * demand. Setters store a value and mark the subtree stale; the first read of a derived value
 * refreshes this transform, and through it any stale ancestors.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

void Transform::SetPosition(Vec2 value) {
    position = value;
    Invalidate();
}

void Transform::SetRotation(float degrees) {
    rotation = degrees;
    Invalidate();
}

void Transform::SetScale(Vec2 value) {
    scale = value;
    Invalidate();
}

void Transform::SetSize(Vec2 value) {
    size = value;
    Invalidate();
}

void Transform::SetPivot(Vec2 share) {
    pivot = share;
    Invalidate();
}

void Transform::SetOpacity(float value) {
    opacity = value;
    Invalidate();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    Invalidate();
}

void Transform::AnchorTo(Vec2 share, Vec2 offset) {
    pivot = share;
    position = offset;
    SetAnchors(share, share);
}

void Transform::Stretch(float left, float top, float right, float bottom) {
    // With margins of 10, 20, 30 and 40 and a centred pivot, the size is (-40, -60) and the
    // position (-10, 10). In a parent of 200 by 100 that leaves 160 by 40, starting 10 from the
    // left and 40 from the bottom. The pivot enters the position, so it has to be set before this
    // call.
    size = {-(left + right), -(top + bottom)};
    position = Vec2{left, bottom} + size * pivot;
    SetAnchors({0, 0}, {1, 1});
}

void Transform::SetWorldPosition(Vec2 world) {
    SetPosition(parentTransform ? parentTransform->ToLocal(world) - AnchorPoint() : world);
}

void Transform::SetParentTransform(const Transform* value, bool keepWorldPlacement) {
    // Taken before the parent changes, as it is worked out from the old one.
    const Affine world = LocalToWorld();
    parentTransform = value;
    Invalidate();
    // Keeping the placement needs a parent. One scaled to nothing cannot be inverted, so the local
    // values then stay as they are.
    if (!keepWorldPlacement || value->LocalToWorld().Determinant() == 0) return;

    const Affine local = value->LocalToWorld().Inverse() * world;
    // The fields can be written directly because Invalidate has marked this transform and nothing
    // has refreshed it since.
    position = local.origin - AnchorPoint();
    // A mirrored object stays mirrored in x rather than turned half round and mirrored in y.
    const float mirror = local.Determinant() < 0 ? -1.f : 1.f;
    scale = {glm::length(local.x) * mirror, glm::length(local.y)};
    // With no width the x axis has no direction, so the old rotation is kept.
    if (scale.x != 0) rotation = Degrees(std::atan2(local.x.y * mirror, local.x.x * mirror));
}

void Transform::Invalidate() {
    // Refreshing goes from the root down, so everything below a stale transform is stale already.
    if (stale) return;
    stale = true;
    InvalidateChildren();
}

Vec2 Transform::AnchorPoint() const {
    // Needs a parent, which callers make sure of.
    return parentTransform->LocalRect().At(anchors.At(pivot));
}

void Transform::Refresh() const {
    Vec2 fullSize = size;
    if (parentTransform) {
        // In a parent 200 wide, anchors at 0.25 and 0.75 and a size of 10 give a width of 110.
        fullSize += parentTransform->LocalRect().Size() * anchors.Size();
        localToWorld = parentTransform->LocalToWorld() * Affine::From(AnchorPoint() + position, rotation, scale);
        // The parent's field can be read directly, as the calls above have just refreshed it.
        worldOpacity = parentTransform->worldOpacity * opacity;
    } else {
        localToWorld = Affine::From(position, rotation, scale);
        worldOpacity = opacity;
    }
    localRect = {-fullSize * pivot, fullSize * (1.f - pivot)};
    stale = false;
}

}  // namespace engine
