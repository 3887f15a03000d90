#pragma once

#include "shop/equipment/catalogue.h"

namespace vantorel {

ShopCatalogue BurgerCatalogue();
ShopCatalogue DonutCatalogue();
ShopCatalogue FishCatalogue();

// Parts that many pages have.

/// A machine that fills one cup at first, and one more with each upgrade. `machine` is a PictureLayer's sprite.
ShopItem DrinkMachine(Station station, const std::string& machine, const std::string& cup, SpotRulePtr spots);
/// Plates from the `firstCount`th on, each shown with one of `dishes` in turn on it.
ShopGroup Plates(const std::vector<Station>& stations, int firstCount, const std::string& plate,
                 const std::vector<PictureLayer>& dishes);

}  // namespace vantorel
