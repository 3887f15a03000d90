#pragma once

#include "core/model/items.h"
#include "level/engine/main_resturant.h"

namespace vantorel {

class CupMachine;
class IngredientButton;
class PlateRack;
class RawMeat;

/// The burger restaurant's ingredients, which are also the object names of the stations that supply them.
namespace burger {
inline constexpr const char* kBread = "Bread";
inline constexpr const char* kMeat = "RawMeat";
inline constexpr const char* kOnion = "Onion";
inline constexpr const char* kTamato = "Tamato";
inline constexpr const char* kPickle = "Pickle";
inline constexpr const char* kLettuce = "Lettuce";
inline constexpr const char* kTamatoSauce = "TamatoSauce";
}  // namespace burger

/// The level of the burger restaurant. It names the stations that the tutorials point at and stage dishes on.
class RestaurantController : public MainResturant<Items::BurgerItem> {
public:
    RestaurantController();

    Ref<IngredientButton> bread;
    Ref<RawMeat> rawMeat;
    Ref<PlateRack> allBurger;
    Ref<CupMachine> juicer;
    /// Until the first patty of level 1 has gone on the pan.
    bool firstMeatTime = true;
};

/// The factory of the scene "BurgerResturant".
void BuildBurgerRestaurant(Object& root);

}  // namespace vantorel
