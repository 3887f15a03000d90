/*
 * Keeps each order as a level number and a list of dish names, and turns names into dish values
 * only when a caller supplies the dish name list. Since Read stores the names unresolved, an
 * unknown dish can throw in CheckDishes and yet be skipped in ConstructOrdersData.
 */
#include "core/model/orders_table.h"

#include <algorithm>
#include <utility>

#include "core/model/restaurant_csv.h"
#include "core/text/named_enum.h"
#include "core/text/parse.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

constexpr size_t kFirstDishField = 2;

std::vector<int> ParseDishes(const std::vector<std::string>& names, std::string_view dishNames) {
    std::vector<int> dishes;
    for (const std::string& name : names) {
        if (const auto dish = named_enum::IndexOf(dishNames, name, LetterCase::Ignore)) {
            dishes.push_back(*dish);
        } else {
            LogError("Cannot parse item from string {}(error = no such dish)", name);
        }
    }
    return dishes;
}

}  // namespace

OrdersTable OrdersTable::Read(const RestaurantCSV& file) {
    OrdersTable table;
    for (const auto& fields : VerticalCVSData::Read(CsvHelper::SeparateDataToStrings(file.Orders)).values) {
        // The level is the first cell that is not empty, and a row of empty cells is passed over.
        const auto level = std::ranges::find_if_not(fields, &std::string::empty);
        if (level == fields.end()) continue;
        // The clamp keeps the iterator within rows of fewer than two cells. The row 7, empty,
        // Burger, empty, Cola gives level 7 the single dish Burger.
        const auto first = fields.begin() + std::min(kFirstDishField, fields.size());
        // A multimap keeps equal keys in insertion order, so a level's orders stay in table order.
        table.orders.emplace(ParseInt(*level), std::vector(first, std::find(first, fields.end(), "")));
    }
    return table;
}

OrderData OrdersTable::ConstructOrdersData(int level, std::string_view dishNames) const {
    OrderData data;
    for (auto [order, end] = orders.equal_range(level); order != end; ++order) {
        // An order with no known dish is dropped whole, so no empty order reaches the caller.
        if (auto dishes = ParseDishes(order->second, dishNames); !dishes.empty()) data.push_back(std::move(dishes));
    }
    if (data.empty()) throw FormatError(fmt::format("The \"Orders\" table has no order for level {}", level));
    return data;
}

void OrdersTable::CheckDishes(std::string_view dishNames) const {
    // With a count of 5, the values 0 to 3 pass and 4 is rejected.
    const int orderable = named_enum::Count(dishNames) - 1;
    for (const auto& [level, names] : orders) {
        for (const std::string& name : names) {
            const auto dish = named_enum::IndexOf(dishNames, name, LetterCase::Ignore);
            if (!dish || *dish >= orderable)
                throw FormatError(fmt::format("level {}: no kitchen makes {}", level, name));
        }
    }
}

}  // namespace vantorel
