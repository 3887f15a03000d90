#include "lobby/tablet/restaurant_picture.h"

namespace vantorel {

Object& AddRestaurantPicture(Object& parent, const RestaurantsConfig::Entry& restaurant, ui::Place place) {
    Object& front = ui::Icon(parent, std::string(restaurant.icon) + "_front", place).GetObject();
    const Vec2 size = front.Size();
    ui::Icon(front, restaurant.icon, {.at = {0, size.y * -0.13f}, .size = size * 0.72f});
    return front;
}

}  // namespace vantorel
