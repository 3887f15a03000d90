#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "lobby/lobby_events.h"
#include "tutorial/prologue/prolog_script.h"

namespace vantorel {

class BlockedEntrance;
class ReferenceHolder;
class StoryPanel;

/// A new player's first visit to the lobby, from the chef's hello to the first finished task. Each step is saved
/// before it runs, so the story can be left at any moment.
class PrologStory : public Component, public ILobbyRestoredListener {
public:
    /// Does nothing once the prologue is complete.
    static void AddTo(Object& parent, ReferenceHolder& lobby);

    explicit PrologStory(ReferenceHolder& lobby);

    /// The player is back from a level.
    void LobbyRestored() override;
    /// Ends the story for good, wherever it stands.
    void DoOnPrologComplete();

private:
    void Start() override;
    Routine Begin();
    void Resume();
    void OnNextStepEvent();
    void NextStep();
    void DoStep(PrologStep next);
    Routine RunStep();

    void PlaceChef();
    void Say(std::string_view key);
    void Act();
    void GoToTree();
    Routine Saw();
    void ClearEntrance();
    void LoadFirstRestaurantLevelOnTutorial();
    void WalkInside();
    void HandOver();

    Ref<ReferenceHolder> lobby;
    Ref<StoryPanel> panel;
    /// Keeps taps from the chef and the grounds between two lines.
    Ref<Object> blocker;
    Ref<BlockedEntrance> entrance;
    PrologStep step = PrologStep::Hello;
    Routine running;
};

}  // namespace vantorel
