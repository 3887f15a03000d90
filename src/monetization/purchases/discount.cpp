#include "monetization/purchases/discount.h"

namespace vantorel {

void InitDiscountedIAPTimer() {}

TimeSpan DiscountTimeLeft() {
    return {};
}

}  // namespace vantorel
