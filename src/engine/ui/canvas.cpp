/*
 * Fits the canvas to the main camera's view, once on being enabled and then in each Layout phase
 * while enabled. The size is set in design pixels, and the scale and position then map that size
 * onto the view as seen from the parent.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {

Vec2 Canvas::ViewSize() {
    const Vec2 pixelsPerDesignPixel = Screen::Size() / kDesignSize;
    // The smaller ratio makes the whole design area fit, and the other axis gains room. A
    // 1440x1080 screen has the ratios 0.75 and 1, so the view is 1920x1440.
    return Screen::Size() / std::min(pixelsPerDesignPixel.x, pixelsPerDesignPixel.y);
}

void Canvas::OnEnable() {
    FollowCamera();
    Runtime::Current().On(Phase::Layout).Subscribe(WhileEnabled(), [this] { FollowCamera(); });
}

// Only what has changed is set, since a change makes the whole canvas work out its placement again.
void Canvas::FollowCamera() {
    Object& object = GetObject();
    const Rect view = Camera::Main().View();
    const Vec2 size = ViewSize();
    if (object.Size() != size) object.SetSize(size);
    // A parent scaled to zero has no inverse, so scale and position stay as they are until it has
    // one again.
    if (const Object* parent = object.Parent(); parent && parent->LocalToWorld().Determinant() != 0) {
        const Rect wanted = parent->LocalToWorld().Inverse().Bounds(view);
        const Vec2 scale = wanted.Size() / size;
        // The position is counted from the centre of the parent's rectangle, which need not be its
        // origin.
        const Vec2 position = wanted.Center() - parent->LocalRect().Center();
        if (object.Scale() != scale) object.SetScale(scale);
        if (object.Position() != position) object.SetPosition(position);
    }
}

}  // namespace engine
