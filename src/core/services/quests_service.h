#pragma once

#include "core/prelude.h"

namespace vantorel {

enum class BoostType;

/// What the player's deeds count towards; reached as Global<QuestsService>(). There are no quests yet.
class QuestsService {
public:
    virtual ~QuestsService() = default;

    virtual void CoinsEarned(int /*coins*/) {}
    virtual void BoosterUsed(BoostType /*type*/) {}
    virtual void ToolUpgraded() {}
    virtual void TeamUpgraded() {}
};

}  // namespace vantorel
