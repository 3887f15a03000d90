#pragma once

#include <string_view>

#include "core/prelude.h"

// Each puts a whole file into the model, or throws FormatError and leaves the model as it was.
namespace vantorel {

void ProcessGeneralCsv(std::string_view text);
/// An empty text empties the restaurant's tables.
void ProcessRestaurantCsv(std::string_view text);

}  // namespace vantorel
