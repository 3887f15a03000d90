#pragma once

#include "core/text/named_enum.h"

namespace vantorel {

/// The seasons of the "Seasons" table.
NAMED_ENUM(SeasonType, None, Christmas);

}  // namespace vantorel
