#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Lays a card for each booster out in the middle of `page`, 1660 x 660 in all. A purchase for which the player has
/// too few gems calls `showGemsTab`.
Object& AddBoostsShopTab(Object& page, std::function<void()> showGemsTab);

}  // namespace vantorel
