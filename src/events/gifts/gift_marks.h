#pragma once

#include <vector>

#include "core/services/gifts.h"

namespace vantorel {

/// Writes the marks of a gift that is being delivered now: a time mark takes the clock's time of this frame.
void WriteGiftMarks(const std::vector<GiftMark>& marks);

}  // namespace vantorel
