#pragma once

#include "core/ui/elements.h"
#include "shop/equipment/offer.h"

namespace vantorel {

class StarsPanel;

struct OfferPreview {
    /// The picture of what the player will have.
    Object& after;
    /// The item's level under that picture; null for a purchase.
    StarsPanel* stars = nullptr;
};

/// Adds to a column the pictures before and after, and a row for each figure that changes.
OfferPreview AddOfferPreview(Object& column, const Offer& offer, Color accent);

}  // namespace vantorel
