#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/base/owner.h"
#include "engine/base/signal.h"

namespace vantorel {

enum class BoostType;

/// What the player's deeds count towards; reached as Global<IQuestsService>(). The quests themselves live in events/,
/// above every layer that reports to them; until they are provided, nothing counts.
class IQuestsService : public Owner {
public:
    virtual ~IQuestsService() = default;

    virtual void CoinsEarned(int /*coins*/) {}
    virtual void BoosterUsed(BoostType /*type*/) {}
    virtual void ToolUpgraded() {}
    virtual void TeamUpgraded() {}
    virtual void TodoCompleted() {}

    /// Some daily quest is done and its gems are not taken yet.
    virtual bool IsAnyDailyQuestToClaimReward() const { return false; }
    /// Some general quest is done.
    virtual bool IsAnyGeneralQuestCompleted() const { return false; }
    bool IsAnyRewardWaiting() const { return IsAnyDailyQuestToClaimReward() || IsAnyGeneralQuestCompleted(); }

    /// After the quests were loaded, advanced or replaced.
    Signal<> OnQuestUpdated;
    void FireQuestsUpdated() { OnQuestUpdated.Publish(); }
};

/// Opens the quests popup, which lies above the lobby; app/registry.cpp fills it in. Reached as
/// Global<QuestsPopupOpener>().
struct QuestsPopupOpener {
    std::function<void()> open;
    void OpenPopup() const {
        if (open) open();
    }
};

}  // namespace vantorel
