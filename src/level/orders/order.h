#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace vantorel {

/// One dish of one customer's order. The flags only ever turn true.
struct BaseOrderDetails {
    /// A value of the restaurant's `Items` enumeration.
    int ItemType = 0;
    /// The sprite that stands for the dish in the order bubble.
    std::string ItemPrefab;
    /// A dish is on its way to this slot or has arrived, or the serve-all booster filled it.
    bool IsDelivered = false;
    bool HasTransferredToWaiter = false;
    /// The serve-all booster, not the player, filled this slot.
    bool IsWaitingWhileServeAll = false;
};

using Order = std::vector<BaseOrderDetails>;

}  // namespace vantorel
