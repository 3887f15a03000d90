#pragma once

#include <string_view>

#include "core/prelude.h"

namespace vantorel {

struct RestaurantCSV;

/// What a restaurant's file must hold before it replaces the tables in use.
struct RestaurantCsvNeeds {
    /// Levels 1 to `levels` must each have a row and orders.
    int levels = 0;
    /// The `EnumNameList` of the restaurant's dishes; when it is set, every dish of every order must be one of them.
    std::string_view dishNames;
    /// The built-in file, when set: the other file must give a cook time for every timer of it.
    const RestaurantCSV* builtIn = nullptr;
};

/// Throws FormatError, naming the region and the row, for what play cannot do without: a missing level or orders, an
/// unknown dish, a missing cook time, or a number beyond the limits below.
void CheckRestaurantCsv(const RestaurantCSV& file, const RestaurantCsvNeeds& needs);

}  // namespace vantorel
