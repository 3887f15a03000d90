/*
 * Works out what the shop can sell now, and writes purchases back to the save. ReadOffer goes from
 * ownership to level, then to locks and look, and reads a price only for an item on sale. An Offer
 * is a snapshot, so it has to be read again after StorePurchase. PrepareSave moves old levels to
 * the keys that SavedLevel reads, so offers read before it can show too low a level.
 */
#include "shop/equipment/offer.h"

#include <algorithm>

#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "engine/base/log.h"
#include "shop/equipment/cooking_items_helper.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using namespace CookingItemsHelper;

ShopOperation NextOperation(const Offer& offer) {
    return offer.owned ? ShopOperation::Upgrade : ShopOperation::Buy;
}

bool IsOwned(const ShopGroup& group, size_t index) {
    return (index == 0 && group.firstIsFree) || group.items[index].station.IsBought();
}

bool HasItsTurn(const ShopGroup& group, size_t index) {
    if (index == 0) return true;
    return IsOwned(group, index - 1) && (!group.needsUpgradeOfPrevious || SavedLevel(group.items[index - 1]) > 0);
}

bool HasTile(const ShopGroup& group, size_t index) {
    const bool isLast = index + 1 == group.items.size();
    switch (group.layout) {
        case GroupLayout::Replacing:
            // An item keeps its tile until the next one is owned: of two items both show at first,
            // and only the second once it is bought.
            return isLast || !IsOwned(group, index + 1);
        case GroupLayout::OneTile:
            // The tile belongs to the first item not owned, or to the last when all are. With only
            // the first of three owned, the second has it: the first is owned, and the third has
            // an unowned one before it.
            for (size_t earlier = 0; earlier < index; ++earlier) {
                if (!IsOwned(group, earlier)) return false;
            }
            return isLast || !IsOwned(group, index);
        default:
            return true;
    }
}

TileLook LookOf(const Offer& offer) {
    // The order matters: missing equipment locks even an owned item, and only then do ownership
    // and turn count.
    if (offer.awaitedLevel) return TileLook::Locked;
    if (!offer.owned) return HasItsTurn(*offer.group, offer.index) ? TileLook::Buyable : TileLook::Locked;
    return offer.Item().HasUpgrades() && offer.level < kTopUpgradeLevel ? TileLook::Upgradable : TileLook::Finished;
}

void ReadPriceRow(Offer& offer) {
    const std::string key = offer.RowKey();
    try {
        offer.awaitedLevel = AwaitedLevelOfRow(key);
        // A second lock besides the item's own equipment: a single step can wait for some too. The
        // look was set before the row was read, so it is corrected here, and the price stays
        // empty.
        if (offer.awaitedLevel) {
            offer.look = TileLook::Locked;
            return;
        }
        offer.price = GetItemCost(key);
        offer.recommended = Progress::CurrentRestaurantLevelsWon() >= GetRecommendedLevel(key);
    } catch (const FormatError& error) {
        LogError("Failed to get price of item {} operation {}. Error {}", offer.Item().station.name,
                 EnumName(NextOperation(offer)), error.what());
    }
}

Offer ReadOffer(const ShopGroup& group, size_t index) {
    Offer offer{.group = &group, .index = index, .hasTile = HasTile(group, index), .owned = IsOwned(group, index)};
    // The level stays 0 for an item that is not owned, which gives RowKey a purchase key without a
    // level suffix.
    if (offer.owned) offer.level = SavedLevel(offer.Item());
    offer.awaitedLevel = AwaitedLevel(offer.Item().equipment);
    offer.look = LookOf(offer);
    if (offer.IsOnSale()) ReadPriceRow(offer);
    return offer;
}

/// The highest of the level, the old level and the level that the spots stand for wins.
void CheckForOldUpgrade(const ShopItem& item) {
    const std::string key = item.station.UpgradeKey();
    const std::string oldKey = item.station.UpgradeKey(TimerType::Red);
    // With 1 under the new key, 2 under the old one and spots that imply 3, the level becomes 3. A
    // level that is already as high is left alone, so running this again does no harm to progress.
    const int oldLevel = std::max(GPrefs::GetInt(oldKey), item.spots ? item.spots->ImpliedLevel() : 0);
    if (GPrefs::GetInt(key) < oldLevel) {
        GPrefs::SetInt(key, oldLevel);
        GPrefs::DeleteKey(oldKey);
    }
    // Reads the key again, since the lines above may have raised it; the spots then match the
    // final level.
    if (item.spots) item.spots->Restore(GPrefs::GetInt(key));
}

}  // namespace

std::string Offer::RowKey() const {
    return GetItemKey(Item().station.name, NextOperation(*this), level);
}

std::vector<Offer> ReadOffers(const ShopCatalogue& catalogue) {
    std::vector<Offer> offers;
    for (const ShopGroup& group : catalogue.groups) {
        for (size_t index = 0; index < group.items.size(); ++index) offers.push_back(ReadOffer(group, index));
    }
    return offers;
}

std::optional<Offer> RecommendedOffer(const ShopCatalogue& catalogue) {
    std::optional<Offer> cheapest;
    for (const Offer& offer : ReadOffers(catalogue)) {
        // `recommended` is set only after the price, so both prices exist here; an empty one would
        // compare as less than any number. Of equal prices the first in the catalogue's order
        // wins.
        if (offer.hasTile && offer.recommended && (!cheapest || offer.price < cheapest->price)) cheapest = offer;
    }
    return cheapest;
}

std::optional<SpotPromise> PromisedSpots(const Offer& offer) {
    const ShopItem& item = offer.Item();
    if (offer.owned) {
        if (!item.spots) return std::nullopt;
        // An upgrade is counted by the item's own rule at the level to come, a purchase by its
        // group's rule.
        return SpotPromise{item.spots, item.spots->CountAt(offer.level + 1)};
    }
    if (!offer.group->spots) return std::nullopt;
    return SpotPromise{offer.group->spots, offer.group->CountWith(offer.index)};
}

int SavedLevel(const ShopItem& item) {
    return std::clamp(GPrefs::GetInt(item.station.UpgradeKey()), 0, kTopUpgradeLevel);
}

void StorePurchase(const Offer& offer) {
    const ShopItem& item = offer.Item();
    if (offer.owned) {
        // Writes the level after the offer's, not after the saved one, so each step needs a
        // freshly read offer. The price is not charged here.
        GPrefs::SetInt(item.station.UpgradeKey(), offer.level + 1);
        if (item.spots) item.spots->OnUpgraded(offer.level + 1);
    } else {
        GPrefs::SetInt(item.station.Key(), 1);
        if (item.spots) item.spots->OnBought();
    }
}

void PrepareSave(const ShopCatalogue& catalogue) {
    const RestaurantsConfig::Entry* restaurant =
        RestaurantsConfig::GetRestaurantById(static_cast<int>(catalogue.restaurant));
    if (const std::optional<KitchenRecord> kitchen = restaurant ? FindKitchen(restaurant->sceneName) : std::nullopt) {
        // Comes before the return below, so that a restaurant without old upgrade keys gets its
        // gifts as well.
        GiveGifts(*kitchen);
    }
    if (!catalogue.migratesOldUpgrades) return;
    for (const ShopGroup& group : catalogue.groups) {
        for (const ShopItem& item : group.items) CheckForOldUpgrade(item);
    }
}

}  // namespace vantorel
