#pragma once

#include "core/ui/elements.h"

namespace vantorel {

/// Starts the one period of the offer that switches interstitials off, unless it has been started before.
void InitNoAdsTimer();

/// The lobby's button "NoAds", 190 x 210, which counts down and shows itself only while the offer stands.
void AddNoAdsOfferButton(Object& parent, ui::Place place);

/// Opens the offer by itself, once ever. For each return from a level.
void NoAdsOfferCheck();

}  // namespace vantorel
