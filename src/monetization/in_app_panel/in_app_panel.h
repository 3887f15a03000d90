#pragma once

#include "core/events/in_app_events.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// The shop for real money, and for boosters. OpenInAppPanelEvent opens it. Its tabs are "GemsTab" and "BoostsTab".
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
};

}  // namespace vantorel
