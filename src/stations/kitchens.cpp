/*
 * Gathers the restaurants' records, finds one by its scene name and builds it under a root object.
 * A record only describes a kitchen and carries its layout function, which BuildKitchen calls
 * last.
 */
#include "stations/kitchens.h"

#include <algorithm>

#include "level/engine/restaurant_level.h"
#include "stations/common/kitchen.h"
#include "stations/common/single_touch.h"

namespace vantorel {

std::vector<KitchenRecord> KitchenRecords() {
    return {BurgerKitchen(),     DonutKitchen(),   FishKitchen(),     HotDogKitchen(),   BreakfastKitchen(),
            LunchKitchen(),      DessertKitchen(), SausagesKitchen(), DuckKitchen(),     RibsKitchen(),
            FishBurgerKitchen(), FrenchKitchen(),  LobsterKitchen(),  PieSteakKitchen(), BaklavaKitchen()};
}

std::optional<KitchenRecord> FindKitchen(std::string_view sceneName) {
    // The list is made anew for this call, so the match can be moved out without harm to later
    // lookups.
    for (KitchenRecord& kitchen : KitchenRecords()) {
        if (kitchen.sceneName == sceneName) return std::move(kitchen);
    }
    return std::nullopt;
}

void BuildKitchen(Object& root, const KitchenRecord& record) {
    GiveGifts(record);
    Kitchen kitchen(root, record.Menu());
    // The level wakes before the stations, which ask for it.
    root.Add<RestaurantLevel>(record);
    if (record.touch == Touch::Single) root.Add<SingleTouchOnly>();
    record.layout(kitchen);
}

}  // namespace vantorel
