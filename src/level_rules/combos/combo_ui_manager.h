#pragma once

#include <vector>

#include "core/ui/elements.h"

namespace vantorel {

class IMainRestaurant;
class VFXComponent;

/// The combo bar: a dial that runs down with the chain's countdown, and an arrow for each step.
class ComboUiManager : public Component {
public:
    /// Payouts fly into `coinPosition`, the icon of a goal that counts coins. Without one they fade away.
    ComboUiManager(IMainRestaurant& level, Ref<Object> coinPosition) : level(level), coinPosition(coinPosition) {}

private:
    void Awake() override;
    void AddSteps();
    void AddDial();
    void OnComboExpireTimerUpdate(float newTime);
    void OnComboLevelChanged(int currentLevel);
    void OnComboTimeExpire();
    void ShowSteps(int count);
    /// Shows what the chain has paid, under the bar.
    void AnimateComboTip(int extraCoinsAmount);
    void StartEasyComboVFXIfActive();

    IMainRestaurant& level;
    Ref<Object> coinPosition;
    Ref<Object> track;
    Ref<Image> comboTimer;
    Ref<Object> bolt;
    Ref<Label> stepText;
    std::vector<Ref<Object>> comboProgressElements;
    Ref<VFXComponent> easyComboVFX;
    /// Of the step on show: the chain has forgotten it by the time it reports its end.
    int payout = 0;
};

}  // namespace vantorel
