/*
 * Keeps the purchaser flag as one boolean in GPrefs; InAppManager::Grant sets it before running
 * the purchase callback.
 */
#include "monetization/purchases/purchaser.h"

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"

namespace vantorel::Purchaser {

bool HasBoughtAnything() {
    return GPrefs::GetBool(SaveKeys::HasUserPurchasedAnything);
}

void SetBoughtAnything(bool hasBought) {
    GPrefs::SetBool(SaveKeys::HasUserPurchasedAnything, hasBought);
}

}  // namespace vantorel::Purchaser
