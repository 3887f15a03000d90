#pragma once

#include "core/hub/mono_singleton.h"
#include "engine/tasks/task.h"
#include "tutorial/tutorial_screen.h"

namespace engine {
class Dimmer;
}

namespace vantorel {

class Spotlight;

/// The overlay on which lessons are shown, over whatever scene is in front. While a screen is up it takes every tap.
/// Its flags say what a tap on a hole, an object named "Hole", or on the rest of the screen, "Shadow", does: close it
/// properly, abort its lesson, or nothing. A button named "Next" closes it properly.
class TutorialManagerUI : public MonoSingleton<TutorialManagerUI> {
public:
    /// The task ends when the screen closes. Throws, showing nothing, if one of its targets is missing.
    Task<CloseType> ShowTutorialScreen(const TutorialScreen& screen);
    /// Closes the screen, if there is one, even while taps may not abort it.
    void Close(CloseType closeType);

private:
    void DoOnAwake() override;
    void LateUpdate() override;
    void Wire(Object& root, const TutorialScreen& screen);
    enum class TapResult { Proper, Abort, Ignored };
    void AddTapArea(Object& area, TapResult result);
    /// An abort is refused until the screen's no-skip time has passed.
    void OnTap(TapResult result);
    void FadeShadow();

    /// It outlasts a screen, so that it does not flicker between two.
    Ref<Dimmer> shadow;
    float shadowAlpha = 0;

    /// All else that the present screen shows; empty between screens.
    Ref<Object> content;
    std::vector<Ref<Spotlight>> spotlights;
    Completion<CloseType> closed;
    double blockedUntil = 0;
};

}  // namespace vantorel
