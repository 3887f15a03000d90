#pragma once

#include <optional>
#include <vector>

#include "shop/equipment/catalogue.h"

namespace vantorel {

enum class TileLook { Locked, Buyable, Upgradable, Finished };

/// What the shop offers for one item now. It follows from the catalogue, the save and the tables alone.
struct Offer {
    const ShopGroup* group = nullptr;
    size_t index = 0;
    TileLook look = TileLook::Locked;
    /// False while another item of its group has its place on the page.
    bool hasTile = true;
    bool owned = false;
    /// The upgrade level that was paid for.
    int level = 0;
    /// Of the next step. Empty when there is none, or when the price list cannot be read.
    std::optional<int> price;
    bool recommended = false;
    /// The level that a locked item waits for; empty when it waits for the item before it.
    std::optional<int> awaitedLevel;

    const ShopItem& Item() const { return group->items[index]; }
    const ShopItem& Previous() const { return group->items.at(index - 1); }
    bool IsOnSale() const { return look == TileLook::Buyable || look == TileLook::Upgradable; }
    /// The price list's row for the next step.
    std::string RowKey() const;
};

/// One for each item, in the catalogue's order.
std::vector<Offer> ReadOffers(const ShopCatalogue& catalogue);
/// The cheapest of those that wear the ribbon.
std::optional<Offer> RecommendedOffer(const ShopCatalogue& catalogue);

/// What the next step of an offer gives of a kitchen's spots: the rule by which the kitchen counts them, and their
/// number afterwards.
struct SpotPromise {
    SpotRulePtr rule;
    int count = 0;
};
/// Empty for a step that changes no count.
std::optional<SpotPromise> PromisedSpots(const Offer& offer);

int SavedLevel(const ShopItem& item);
/// Writes the next step of an item on sale to the save: its flag or level, and the spots that come with it.
void StorePurchase(const Offer& offer);
/// Hands out the kitchen's gifts, and turns the upgrade keys of old versions into levels.
void PrepareSave(const ShopCatalogue& catalogue);

}  // namespace vantorel
