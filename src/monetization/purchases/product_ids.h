#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace vantorel {

/// Everything that the game can sell, from the general file, the fixed lists and the seasons.
std::vector<std::string> AllProductIds();

}  // namespace vantorel
