#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// What is in view on every screen, in design pixels. A wider or a taller screen shows more.
inline constexpr Vec2 kDesignSize{1920, 1080};

/// Makes its object cover the view of whichever camera draws, with children laid out in design pixels around its
/// centre. A canvas under another covers the view as well, wherever its parent is.
class Canvas : public Component {
public:
    /// The size of every canvas on the present screen.
    static Vec2 ViewSize();

    /// Happens at the end of every frame. Call it to read world positions straight after moving the camera.
    void FollowCamera();

private:
    void OnEnable() override;
};

}  // namespace engine
