// Buying what the shop recommends, as soon as coins alone pay for it.

#include "core/model/csv_loading_service.h"
#include "core/wallet/wallet.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "shop/equipment/offer.h"
#include "shop/shop_scene.h"
#include "shop/team/team_level.h"
#include "shop/team/team_ui.h"

namespace vantorel::driver {
namespace {

/// The tile to tap, or nothing.
std::string WantedEquipment() {
    const std::optional<Offer> offer = RecommendedOffer(*CurrentCatalogue());
    return offer && offer->price <= Global<Wallet>().TotalCoin() ? offer->Item().station.name : "";
}

bool WantsTeamUpgrade() {
    return team::IsUpgradeRecommended() && team::NextUpgrade()->cost <= Global<Wallet>().TotalCoin();
}

bool EnterShop(Driver& driver) {
    if (!TapPointOf("TopMenu/Shop") || !CurrentCatalogue() || !Global<CsvLoadingService>().HasRestaurantCsv()) {
        return false;
    }
    if (!WantedEquipment().empty()) return TryTap(driver, "TopMenu/Shop");
    return WantsTeamUpgrade() && TryTap(driver, "TopMenu/TeamUpgrade");
}

bool GoShopping(Driver& driver) {
    if (!ShopSceneRoot::instance()) return EnterShop(driver);
    if (TeamUI::instance()) {
        if (!WantsTeamUpgrade()) return TryTap(driver, "ShopTopPanel/Back");
        // The skins' tab may be on top of the upgrades.
        return TryTap(driver, "UpgradeTeam") || TryTap(driver, "TeamRoot/Row/TeamTab");
    }
    const std::string tile = WantedEquipment();
    if (tile.empty()) return TryTap(driver, "ToolUpgradePanel/Close") || TryTap(driver, "ShopTopPanel/Back");
    return TryTap(driver, "ToolUpgradePanel/Confirm") || TryTap(driver, tile);
}

const Move kGoShopping{Turn::Errand, "go shopping", GoShopping};

}  // namespace
}  // namespace vantorel::driver
