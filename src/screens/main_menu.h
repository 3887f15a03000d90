#pragma once

#include "core/hub/mono_singleton.h"
#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace vantorel {

namespace ui {
class PushButton;
}

/// The cover of the game, between start-up and the lobby.
class MainMenu : public Component, public SceneSingleton<MainMenu> {
public:
    /// The factory of the scene.
    static void Wire(Object& root);
    /// Loads the menu afresh as the only scene, as if for the first time in this run.
    static void RestartApplication();
    /// The same, behind the loading screen.
    static Task<> Reopen();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void AddButtons();
    void UpdateSigninButtons();
    void PlayButtonClicked();
    void PlayButtonClickedWithInfiniteLives();

    Ref<Object> canvas;
    Ref<ui::PushButton> playWithLivesButton;
    Ref<Object> likeButton;
};

}  // namespace vantorel
