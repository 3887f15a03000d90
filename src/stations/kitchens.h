#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "level/engine/kitchen_record.h"

namespace vantorel {

KitchenRecord BurgerKitchen();
KitchenRecord DonutKitchen();
KitchenRecord FishKitchen();
KitchenRecord HotDogKitchen();
KitchenRecord BreakfastKitchen();
KitchenRecord LunchKitchen();
KitchenRecord DessertKitchen();
KitchenRecord SausagesKitchen();
KitchenRecord DuckKitchen();
KitchenRecord RibsKitchen();
KitchenRecord FishBurgerKitchen();
KitchenRecord FrenchKitchen();
KitchenRecord LobsterKitchen();
KitchenRecord PieSteakKitchen();
KitchenRecord BaklavaKitchen();

/// Every kitchen that is built.
std::vector<KitchenRecord> KitchenRecords();
/// Empty for a restaurant without a kitchen.
std::optional<KitchenRecord> FindKitchen(std::string_view sceneName);

/// The factory of a kitchen's scene: the stage, the level and the layout, with the gifts stored before any purchase
/// is read.
void BuildKitchen(Object& root, const KitchenRecord& kitchen);

}  // namespace vantorel
