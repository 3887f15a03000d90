#pragma once

#include "level_rules/goals/fail_popup_settings.h"
#include "level_rules/screens/level_screen.h"
#include "level_rules/screens/season_warning.h"

namespace vantorel {

/// The last chance after a loss: go on with the booster that undoes it, bought for gems if there is none in stock, or
/// for a video.
class FirstFailBoostUi : public LevelScreen {
public:
    FirstFailBoostUi(IMainRestaurant& level, FailPopupSettings data, bool adsAvailable)
        : LevelScreen(level), data(std::move(data)), adsAvailable(adsAvailable) {}

    /// The player gives up.
    Signal<> OnClosed;
    /// Just before the level goes on, with whether a video has paid for that.
    Signal<bool> OnContinued;

private:
    void Wire() override;
    void AddOffer(Object& body);
    void AddEncouragement(Object& body);
    void AddButtons(Object& body);
    void UpdateBoostData();
    void OnCloseClicked();
    void OnContinueClick();
    void OnContinueWithAdsClick();
    void ApplyBoostAndClosePopup(bool freeApply);

    FailPopupSettings data;
    bool adsAvailable;
    Ref<Label> continueText;
    Ref<Object> price;
    Ref<Label> boostAmountText;
    Ref<ui::PushButton> showAds;
    SeasonWarning seasonWarning;
    /// The panel is on its way out, and a video that ends late changes nothing.
    bool decided = false;
};

}  // namespace vantorel
