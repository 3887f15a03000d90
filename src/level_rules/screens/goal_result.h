#pragma once

#include "core/ui/elements.h"

namespace vantorel {

class IMainRestaurant;

/// A row, 130 high, that shows how far the main goal got and, with a tick or a cross, whether each goal was met.
Object& AddGoalResult(Object& parent, const IMainRestaurant& level, ui::Place place);

}  // namespace vantorel
