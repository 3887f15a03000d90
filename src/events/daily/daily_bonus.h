#pragma once

#include <memory>
#include <vector>

#include "core/ui/dialog.h"
#include "engine/base/signal.h"
#include "events/daily/daily_rewards_model.h"

namespace vantorel {

/// The older daily bonus's days, numbered from 1.
struct DailyBonusDayData {
    int bonusNumber = 0;
    std::vector<Reward> bonusPrizes;
};
std::vector<DailyBonusDayData> DailyBonusDays();

class DailyBonusPopup;

/// One day of the older bonus. It gives its prizes when the popup collects the bonus of its number.
class DailyBonusDay : public Component {
public:
    DailyBonusDay(DailyBonusPopup& popup, DailyBonusDayData data) : popup(popup), data(std::move(data)) {}

    void ShowAnimation(int bonusNumber);
    /// Drawn as collected, as the one being collected, or as still to come.
    void Show(int unlockedBonus);
    int BonusNumber() const { return data.bonusNumber; }

private:
    void Start() override;
    Routine AnimationDailyBonusCoin(int count);
    Routine AnimationDailyBonusGems(int count);
    Routine CallDoubleRewardPanel(int count);

    Ref<DailyBonusPopup> popup;
    DailyBonusDayData data;
};

/// The older daily bonus: each time it opens it collects one more bonus, counted in "CollectedDailyBaonus", shows it,
/// gives the prizes of the day of that number, and may offer double for a video. It keeps no other state.
class DailyBonusPopup : public ui::Dialog {
public:
    /// Offers the reward for a video: doubled coins, or two Serve all boosters for one.
    void EnableDoubleRewardPanel(const Reward& doubled);
    void OnClickWatchVideoBtn();
    bool IsDoubleRewardsEnabled() const { return isDoubleRewardsEnabled; }

    /// Raised with the bonus number when it is collected.
    Signal<int> dailyBonusEvent;

private:
    void Awake() override;
    void Start() override;
    Routine Appear();
    void SetUnlockedBonus(int bonus);
    void SetGetBonus(int bonus);
    static void GrantDouble(const Reward& doubled);
    /// Shows the double that a watched video gave.
    void videoCallback();
    Routine DoubleRewardAnimation();

    Ref<Object> doubleRewardPanel;
    Ref<Object> coinIcon;
    Ref<Object> freezeIcon;
    Ref<Object> boostIcon;
    Ref<Label> doubleRewardText;
    /// What the panel says while it offers no double.
    Ref<Label> statusText;
    Ref<ui::PushButton> watchAdBtn;
    std::vector<Ref<DailyBonusDay>> days;
    int doubleRewardValue = 0;
    Reward lastPrizeType = Reward::Coins(0);
    bool isDoubleRewardsEnabled = false;
    std::shared_ptr<bool> doubleTaken = std::make_shared<bool>(false);
};

}  // namespace vantorel
