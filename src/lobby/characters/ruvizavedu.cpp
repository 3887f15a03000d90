/*
 * Makes Ruvizavedu at her saved place and alternates her idle pose with random variations.
 * SetupVisibility runs at creation and again when the lobby is restored, and starts the loop once
 * she has arrived.
 */
#include "lobby/characters/ruvizavedu.h"

#include "core/save/gprefs.h"
#include "engine/base/random.h"
#include "engine/tasks/waits.h"
#include "lobby/characters/lobby_figure.h"
#include "lobby/rooms/room_contracts.h"
#include "lobby/rooms/room_depth.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel {
namespace {

constexpr char kPosXKey[] = "RuvizaveduPosX";
constexpr char kPosYKey[] = "RuvizaveduPosY";
constexpr Vec2 kAtTheDoor{-8.72f, -5.38f};
constexpr int kVariationCount = 5;
constexpr float kVariationSeconds = 20;

}  // namespace

Ruvizavedu& Ruvizavedu::Create(Object& parent) {
    Object& object = parent.AddChild("Ruvizavedu");
    // Without a saved place she stands at the door.
    object.SetWorldPosition({GPrefs::GetFloat(kPosXKey, kAtTheDoor.x), GPrefs::GetFloat(kPosYKey, kAtTheDoor.y)});
    object.Add<SortByFeet>();
    auto& ruvizavedu = object.Add<Ruvizavedu>(AddLobbyFigure(object, "ruvizavedu"));
    ruvizavedu.SetupVisibility();
    return ruvizavedu;
}

void Ruvizavedu::PlayRuvizaveduAnimation(int animationId) {
    animator->SetInteger("Ruvizavedu_state", animationId);
}

void Ruvizavedu::SetupVisibility() {
    GetObject().SetActive(HasRuvizaveduArrived());
    // Called directly because switching on an object that is already on brings no OnEnable. The
    // check for a running loop makes a second call harmless.
    OnEnable();
}

void Ruvizavedu::OnEnable() {
    if (HasRuvizaveduArrived() && !idleLoop.IsRunning()) idleLoop = PlayRandomAnimation();
}

Routine Ruvizavedu::PlayRandomAnimation() {
    while (true) {
        PlayRuvizaveduAnimation(ruvizavedu_pose::kIdle);
        co_await Seconds(kVariationSeconds);
        // The upper bound is exclusive: Range(1, 6) gives 1 to 5.
        PlayRuvizaveduAnimation(Global<Random>().Range(1, kVariationCount + 1));
        co_await Seconds(kVariationSeconds);
    }
}

void Ruvizavedu::OnQuit() {
    // Saved on quitting, not at each move.
    GPrefs::SetFloat(kPosXKey, GetObject().WorldPosition().x);
    GPrefs::SetFloat(kPosYKey, GetObject().WorldPosition().y);
}

}  // namespace vantorel
