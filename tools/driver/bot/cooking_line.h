#pragma once

#include <set>
#include <string>
#include <vector>

#include "stations/common/plate_rack.h"

namespace vantorel::driver {

/// Things worth tapping, by what the tap is for, in falling order of urgency.
struct Taps {
    std::vector<Object*> serve;
    /// Takes food off the heat.
    std::vector<Object*> rescue;
    /// Sets something cooking that is wanted.
    std::vector<Object*> start;
    std::vector<Object*> assemble;
    /// A dish that nobody wants blocks a plate; two taps in a row throw it away.
    std::vector<Object*> discard;
    /// Stocks up while there is nothing else to do.
    std::vector<Object*> spare;
    /// Ingredients that a dish needs and nothing in reach supplies yet: pieces that an oven bakes, dishes that a
    /// machine begins on its own plates.
    std::set<std::string, std::less<>> toSupply;
};

/// Adds the next steps towards those of the `wanted` dishes that are made on this rack. The `ready` ones are left
/// alone.
void PlanCookingLine(const Object& kitchen, const PlateRack& rack, const std::vector<int>& wanted,
                     const std::vector<Object*>& ready, Taps& taps);

}  // namespace vantorel::driver
