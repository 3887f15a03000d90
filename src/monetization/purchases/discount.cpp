/*
 * Runs the discount period through one shared TimedOffer, so that starting it and reading the time
 * left refer to the same key.
 */
#include "monetization/purchases/discount.h"

#include "core/services/remote_configuration.h"
#include "engine/runtime/global.h"
#include "monetization/purchases/timed_offer.h"

namespace vantorel {
namespace {

constexpr TimedOffer kDiscount{"DiscountedIAPEndTime"};

}  // namespace

void InitDiscountedIAPTimer() {
    kDiscount.StartOnce(Global<RemoteConfiguration>().StoreOffersDays());
}

TimeSpan DiscountTimeLeft() {
    return kDiscount.TimeLeft();
}

}  // namespace vantorel
