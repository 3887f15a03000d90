#pragma once

// What a restaurant's shop page sells (docs/shop.md). Names and headings are phrases: text in which each {key} stands
// for its translation, such as "{Upgrade} {Pan}2".

#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/restaurants_config.h"
#include "core/model/spot_rule.h"
#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "stations/common/station.h"

namespace vantorel {

/// One sprite of an item's picture, in pixels from the picture's middle.
struct PictureLayer {
    /// A "#" in the name stands for the upgrade level.
    std::string sprite;
    Vec2 at{0, 0};
    float scale = 1;
    /// The upgrade levels at which it shows.
    int from = 0;
    int to = kTopUpgradeLevel;
};
/// Back to front.
using ItemPicture = std::vector<PictureLayer>;

/// Something that a purchase gives more of: a text key and a sprite.
struct CountedThing {
    std::string name;
    std::string icon;
};

struct ShopItem {
    Station station;
    std::string name;
    ItemPicture picture;
    std::string buyHeading;
    /// Empty for an item that has no upgrades.
    std::string upgradeHeading;
    /// What its upgrades add besides speed, if anything: a rule of its kitchen's.
    SpotRulePtr spots;
    CountedThing spotsAre;
    /// Upgrades from lower levels are sold for their spots alone, and show no cook time.
    int firstTimedLevel = 0;
    /// It is locked until this row of the equipment table is in the kitchen.
    std::string equipment;
    /// Its next upgrade can be tried for a day by watching a video.
    bool hasTrial = false;

    bool HasUpgrades() const { return !upgradeHeading.empty(); }
};

enum class GroupLayout {
    /// A tile for each item.
    SideBySide,
    /// A bought item takes the place of the one before it.
    Replacing,
    /// One tile, which offers the next item.
    OneTile,
};

/// Items that are bought in order. A single machine is a group of one.
struct ShopGroup {
    std::vector<ShopItem> items;
    bool firstIsFree = true;
    GroupLayout layout = GroupLayout::SideBySide;
    /// An item goes on sale only when the one before it has been upgraded.
    bool needsUpgradeOfPrevious = false;
    /// Each purchase gives one more of these, by the kitchen's rule `spots`.
    CountedThing counts;
    SpotRulePtr spots;

    /// How many of `counts` there are once the items up to `index` are owned.
    int CountWith(size_t index) const;
};

struct ShopCatalogue {
    RestaurantId restaurant{};
    /// Of the awning, and paler behind the pictures.
    Color accent;
    /// In the order of the tiles.
    std::vector<ShopGroup> groups;
    /// False for a restaurant that is younger than the old upgrade keys.
    bool migratesOldUpgrades = true;
    bool showsCrossPromotion = false;
    float lockedHintSeconds = 0.5f;
};

/// Every restaurant's that has a shop page.
const std::vector<ShopCatalogue>& ShopCatalogues();
/// That of the restaurant in which the player is, or null.
const ShopCatalogue* CurrentCatalogue();

std::string TranslatePhrase(std::string_view phrase);

}  // namespace vantorel
