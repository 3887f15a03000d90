#pragma once

#include <string_view>

#include "core/model/restaurant_csv_check.h"

// Each puts a whole file into the model, or throws FormatError and leaves the model as it was.
namespace vantorel {

namespace GeneralCsvConfigProcessor {
void Process(std::string_view text);
}  // namespace GeneralCsvConfigProcessor

namespace RestaurantCSVProcessor {
/// An empty text empties the restaurant's tables. A file that lacks what `needs` asks for, or that CheckRestaurantCsv
/// finds wrong, is refused.
void Process(std::string_view text, const RestaurantCsvNeeds& needs = {});
}  // namespace RestaurantCSVProcessor

}  // namespace vantorel
