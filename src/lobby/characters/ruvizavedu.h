#pragma once

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "lobby/lobby_events.h"

namespace engine {
class Animator;
}

namespace vantorel {

/// Her animation ids. Those from 1 to 5 are also her idle variations.
namespace ruvizavedu_pose {
inline constexpr int kIdle = 0;
inline constexpr int kWave = 4;
inline constexpr int kGlad = 5;
}  // namespace ruvizavedu_pose

/// The chef's old friend, who arrives with the second room's third task and from then on idles in the lobby.
class Ruvizavedu : public Component, public ILobbyRestoredListener {
public:
    /// Makes her where she last stood, hidden unless she has arrived.
    static Ruvizavedu& Create(Object& parent);
    explicit Ruvizavedu(Ref<Animator> animator) : animator(animator) {}

    void PlayRuvizaveduAnimation(int animationId);
    void LobbyRestored() override { SetupVisibility(); }

private:
    /// Hides her until she has arrived; after that, shows her and keeps her idle loop running.
    void SetupVisibility();
    void OnEnable() override;
    void OnQuit() override;
    Routine PlayRandomAnimation();

    Ref<Animator> animator;
    Routine idleLoop;
};

}  // namespace vantorel
