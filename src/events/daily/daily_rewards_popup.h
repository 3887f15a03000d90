#pragma once

#include "core/popups/reopening_opener.h"
#include "core/tuning.h"
#include "core/ui/dialog.h"
#include "events/daily/daily_rewards_model.h"

namespace vantorel {

/// Credits the day's prizes at once and flies their pictures from `from` to the lobby's counters, which count up.
void GrantDailyPrizes(const RewardData& day, Vec2 from);

/// The calendar: a tile for each day, the current one with its claim button and, once claimed, its video for the
/// same prizes again.
class RewardController : public ui::Dialog {
public:
    /// Draws every tile again from the calendar.
    void UpdateDayCount();

private:
    void Awake() override;
    void OnEnable() override;
    void DrawTile(int index);
    void ClaimClicked(int index);
    void OnClickWatchVideoBtn(int index);

    std::vector<RewardData> days;
    std::vector<Ref<Object>> DaysList;
    int rewardedCount = 0;
};

/// Opens the calendar by itself at lobby start when a reward waits: once a run, and again after more than
/// DailyRewardsReopenMinutes whole minutes. OpenDailyRewardEvent opens it too.
class DailyRewardsPopupOpener : public ReopeningPopupOpener {
public:
    DailyRewardsPopupOpener()
        : ReopeningPopupOpener("DailyRewardsLastOpenedDate", OpenedStamp::JsonDate, Tuning::DailyRewardsReopenMinutes) {
    }

    void Init() override;
    std::shared_ptr<IPopupCreator> GetPopupCreator() override;

private:
    bool HasOffer() override;
};

/// A button that offers gems for a video.
class OnRewardButton : public Component {
public:
    static constexpr char placementName[] = "DefaultInterstitial";
    static OnRewardButton& Create(Object& parent, ui::Place place);

private:
    void Click();
};

}  // namespace vantorel
