#pragma once

#include <array>

#include "core/ui/buttons.h"

namespace vantorel {

/// The pages of the booster panel: what a booster saves, time or coins, or how fast it works.
enum class BoostPanel { Speed, Coin, Time, none };

/// The page last chosen, for the rest of the run: `Global<BoostPanelChoice>()`. The booster information explains it.
struct BoostPanelChoice {
    BoostPanel current = BoostPanel::Speed;
};

/// A tab of the booster panel, in one of two looks: `active` while its own page is shown, `inactive` otherwise.
class ButtonState : public Component {
public:
    ButtonState(BoostPanel myPanel, Object& active, Object& inactive)
        : myPanel(myPanel), active(active), inactive(inactive) {}

    void SwitchButtonState(BoostPanel panel);

private:
    BoostPanel myPanel;
    Ref<Object> active;
    Ref<Object> inactive;
};

/// Tabs over the three pages, one page on show. The tabs are its descendants that have a `ButtonState`.
class BoostsPanelToggle : public Component {
public:
    BoostsPanelToggle(Object& speedPanel, Object& coinPanel, Object& timePanel)
        : pages{speedPanel, coinPanel, timePanel} {}

    /// Shows that page alone (`none` hides them all), keeps it as the current one, and sets every tab's look.
    void SwitchBoostPanel(BoostPanel panel);
    static BoostPanel CurrentBoostPanel();

private:
    void Start() override { SwitchBoostPanel(BoostPanel::Speed); }
    void DoBoostPanelToggle();

    std::array<Ref<Object>, 3> pages;
};

/// Steps in a row, each with the children "Inactive" and "Active", and "Active/Upgrade", a button. The first
/// `activeCount` are lit, and only the last of those keeps its upgrade button usable.
class BoostsVisualization : public Component {
public:
    explicit BoostsVisualization(int activeCount) : activeCount(activeCount) {}

    void VisualizeBoostersState(int count);
    /// Every step unlit.
    void DisableAllBoostPanels();

private:
    void OnEnable() override;

    int activeCount;
};

}  // namespace vantorel
