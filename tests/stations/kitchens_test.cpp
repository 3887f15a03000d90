// What every kitchen's record promises: station keys that no other kitchen has, and the spots that its shop page sells.

#include <map>

#include "core/text/named_enum.h"
#include "core/wallet/lives.h"
#include "level/preparation/restaurant_preparing.h"
#include "shop/equipment/catalogue.h"
#include "shop/equipment/offer.h"
#include "stations/common/station.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

TEST(KitchenRecords, GiveEveryStationOfEveryKitchenAnUpgradeKeyOfItsOwn) {
    std::map<std::string, std::string> kitchenOf;
    for (const KitchenRecord& kitchen : BuiltKitchens()) {
        const int count = named_enum::Count(kitchen.equipmentNames);
        EXPECT_GT(count, 0) << kitchen.sceneName;
        for (int index = 0; index < count; ++index) {
            const Station station{.name = named_enum::NameAt(kitchen.equipmentNames, index)};
            const auto [first, isNew] = kitchenOf.emplace(station.UpgradeKey(), kitchen.sceneName);
            EXPECT_TRUE(isNew) << station.UpgradeKey() << " in " << kitchen.sceneName << " and " << first->second;
        }
    }
}

const ShopCatalogue& PageOf(const KitchenRecord& kitchen) {
    const auto id = static_cast<RestaurantId>(RestaurantsConfig::GetRestaurantByName(kitchen.sceneName)->id);
    const auto page = std::ranges::find(ShopCatalogues(), id, &ShopCatalogue::restaurant);
    if (page == ShopCatalogues().end()) throw std::out_of_range("no shop page for " + kitchen.sceneName);
    return *page;
}

class KitchenContract : public KitchenTest {
protected:
    /// Opens the kitchen at its last level, where all its equipment is, and compares each count with its rule.
    void ExpectSpotsByTheRules(const KitchenRecord& kitchen) {
        const int lastLevel = Global<AppModel>().GetRestaurantByName(kitchen.sceneName)->levelsCount;
        // Not through `OpenLevel`, which buys what the shop recommends.
        KeepLevelsQuiet();
        driver::OpenLobbyBefore(GetDriver(), kitchen.sceneName, lastLevel);
        if (Global<Lives>().Count() == 0) Global<Lives>().HeartsGain();
        RestaurantPreparing(kitchen.sceneName).PlayRestaurant();
        Await([] { return IMainRestaurant::instance() && Level().State() != GameplayState::Init; });
        Play("gone LoadingScreen");
        for (const SpotRulePtr& rule : kitchen.spots) EXPECT_EQ(SpotsOf(*rule), rule->Count()) << rule->Spots();
        for (const SpotList* list : FindAll<SpotList>(nullptr)) {
            for (int index = 0; index < list->Count(); ++index) {
                const std::optional<Station>& station = list->At(index).station;
                EXPECT_TRUE(!station || named_enum::IndexOf(kitchen.equipmentNames, station->name, LetterCase::Exact))
                    << station->name << " is not in the record's equipment";
            }
        }
    }

    /// Over all the lists of the rule's name: three juicers may each have a list of one.
    static int SpotsOf(const SpotRule& rule) {
        int spots = 0;
        for (const SpotList* list : FindAll<SpotList>(nullptr)) {
            if (list->GetObject().Name() == rule.Spots()) spots += list->Count();
        }
        EXPECT_GT(spots, 0) << "no spots are called " << rule.Spots();
        return spots;
    }

    /// Stores the offer's next step, and finds in the kitchen what the page promised for it.
    void Buy(const KitchenRecord& kitchen, const Offer& offer) {
        SCOPED_TRACE(offer.Item().station.name + (offer.owned ? " upgraded" : " bought"));
        const std::optional<SpotPromise> promise = PromisedSpots(offer);
        StorePurchase(offer);
        ExpectSpotsByTheRules(kitchen);
        if (promise && promise->rule->CountsWholeList()) {
            EXPECT_EQ(SpotsOf(*promise->rule), promise->count);
        }
    }
};

TEST_F(KitchenContract, EveryPurchaseOpensWhatItsPagePromisedByTheKitchensOwnRules) {
    // The model has the restaurants' level counts once the app has started.
    Play("wait 3");
    for (const KitchenRecord& kitchen : BuiltKitchens()) {
        SCOPED_TRACE(kitchen.sceneName);
        ExpectSpotsByTheRules(kitchen);
        for (const ShopGroup& group : PageOf(kitchen).groups) {
            for (size_t index = 0; index < group.items.size(); ++index) {
                const ShopItem& item = group.items[index];
                Offer offer{.group = &group, .index = index, .owned = index == 0 && group.firstIsFree};
                if (!offer.owned) {
                    Buy(kitchen, offer);
                    offer.owned = true;
                }
                for (offer.level = SavedLevel(item); item.HasUpgrades() && offer.level < kTopUpgradeLevel;
                     offer.level = SavedLevel(item)) {
                    Buy(kitchen, offer);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantorel
