/*
 * Gathers the catalogues of the restaurants into one list, finds the current restaurant's in it,
 * and works out the counts and translated phrases that the shop shows.
 */
#include "shop/equipment/catalogue.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "shop/equipment/pages/pages.h"

namespace vantorel {

int ShopGroup::CountWith(size_t index) const {
    // A free first item is no purchase. Without a rule, index 2 gives 1 + 2 = 3 if the first is
    // free, and 1 + 3 = 4 if it is sold, as the kitchen then starts with one that is not in the
    // list.
    const int purchases = static_cast<int>(index) + (firstIsFree ? 0 : 1);
    return spots ? spots->CountAt(purchases) : 1 + purchases;
}

const std::vector<ShopCatalogue>& ShopCatalogues() {
    // Built on the first call and kept until the program ends, so pointers into it, such as
    // Offer::group, stay valid.
    static const std::vector<ShopCatalogue> all{
        BurgerCatalogue(),     DonutCatalogue(),   FishCatalogue(),     HotDogCatalogue(),   BreakfastCatalogue(),
        LunchCatalogue(),      DessertCatalogue(), SausagesCatalogue(), DuckCatalogue(),     RibsCatalogue(),
        FishBurgerCatalogue(), FrenchCatalogue(),  LobsterCatalogue(),  PieSteakCatalogue(), BaklavaCatalogue()};
    return all;
}

const ShopCatalogue* CurrentCatalogue() {
    const RestaurantData* restaurant = Global<AppModel>().GetCurrentRestaurant();
    if (!restaurant) return nullptr;
    const auto id = static_cast<RestaurantId>(restaurant->id);
    const auto found = std::ranges::find(ShopCatalogues(), id, &ShopCatalogue::restaurant);
    return found == ShopCatalogues().end() ? nullptr : &*found;
}

std::string TranslatePhrase(std::string_view phrase) {
    // "{Upgrade} {Pan}2" translates Upgrade, then calls itself for " {Pan}2" and at last for "2".
    // Text without a complete pair of braces comes back unchanged, which ends the recursion.
    const size_t open = phrase.find('{');
    const size_t close = phrase.find('}', open);
    if (close == std::string_view::npos) return std::string(phrase);
    return std::string(phrase.substr(0, open)) + Translate(phrase.substr(open + 1, close - open - 1)) +
           TranslatePhrase(phrase.substr(close + 1));
}

}  // namespace vantorel
