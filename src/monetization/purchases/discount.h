#pragma once

#include "core/save/date_time.h"

namespace vantorel {

/// Starts the in-app panel's one period of discounts, unless it has been started before. For the lobby's start.
void InitDiscountedIAPTimer();
/// Zero before the period and after it.
TimeSpan DiscountTimeLeft();

}  // namespace vantorel
