#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Design pixels of a sprite in one unit of the world.
inline constexpr float kPixelsPerUnit = 100;

/// What a camera does on a screen narrower than 16:9.
enum class CameraFit {
    /// Shows the same height, and loses some of the sides.
    KeepHeight,
    /// Shows the same width, and more above and below.
    KeepWidth,
};

/// An upright view of the world around its object's position.
class Camera : public Component {
public:
    /// Shows 1920x1080 design pixels on a 16:9 screen.
    static constexpr float kDefaultSize = 5.4f;

    explicit Camera(float size = kDefaultSize, CameraFit fit = CameraFit::KeepHeight) : size(size), fit(fit) {}

    /// The camera that draws: the one enabled last or, while there is none, a default one at the origin.
    static Camera& Main();

    /// Half the height of the view, in world units, before the fit is applied.
    float Size() const { return size; }
    void SetSize(float halfHeight) { size = halfHeight; }
    /// Shows at least this share of the size more at the top, for a bar that covers the screen's upper edge.
    void SetHeadroom(float share) { headroom = share; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    /// The part of the world that is on the screen.
    Rect View() const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Apply(pixel); }
    /// The world scale at which a sprite looks as large as it does in the UI.
    float UiScale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size;
    CameraFit fit;
    float headroom = 0;
    Color background = Color::Hex(0x2b1a17);
};

}  // namespace engine
