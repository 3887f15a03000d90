#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace vantorel {

struct RestaurantCSV;

/// One level's orders in table order, each as its dish values.
using OrderData = std::vector<std::vector<int>>;

/// A restaurant's "Orders" region: after the header, a line per order with its level, a free cell, and its dishes up
/// to the first empty cell.
class OrdersTable {
public:
    /// Throws FormatError for a level that is not a number.
    static OrdersTable Read(const RestaurantCSV& file);

    bool HasOrders(int level) const { return orders.contains(level); }
    /// `dishNames` is the `EnumNameList` of the restaurant's dishes. An unknown dish is logged and skipped; a level
    /// that is left without orders throws FormatError.
    OrderData ConstructOrdersData(int level, std::string_view dishNames) const;
    /// Throws FormatError for the first dish that is not one of `dishNames` or is its last value, which nobody orders.
    void CheckDishes(std::string_view dishNames) const;

private:
    /// Level to the dish names of one order.
    std::multimap<int, std::vector<std::string>> orders;
};

}  // namespace vantorel
