#pragma once

#include "core/prelude.h"

namespace vantorel {

enum class BoostType;

/// What the player's deeds count towards; reached as Global<QuestsService>(). There are no quests yet.
class QuestsService {
public:
    void CoinsEarned(int /*coins*/) {}
    void BoosterUsed(BoostType /*type*/) {}
    void ToolUpgraded() {}
    void TeamUpgraded() {}
};

}  // namespace vantorel
