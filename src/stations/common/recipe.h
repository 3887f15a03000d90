#pragma once

#include <optional>
#include <string_view>

namespace vantorel {

/// One step of putting a dish together. An ingredient goes by the object name of the station that it comes from.
struct Recipe {
    /// Adding `ingredient` to `dish` makes `result`.
    template <class Dish>
    Recipe(Dish dish, std::string_view ingredient, Dish result)
        : dish(static_cast<int>(dish)), ingredient(ingredient), result(static_cast<int>(result)) {}

    /// On an empty plate, `ingredient` alone makes `result`.
    template <class Dish>
    Recipe(std::string_view ingredient, Dish result) : ingredient(ingredient), result(static_cast<int>(result)) {}

    std::optional<int> dish;
    std::string_view ingredient;
    int result;
};

}  // namespace vantorel
