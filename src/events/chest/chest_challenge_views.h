#pragma once

#include "core/ui/kit.h"
#include "lobby/lobby_events.h"

namespace vantorel {

/// The lobby's button of the running challenge, "MenuChestChallengeButton", with the time left, sparkling while a
/// chest waits to be opened. It starts a challenge that is due as the lobby becomes ready, and hides while none runs.
class ChestChallengeButton : public Component, public ILobbyRestoredListener {
public:
    static ChestChallengeButton& AddTo(Object& topPanel);
    void LobbyRestored() override;

private:
    void Start() override;
    void OnEnable() override;
    void Refresh();

    Ref<Object> buttonComponent;
    Ref<Label> timeText;
    Ref<Object> sparkles;
};

/// On a level's result screen: the points of the challenge, to which a won level's points fly.
class ChestChallengeCollectable : public Component {
public:
    static void AddTo(Object& screen, bool won);
    /// The points of the next chest to open.
    static int NearestRewardStep();

private:
    void Start() override;
    Routine ShowCollectAnimation();
    void ShowPoints(int points);

    bool won = false;
    Ref<Object> collectable;
    Ref<Label> progressText;
    Ref<Label> timeText;
    Ref<Object> endPoint;
    float delay = 1.6f;
    float duration = 1.1f;
};

}  // namespace vantorel
