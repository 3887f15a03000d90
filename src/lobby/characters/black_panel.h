#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace vantorel {

/// A ring that closes the screen to black and opens it again, to hide a change. It takes all taps while it shows.
class BlackPanel : public Component {
public:
    /// Makes an open panel, on a canvas of its own, as a child of `parent`.
    static BlackPanel& Create(Object& parent);
    explicit BlackPanel(Object& cover) : cover(cover) {}

    Task<> Close();
    Task<> Open();

private:
    Tween MoveRing(float from, float to, float seconds);

    Ref<Object> cover;
    Tween ring;
};

}  // namespace vantorel
