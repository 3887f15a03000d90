/*
 * Builds the picture and the progress bar of a restaurant's card, and returns the root object of
 * each so that the caller can style it further.
 */
#include "lobby/tablet/restaurant_picture.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/ui/widgets.h"
#include "engine/runtime/global.h"
#include "level/preparation/restaurant_preparing.h"

namespace vantorel {

Object& AddRestaurantPicture(Object& parent, const RestaurantsConfig::Entry& restaurant, ui::Place place) {
    Object& front = ui::Icon(parent, std::string(restaurant.icon) + "_front", place).GetObject();
    // The dish is sized from the finished front, since the given place may leave its size out.
    const Vec2 size = front.Size();
    ui::Icon(front, restaurant.icon, {.at = {0, size.y * -0.13f}, .size = size * 0.72f});
    return front;
}

Object& AddRestaurantProgress(Object& parent, const RestaurantsConfig::Entry& restaurant, ui::Place place) {
    const int levels = Global<AppModel>().GetTotalLevelForRestaurant(restaurant.id);
    // A finished restaurant is shown only while a save whose progress is out of order keeps it current.
    const int won = std::clamp(RestaurantPreparing::NextLevelOf(restaurant.sceneName) - 1, 0, levels);
    ui::Bar& bar = ui::ProgressBar(parent, "Progress", ui::Tint::Gold, place);
    bar.SetShare(static_cast<float>(won) / static_cast<float>(levels));
    // The bar fills by levels won, but the count names the next one: at level 13 of 40, 12 are
    // won, the share is 0.3 and the count is 13.
    ui::AddCount(bar, std::min(won + 1, levels), levels);
    return bar.GetObject();
}

}  // namespace vantorel
