#pragma once

#include "core/hub/mono_singleton.h"
#include "engine/tasks/task.h"
#include "tutorial/tutorial_screen.h"

namespace engine {
class Dimmer;
}

namespace vantorel {

class Spotlight;

/// The overlay on which lessons are shown, over whatever scene is in front. While a screen is up it takes every tap,
/// and only its target closes it: an object named "Hole", a button named "Next", or "Shadow" on a screen that only
/// tells something.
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
    /// A tap on an area that `waits` does nothing until the screen's no-skip time has passed.
    void AddTapArea(Object& area, TapResult result, bool waits = false);
    void OnTap(TapResult result, bool waits);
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
