#pragma once

#include "level_rules/screens/level_screen.h"

namespace vantorel {

/// The level-failed screen: how far the player got and what that paid, with the ways on to the lobby, to the shop and
/// to another try.
class GoalFailedUI : public LevelScreen {
public:
    struct Savings {
        static Savings Now();

        int wallet;
        int piggyBank;
    };

    /// The loss has been paid; the counters start from what there was `before`.
    GoalFailedUI(IMainRestaurant& level, Savings before) : LevelScreen(level), before(before) {}

private:
    void Wire() override;
    void AddOutcomes(Object& body);
    void AddButtons(Object& body);
    void ShowLives();
    void Close();
    void OpenShop();
    void Replay();

    Savings before;
    Ref<Label> lives;
    Ref<Object> replay;
    /// Takes the place of `replay` while there is no life to play with.
    Ref<Label> nextLife;
};

}  // namespace vantorel
