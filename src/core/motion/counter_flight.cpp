/*
 * Looks up the counter of a prize and sends a row of PrizeAnimation pieces to it. The first piece
 * sets off within the call; the others, and the landing sound, wait on real-time timers owned by
 * the global timer. The pieces get no label to update, so no number changes when they land.
 */
#include "core/motion/counter_flight.h"

#include "core/hub/prize_counters.h"
#include "core/motion/prize_animation.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/global_timer.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

constexpr float kFlightSeconds = 3;
constexpr float kBetweenPieces = 0.1f;

}  // namespace

void FlyToCounter(CounterFlight flight) {
    const Ref<Object> counter = PrizeCounterFor(flight.prize);
    if (!counter || flight.pieces <= 0) return;
    // Read once, so every piece heads for the same place and the later ones don't need the counter
    // to be there still.
    const Vec2 to = counter->WorldPosition();
    // The wallet lives across scenes, so a flight outlasts the popup that started it.
    const Owner* owner = &Global<GlobalTimer>();
    // Captures by value, because the timers run it after `FlyToCounter` has returned.
    const auto launch = [flight, to](int i) {
        PrizeAnimation& piece = flight.picture ? PrizeAnimation::CreateWith(*flight.picture, flight.from)
                                               : PrizeAnimation::Create(flight.prize, flight.from);
        // Set before `Play`, which multiplies the scale it finds when the camera is far.
        if (flight.scale) piece.GetObject().SetScale(Vec2{*flight.scale});
        piece.Play(flight.from, flight.from + flight.turn(i), to, nullptr, 0, 0, kFlightSeconds);
    };
    launch(0);
    for (int i = 1; i < flight.pieces; ++i) {
        AfterRealSeconds(owner, kBetweenPieces * static_cast<float>(i), [launch, i] { launch(i); });
    }
    if (!flight.landingSound) return;
    // One gap later than the last landing: at normal game speed, the last of 5 pieces sets off at
    // 0.4 s and lands at 3.4 s, and the sound comes at 3.5 s.
    AfterRealSeconds(owner, kFlightSeconds + kBetweenPieces * static_cast<float>(flight.pieces),
                     [] { SoundManager::PlaySFXSound("GemsCollect"); });
}

}  // namespace vantorel
