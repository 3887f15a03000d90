/*
 * Gives a new save its starting lives and wallet once, with a stored mark to tell whether that has
 * happened.
 */
#include "core/wallet/first_run.h"

#include "core/save/date_time.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

constexpr auto kFirstRunGrantedKey = "firstTimeingameforhearts";

constexpr int kStartingCoins = 500;
constexpr int kStartingGems = 5;

}  // namespace

// A missing key reads as "0", so an empty store counts as a first run.
bool IsFirstRun() {
    // A damaged mark is still a mark: the grant would replace the wallet.
    return GPrefs::GetString(kFirstRunGrantedKey, "0") == "0";
}

void GrantFirstRun() {
    if (!IsFirstRun()) return;
    Global<Lives>().RefillDefaultHearts();
    GPrefs::SetInt(kFirstRunGrantedKey, 1);
    Wallet& wallet = Global<Wallet>();
    // The setters replace the amounts instead of adding to them, which is why the mark is checked
    // first.
    wallet.SetTotalCoin(kStartingCoins);
    wallet.SetTotalStar(0);
    wallet.SetTotalGems(kStartingGems);
    GPrefs::SetDateTime(SaveKeys::FirstOpen_Time, Now());
}

}  // namespace vantorel
