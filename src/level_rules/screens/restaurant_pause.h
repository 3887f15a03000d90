#pragma once

#include "core/ui/dialog.h"
#include "level_rules/screens/season_warning.h"

namespace vantorel {

/// The pause menu. The running level stands still for as long as it is open, and boosters can be switched on.
class RestaurantPause : public ui::Dialog {
public:
    static void Open();

private:
    void Awake() override;
    void OnEnable() override;
    void BeforeClose() override;
    void AddSwitches(Object& body);
    void OnLobbyClick();

    SeasonWarning seasonWarning;
};

}  // namespace vantorel
