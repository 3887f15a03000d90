/*
 * Builds Emma's figure at her desk and replays her phone animation on a timer.
 */
#include "lobby/characters/receptionist_working_state.h"

#include "engine/tasks/waits.h"
#include "lobby/characters/lobby_figure.h"

namespace vantorel {
namespace {

constexpr float kSecondsBetweenCalls = 40;

}  // namespace

void ReceptionistWorkingState::Create(Object& spot) {
    Animator& emma = AddLobbyFigure(spot, "emma");
    // Multiplying mirrors her and keeps the size she was given.
    emma.GetObject().SetScale(emma.GetObject().Scale() * Vec2(-1, 1));  // The desk faces left.
    emma.SetBool("AtDesk", true);
    emma.GetObject().Add<ReceptionistWorkingState>();
}

void ReceptionistWorkingState::OnEnable() {
    // The first call has no delay, and the timer lasts while she is enabled.
    Every(WhileEnabled(), 0, kSecondsBetweenCalls, [this] { GetObject().Require<Animator>().Play("phone"); });
}

}  // namespace vantorel
