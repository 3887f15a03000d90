#pragma once

#include <functional>

#include "core/events/in_app_events.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// Lays out the boosters' page of the panel; reached as Global<InAppBoostsPage>(). The boosters lie above
/// monetization, so app/registry.cpp fills it in. A purchase for which the player has too few gems calls `showGemsTab`.
struct InAppBoostsPage {
    std::function<void(Object& page, std::function<void()> showGemsTab)> add;
};

/// The shop for real money, and for boosters. OpenInAppPanelEvent opens it. Its tabs are "GemsTab" and "BoostsTab",
/// beside "DailyBonus", which opens the daily rewards while they have something to give.
class InAppPanel : public ui::Dialog {
public:
    void ShowTab(InAppPanelTab tab);
    /// May lead to the free-gems offer instead.
    void CloseButtonClick() override;

private:
    void Awake() override;
    void OnEnable() override;
    void AddHeader(Object& body);
    void DiscountedIAPTimer();

    Ref<Toggle> gemsTabToggle;
    Ref<Toggle> boostsTabToggle;
    Ref<Label> timerText;
    Ref<Object> dailyBonusButton;
};

}  // namespace vantorel
