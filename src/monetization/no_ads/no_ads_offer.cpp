#include "monetization/no_ads/no_ads_offer.h"

namespace vantorel {

void AddNoAdsOfferButton(Object&, ui::Place) {}

void NoAdsOfferCheck() {}

}  // namespace vantorel
