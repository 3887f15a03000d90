#pragma once

#include "core/ui/dialog.h"
#include "level_rules/boosters/boosts_panel_toggle.h"

namespace vantorel {

/// Every booster, on three pages by what it does: those that are unlocked lit, the others with the level that
/// unlocks them. More of the last unlocked one of a page can be bought here.
class BoostsPanel : public ui::Dialog {
public:
    static void Open();
    /// The round button, named "BoostsInfo", that opens it.
    static ui::PushButton& AddOpener(Object& parent, ui::Place place);

private:
    void Awake() override;
    Object& AddPage(Object& pages, BoostPanel page);
};

/// Over the booster panel: a dimmed screen and a bubble that says what the boosters of the current page are for.
class InfoPanel : public Component {
public:
    InfoPanel(Object& darkScreen, Object& universalPopup, Object& waitingInfo, Object& coinInfo, Object& speedInfo)
        : darkScreen(darkScreen),
          universalPopup(universalPopup),
          waitingInfo(waitingInfo),
          coinInfo(coinInfo),
          speedInfo(speedInfo) {}

    /// Explains the page that the panel's tabs show now.
    void ShowBoostsInfo();
    void CloseBoostsInfo();
    void SwitchCurrentInfo(BoostPanel panel);

private:
    Ref<Object> darkScreen;
    Ref<Object> universalPopup;
    Ref<Object> waitingInfo;
    Ref<Object> coinInfo;
    Ref<Object> speedInfo;
};

}  // namespace vantorel
