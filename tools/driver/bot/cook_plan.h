#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class Object;
}

namespace vantorel {
class IMainRestaurant;
}

namespace vantorel::driver {

/// What a competent player could usefully tap in the kitchen now, the most urgent first. It cooks only what the order
/// bubbles show, and learns how from the recipes of the kitchen's plates and from what its ovens and machines make for
/// them, so a new kitchen needs nothing here.
std::vector<Object*> PlanTaps(IMainRestaurant& level);

}  // namespace vantorel::driver
