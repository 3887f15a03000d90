/*
 * Switches the pages of the booster panel and the looks of its tabs, and lights the steps on a
 * page. The chosen page lives in the global `BoostPanelChoice`, which is written before the tabs
 * are refreshed because they read it back. A page resets its steps each time it is enabled and
 * then lights the first few.
 */
#include "level_rules/boosters/boosts_panel_toggle.h"

#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "engine/ui/button.h"

namespace vantorel {
namespace {

constexpr std::string_view kActive = "Active";
constexpr std::string_view kInactive = "Inactive";
constexpr std::string_view kUpgrade = "Active/Upgrade";

}  // namespace

void ButtonState::SwitchButtonState(BoostPanel panel) {
    active->SetActive(panel == myPanel);
    inactive->SetActive(panel != myPanel);
}

void BoostsPanelToggle::SwitchBoostPanel(BoostPanel panel) {
    Global<BoostPanelChoice>().current = panel;
    // The enum value is the index: Coin is 1, so `pages[1]` shows. `none` is 3 and matches no
    // index.
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(static_cast<int>(panel) == page);
    DoBoostPanelToggle();
}

BoostPanel BoostsPanelToggle::CurrentBoostPanel() {
    return Global<BoostPanelChoice>().current;
}

void BoostsPanelToggle::DoBoostPanelToggle() {
    for (ButtonState* tab : FindAll<ButtonState>(&GetObject(), Inactive::Include)) {
        tab->SwitchButtonState(CurrentBoostPanel());
    }
}

void BoostsVisualization::OnEnable() {
    DisableAllBoostPanels();
    VisualizeBoostersState(activeCount);
}

void BoostsVisualization::DisableAllBoostPanels() {
    for (Object* step : GetObject().Children()) {
        step->Find(kInactive)->SetActive(true);
        step->Find(kActive)->SetActive(false);
    }
}

void BoostsVisualization::VisualizeBoostersState(int count) {
    const std::vector<Object*> steps = GetObject().Children();
    if (count > std::ssize(steps)) throw std::out_of_range("More lit steps than there are");
    for (int i = 0; i < count; ++i) {
        steps[i]->Find(kInactive)->SetActive(false);
        steps[i]->Find(kActive)->SetActive(true);
        // Lighting a step turns off the button of the one before: with a count of 3, steps 0 and 1
        // lose theirs and step 2 keeps it.
        if (i > 0) steps[i - 1]->Find(kUpgrade)->Require<Button>().SetInteractable(false);
    }
}

}  // namespace vantorel
