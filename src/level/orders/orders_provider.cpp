/*
 * Turns lists of dish numbers into orders whose slots carry the dish and its sprite path, taking
 * the level's orders in a circle unless the caller brings its own.
 */
#include "level/orders/orders_provider.h"

#include <fmt/format.h>

#include "core/text/named_enum.h"

namespace vantorel {

std::string DishMenu::IconOf(int dish) const {
    return fmt::format("{}/dish_{}", atlas, named_enum::NameAt(names, dish));
}

Order BaseOrdersProvider::GetOrder(const std::vector<int>& customOrder) {
    if (!customOrder.empty()) return MakeOrder(customOrder);
    // `at` throws on an empty table, before the remainder below could divide by zero. Three orders
    // are dealt as 0, 1, 2, 0.
    const auto& dishes = orderData.at(currentOrder);
    currentOrder = (currentOrder + 1) % orderData.size();
    return MakeOrder(dishes);
}

Order BaseOrdersProvider::MakeOrder(const std::vector<int>& dishes) const {
    Order order;
    for (int dish : dishes) order.push_back({.ItemType = dish, .ItemPrefab = menu.IconOf(dish)});
    return order;
}

}  // namespace vantorel
