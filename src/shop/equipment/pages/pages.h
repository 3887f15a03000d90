#pragma once

#include "shop/equipment/catalogue.h"

namespace vantorel {

ShopCatalogue BurgerCatalogue();
ShopCatalogue DonutCatalogue();
ShopCatalogue FishCatalogue();

// Parts that many pages have. In their phrases a "#" stands for the item's number.

template <class... Items>
std::vector<Station> StationsOf(Items... items) {
    return {StationOf(items)...};
}

/// Pans, pots, ovens or fryers of one kind: the first is free, and each has its own upgrades.
struct CookerSet {
    std::vector<Station> stations;
    ItemPicture picture;
    CountedThing counts;
    std::string name = "{shop_pan} #";
    std::string buyHeading = "{Unlock} {Pan}#";
    std::string upgradeHeading = "{Upgrade} {Pan}#";
};
ShopGroup Cookers(const CookerSet& set);
/// The first upgrade of each fryer opens its second basin, and puts the next fryer on sale. `key` counts all basins.
ShopGroup WithTwoBasins(ShopGroup fryers, const std::string& key, const CountedThing& basins);

/// Plates or holders, from the `firstCount`th on.
struct PlateSet {
    std::vector<Station> stations;
    std::string plate;
    /// The plates show these in turn.
    std::vector<PictureLayer> dishes;
    int firstCount = 2;
    GroupLayout layout = GroupLayout::SideBySide;
    std::string countsKey = "shop_plates";
    std::string name = "{shop_plate} #";
    std::string buyHeading = "{UnlockPlate#}";
};
ShopGroup Plates(const PlateSet& set);

/// A machine that fills one cup at first, and one more with each upgrade.
struct CupSet {
    Station station;
    /// A PictureLayer's sprite.
    std::string machine;
    std::string cup;
    /// Without a rule, the upgrades set the station's two glass flags.
    SpotRulePtr spots;
    std::string countsKey = "shop_glasses";
    std::string name = "{shop_juicer}";
    std::string upgradeHeading = "{JuiceUpgrade}";
    int firstTimedLevel = 0;
};
ShopGroup DrinkMachine(const CupSet& set);

}  // namespace vantorel
