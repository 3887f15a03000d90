#include "level/orders/orders_provider.h"

#include <algorithm>

#include "core/text/named_enum.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

constexpr size_t kFirstDishField = 2;

std::vector<int> ReadDishes(const std::vector<std::string>& fields, std::string_view dishNames) {
    std::vector<int> dishes;
    for (size_t i = kFirstDishField; i < fields.size() && !fields[i].empty(); ++i) {
        if (const auto dish = named_enum::IndexOf(dishNames, fields[i], LetterCase::Ignore)) {
            dishes.push_back(*dish);
        } else {
            LogError("Cannot parse item from string {}(error = no such dish)", fields[i]);
        }
    }
    return dishes;
}

}  // namespace

OrderData ConstructOrdersData(std::string_view ordersCsv, int level, std::string_view dishNames) {
    std::vector<std::string> lines = Split(ordersCsv, "\r\n");
    std::erase(lines, "");
    OrderData orders;
    for (size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = Split(lines[row], ",");
        const auto key = std::ranges::find_if_not(fields, &std::string::empty);
        if (key == fields.end() || ParseInt(*key) != level) continue;
        if (auto dishes = ReadDishes(fields, dishNames); !dishes.empty()) orders.push_back(std::move(dishes));
    }
    if (orders.empty()) throw FormatError(fmt::format("The \"Orders\" table has no order for level {}", level));
    return orders;
}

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
