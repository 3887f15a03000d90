#pragma once

#include "core/prelude.h"
#include "engine/base/signal.h"

namespace vantorel {

/// What happens in a running level, for the rules that follow it. Throughout the code a customer is called a waiter.
struct IRestaurantGameplayEventsSender {
    /// A customer was called and starts walking in.
    Signal<> OnWaiterAdded;
    /// A customer came into view.
    Signal<> OnWaiterEntered;
    Signal<> OnWaiterReachedSpot;
    /// A customer ran out of patience.
    Signal<> OnOrderFailed;
    /// A customer's order ended, served or failed; its spot is free again.
    Signal<> OnWaiterServed;
    Signal<> OnWaiterExited;
    Signal<> OnItemThrownToTrash;
    Signal<> OnItemBurnt;
};

}  // namespace vantorel
