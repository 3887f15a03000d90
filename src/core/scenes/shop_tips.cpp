/*
 * Keeps two integer flags in the device's stored settings: asking sets one to 1, taking resets it
 * to 0.
 */
#include "core/scenes/shop_tips.h"

#include <utility>

#include "engine/runtime/global.h"
#include "platform/stored_settings.h"

namespace vantorel {

void ShopTips::Ask(ShopTeamMenu menu) {
    Global<platform::StoredSettings>().SetInt(menu == ShopTeamMenu::Team ? kTeamSetting : kShopSetting, 1);
}

std::optional<ShopTeamMenu> ShopTips::Take() {
    auto& device = Global<platform::StoredSettings>();
    for (const auto& [setting, menu] :
         {std::pair{kShopSetting, ShopTeamMenu::Shop}, {kTeamSetting, ShopTeamMenu::Team}}) {
        if (device.GetInt(setting) != 1) continue;
        // Returning here leaves the other flag alone, so with both at 1, two calls answer Shop and
        // then Team.
        device.SetInt(setting, 0);
        return menu;
    }
    return std::nullopt;
}

}  // namespace vantorel
