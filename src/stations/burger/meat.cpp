/*
 * Gives the burger patty its own cook time, burn time and burn announcement on top of the shared
 * cooking item. The raw tray reaches them by building a `Meat` in `AddItem`, which the base
 * spawner calls for each portion it puts on a pan.
 */
#include "stations/burger/meat.h"

#include <utility>

#include "core/model/level_data.h"
#include "engine/scene/scene.h"
#include "stations/burger/restaurant_controller.h"

namespace vantorel {
namespace {

constexpr float kFirstPattySeconds = 3;
constexpr float kNeverBurns = 9999999;

CookingTraits Patty() {
    return {.name = "Meat",
            .sprites = "burger/patty",
            .tapSize = {1.75f, 1.15f},
            .timer = {.offset = {-0.82f, 0.42f}, .cookBeginSound = AllAudioType::FryingPan},
            .landing = kSoftShake,
            .reportsDoubleTapThrow = true};
}

}  // namespace

float Meat::CookSeconds() {
    auto& controller = GetObject().GetScene().Root().Require<RestaurantController>();
    // The level is tested first, so the flag is spent only on level 1; the exchange clears it
    // while reading, and the next patty takes the usual time.
    if (controller.CurrentLevelOfGame() == 1 && std::exchange(controller.firstMeatTime, false)) {
        return kFirstPattySeconds;
    }
    return CookingItem::CookSeconds();
}

float Meat::BurnSeconds() const {
    return Level().CurrentLevelOfGame() == 1 ? kNeverBurns : CookingItem::BurnSeconds();
}

void Meat::OnBurnt() {
    CookingItem::OnBurnt();
    // `Patty()` leaves `announcesBurn` off, so the base sends no event and this one, which carries
    // the patty, goes out once.
    if (Level().Data().SecondaryGoalType != SecondaryLevelGoalType::DontBurn) {
        GetEvent<ProductBurntEvent>().InvokeForGlobal({this});
    }
}

RawMeat::RawMeat(SpotList& pans, PlateRack& plates) : RawSpawner(pans, plates, Patty()) {}

CookingItem& RawMeat::AddItem(Object& object, const CookingTraits& itemTraits, CookingPlace place) {
    return object.Add<Meat>(itemTraits, std::move(place));
}

}  // namespace vantorel
