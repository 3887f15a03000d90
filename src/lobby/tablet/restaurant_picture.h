#pragma once

#include "core/catalog/restaurants_config.h"
#include "core/ui/elements.h"

namespace vantorel {

/// The restaurant's front, with its best-known dish on the counter.
Object& AddRestaurantPicture(Object& parent, const RestaurantsConfig::Entry& restaurant, ui::Place place);
/// A bar with the restaurant's next level and its number of levels.
Object& AddRestaurantProgress(Object& parent, const RestaurantsConfig::Entry& restaurant, ui::Place place);

}  // namespace vantorel
