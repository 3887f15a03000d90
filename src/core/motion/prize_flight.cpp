#include "core/motion/prize_flight.h"

#include "core/motion/buy_animation.h"
#include "core/motion/prize_animation.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kSecondsApart = 0.1f;

void Launch(const PrizeFlight& flight, int number) {
    const Vec2 start = flight.from->WorldPosition();
    // A screen follows the camera's zoom, and so must what flies over it.
    const float zoom = glm::distance(start, flight.from->ToWorld({kPixelsPerUnit, 0}));
    const Vec2 turn{Global<Random>().Range(flight.swing.x, flight.swing.y), flight.rise};
    std::vector<Vec2> path{start, start + turn * zoom};
    if (flight.to) path.push_back(flight.to->WorldPosition());

    Object& prize = PrizeAnimation::CreateWith(flight.sprite, start).GetObject();
    prize.SetScale(zoom * kPixelsPerUnit / flight.sprite.Size().x);
    const BuyAnimationWay way{
        .allPath = std::move(path), .seconds = kPrizeFlightSeconds, .ease = Ease::InOutSine, .unscaled = true};
    auto& carried = prize.Add<BuyAnimation>(prize, way);
    carried.onArrived.Subscribe(&carried, [&prize, to = flight.to, arrived = flight.arrived, number] {
        prize.Destroy();
        if (to && arrived) arrived(number);
    });
}

}  // namespace

Task<> FlyPrizes(PrizeFlight flight) {
    for (int number = 1; number <= flight.count && flight.from; ++number) {
        Launch(flight, number);
        co_await RealSeconds(kSecondsApart);
    }
}

}  // namespace vantorel
