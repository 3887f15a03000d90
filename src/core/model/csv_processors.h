#pragma once

#include <string_view>

#include "core/prelude.h"

// Each puts a whole file into the model, or throws FormatError and leaves the model as it was.
namespace vantorel {

namespace GeneralCsvConfigProcessor {
void Process(std::string_view text);
}  // namespace GeneralCsvConfigProcessor

namespace RestaurantCSVProcessor {
/// An empty text empties the restaurant's tables. Levels 1 to `neededLevels` must each have a row and orders.
void Process(std::string_view text, int neededLevels = 0);
}  // namespace RestaurantCSVProcessor

}  // namespace vantorel
