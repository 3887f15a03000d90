#include "core/motion/prize_flight.h"

#include "core/hub/prize_counters.h"
#include "core/motion/prize_animation.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/global_timer.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kSecondsApart = 0.1f;

/// Sets where a piece that sets off now ends, or leaves none to end it at its turn; false when it cannot fly.
bool FindEnd(const PrizeFlight& flight, std::optional<Vec2>& end) {
    if (flight.to) {
        end = flight.to->WorldPosition();
    } else if (flight.end) {
        end = flight.end;
    } else if (!flight.prize.empty()) {
        const Ref<Object> counter = PrizeCounterFor(flight.prize);
        if (!counter) return false;
        end = counter->WorldPosition();
    }
    return true;
}

/// The count that the number shows once the piece of that number, from 1, has landed; none if it shows no change.
std::optional<int> CountAfter(const PrizeCounting& counting, int number, int count) {
    if (number == count || (number == 1 && !counting.byPiece)) return counting.to;
    if (!counting.byPiece) return std::nullopt;
    return counting.from + number;
}

/// False when nothing could set off.
bool Launch(const PrizeFlight& flight, int number) {
    const Vec2 start = flight.from ? flight.from->WorldPosition() : flight.start;
    // A screen follows the camera's zoom, and so must what flies over it.
    const bool fit = flight.fitScreen && flight.from;
    const float zoom = fit ? glm::distance(start, flight.from->ToWorld({kPixelsPerUnit, 0})) : 1.f;
    const Vec2 turn = start + flight.turn(number - 1) * zoom;
    std::optional<Vec2> end;
    if (!FindEnd(flight, end)) return false;

    PrizeAnimation& piece = flight.carried  ? flight.carried->Add<PrizeAnimation>()
                            : flight.sprite ? PrizeAnimation::CreateWith(*flight.sprite, start)
                                            : PrizeAnimation::Create(flight.prize, start);
    Object& object = piece.GetObject();
    if (fit) {
        object.SetScale(zoom * kPixelsPerUnit / object.Require<SpriteRenderer>().GetSprite().Size().x);
    } else if (flight.scale) {
        object.SetScale(Vec2{*flight.scale});
    }
    if (flight.landingScale) TweenScale(object, *flight.landingScale, flight.seconds, flight.ease).SetUnscaled();
    std::optional<int> counted;
    if (flight.counting) counted = CountAfter(*flight.counting, number, flight.count);
    piece.Play({.middle = turn,
                .end = end,
                .seconds = flight.seconds,
                .ease = flight.ease,
                .unscaled = true,
                .growWhenFar = !fit && !flight.carried,
                .counter = counted ? flight.counting->label : Ref<Label>(),
                .count = counted.value_or(0),
                .landed = [arrived = flight.arrived, number] {
                    if (arrived) arrived(number);
                }});
    return true;
}

}  // namespace

std::function<Vec2(int)> PrizeFlight::Swing(Vec2 swing, float rise) {
    return [swing, rise](int) { return Vec2{Global<Random>().Range(swing.x, swing.y), rise}; };
}

PrizeFlight PrizeFlight::OnScreen(Sprite sprite, int count, Ref<Object> from, Vec2 swing, float rise) {
    return {.sprite = sprite,
            .count = count,
            .from = from,
            .turn = Swing(swing, rise),
            .fitScreen = true,
            .ease = Ease::InOutSine};
}

Task<> FlyPrizes(PrizeFlight flight) {
    if (flight.counting && flight.counting->label) {
        flight.counting->label->SetText(std::to_string(flight.counting->from));
    }
    const bool fromObject = static_cast<bool>(flight.from);
    int launched = 0;
    const int count = flight.carried ? 1 : flight.count;
    for (int number = 1; number <= count && (!fromObject || flight.from); ++number) {
        const bool off = Launch(flight, number);
        if (!off) break;
        launched = number;
        co_await RealSeconds(kSecondsApart);
    }
    if (launched == 0 || flight.landingSound.empty()) co_return;
    // The wallet lives across scenes, so the sound outlasts the popup that started the flight.
    AfterRealSeconds(&Global<GlobalTimer>(), flight.seconds,
                     [sound = flight.landingSound] { SoundManager::PlaySFXSound(sound); });
}

}  // namespace vantorel
