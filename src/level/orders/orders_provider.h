#pragma once

#include <string_view>
#include <utility>

#include "core/model/orders_table.h"
#include "level/orders/order.h"

namespace vantorel {

/// A restaurant's dishes, without their type.
struct DishMenu {
    /// The `EnumNameList` of its `Items` enumeration.
    std::string_view names;
    /// Holds each dish's bubble sprite as "dish_" and the dish's name.
    std::string atlas;

    std::string IconOf(int dish) const;
};

/// Hands out a level's orders in turn, starting again after the last.
class BaseOrdersProvider {
public:
    BaseOrdersProvider(DishMenu menu, OrderData orderData) : menu(std::move(menu)), orderData(std::move(orderData)) {}

    /// A custom order does not use up a turn.
    Order GetOrder(const std::vector<int>& customOrder = {});

private:
    Order MakeOrder(const std::vector<int>& dishes) const;

    DishMenu menu;
    OrderData orderData;
    size_t currentOrder = 0;
};

}  // namespace vantorel
