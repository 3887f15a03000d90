#pragma once

#include <string>

namespace vantorel::driver {

/// By its table, the level of the kitchen with the most dishes ordered a minute, among its first `levels`; of equals,
/// the later. Throws if none has a pace.
int BusiestLevel(const std::string& scene, int levels);

}  // namespace vantorel::driver
