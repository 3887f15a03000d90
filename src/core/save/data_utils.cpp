/*
 * Passes shared values straight to the save store, whose handling of absent keys and count limits
 * applies unchanged.
 */
#include "core/save/data_utils.h"

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"

namespace vantorel::DataUtils {

int GetHeartsCount() {
    return GPrefs::GetInt(SaveKeys::ConstantHearts);
}

int GetPiggyBankCoins() {
    return GPrefs::GetInt(SaveKeys::PiggyBank);
}

void SetPiggyBankCoins(int amount) {
    GPrefs::SetInt(SaveKeys::PiggyBank, amount);
}

}  // namespace vantorel::DataUtils
