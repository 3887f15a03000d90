/*
 * Each announced paid lost level feeds the bank by one drop, under the config read afresh then.
 */
#include "monetization/piggy_bank/piggy_bank_feeding.h"

#include "core/events/core_events.h"
#include "monetization/piggy_bank/piggy_bank_state.h"

namespace vantorel {

PiggyBankFeeding::PiggyBankFeeding() {
    GetEvent<LostLevelPaidEvent>().Subscribe(this, [] { piggy_bank::Feed(piggy_bank::Config::Current()); });
}

}  // namespace vantorel
