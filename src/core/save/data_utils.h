#pragma once

#include "core/prelude.h"

/// The saved values that several features share, so that each key and default is written once.
namespace vantorel::DataUtils {

int GetHeartsCount();
int GetPiggyBankCoins();
void SetPiggyBankCoins(int amount);

}  // namespace vantorel::DataUtils
