#pragma once

#include "core/text/named_enum.h"
#include "stations/common/station.h"

namespace vantorel {

/// The burger restaurant's equipment. (Its dishes are in `Items`.)
NAMED_ENUM(BurgerItem, None, Pan_1, Pan_2, Pan_3, Juicer, Glass_2, Glass_3, Small_Fryer, Medium_Fryer, Big_Fryer,
           Plate_2, Plate_3);

Station StationOf(BurgerItem item);

}  // namespace vantorel
