#include "level/orders/orders_provider.h"

#include <fmt/format.h>

#include "core/text/named_enum.h"

namespace vantorel {

Order BaseOrdersProvider::GetOrder(const std::vector<int>& customOrder) {
    if (!customOrder.empty()) return MakeOrder(customOrder);
    const auto& dishes = orderData.at(currentOrder);
    currentOrder = (currentOrder + 1) % orderData.size();
    return MakeOrder(dishes);
}

Order BaseOrdersProvider::MakeOrder(const std::vector<int>& dishes) const {
    Order order;
    for (int dish : dishes) {
        const std::string icon = fmt::format("{}/dish_{}", menu.atlas, named_enum::NameAt(menu.names, dish));
        order.push_back({.ItemType = dish, .ItemPrefab = icon});
    }
    return order;
}

}  // namespace vantorel
