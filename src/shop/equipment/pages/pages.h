#pragma once

#include "shop/equipment/catalogue.h"

namespace vantorel {

ShopCatalogue BurgerCatalogue();
ShopCatalogue DonutCatalogue();
ShopCatalogue FishCatalogue();
ShopCatalogue HotDogCatalogue();
ShopCatalogue BreakfastCatalogue();
ShopCatalogue LunchCatalogue();
ShopCatalogue DessertCatalogue();
ShopCatalogue SausagesCatalogue();
ShopCatalogue DuckCatalogue();
ShopCatalogue RibsCatalogue();
ShopCatalogue FishBurgerCatalogue();
ShopCatalogue FrenchCatalogue();
ShopCatalogue LobsterCatalogue();
ShopCatalogue PieSteakCatalogue();
ShopCatalogue BaklavaCatalogue();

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
    /// The kitchen's rule for how many the owned items give, if they give any.
    SpotRulePtr spots;
    std::string name = "{shop_pan} #";
    std::string buyHeading = "{Unlock} {Pan}#";
    std::string upgradeHeading = "{Upgrade} {Pan}#";
};
ShopGroup Cookers(const CookerSet& set);
/// The first upgrade of each fryer opens its second basin, and puts the next fryer on sale. `basins` counts all basins.
ShopGroup WithTwoBasins(ShopGroup fryers, const SharedSpots& basins, const CountedThing& shown);

/// Plates or holders that are sold one by one.
struct PlateSet {
    std::vector<Station> stations;
    /// The kitchen's rule for how many plates those that are owned give.
    SpotRulePtr spots;
    std::string plate;
    /// The plates show these in turn.
    std::vector<PictureLayer> dishes;
    /// The kitchen has the first one from the start.
    bool firstIsFree = false;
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
    /// The kitchen's rule for the cups that its upgrades add.
    SpotRulePtr spots;
    std::string countsKey = "shop_glasses";
    std::string name = "{shop_juicer}";
    std::string upgradeHeading = "{JuiceUpgrade}";
    int firstTimedLevel = 0;
};
ShopGroup DrinkMachine(const CupSet& set);

}  // namespace vantorel
