#pragma once

#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The donut restaurant's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(DonutItem, DONUT_PLATE_2, DONUT_PLATE_3, DONUT_PLATE_4, DONUT_PLATE_5, DONUT_PLATE_6, DONUT_JUICER,
           DONUT_FRYER2, DONUT_FRYER1, DONUT_ICECREAM);

Station StationOf(DonutItem item);

/// Holds the number of usable frying spots, over both fryers.
inline constexpr std::string_view kDonutFryerSpotKey = "Donut_FryerSpot";

}  // namespace vantorel
