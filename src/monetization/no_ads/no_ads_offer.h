#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// The lobby's button for the timed offer that switches interstitials off. It runs the whole offer: it starts the
/// period, counts down, and shows itself only while the offer stands. It is 190 x 210 and named "NoAds".
void AddNoAdsOfferButton(Object& parent, ui::Place place);

/// Opens the offer by itself, once ever. For each return from a level.
void NoAdsOfferCheck();

}  // namespace vantorel
