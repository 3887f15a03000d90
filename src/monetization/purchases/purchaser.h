#pragma once

#include "core/prelude.h"

// Whether the player has ever bought anything with money. Offers, lives and gifts change for a purchaser.
namespace vantorel::Purchaser {

bool HasBoughtAnything();
void SetBoughtAnything(bool hasBought);

}  // namespace vantorel::Purchaser
