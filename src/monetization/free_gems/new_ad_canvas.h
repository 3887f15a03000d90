#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// Offers gems for videos, with the button "Watch", and closes itself after the last video of a cycle.
class NewAdCanvas : public ui::Dialog {
private:
    void Awake() override;
    void OnDestroy() override;
    void AddViews(Object& stage);
    void WatchAd();
    Task<> GemsAnimation(int gemsBefore, int reward);
    void ShowCycle();
    void SetButtonsInteractable(bool interactable);

    Ref<Object> watchAdPanel;
    Ref<Object> rewardPanel;
    Ref<Object> gem;
    Ref<Label> gemCount;
    Ref<Label> thanks;
    /// A mark for each video of the cycle.
    Ref<Object> cycle;
    Ref<ui::PushButton> btnMoreAd;
};

}  // namespace vantorel
