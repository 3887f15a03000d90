/*
 * Lays out a restaurant's equipment as tiles on two shelves and handles taps on them. Awake builds
 * the scenery, makes one tile per offer and subscribes to language changes. A tap shines a
 * finished tile, hints on a locked one, or opens an upgrade panel for the others; a purchase there
 * reloads every tile. Tiles and offers are matched by index alone, so ReadOffers has to return the
 * same items in the same order each time.
 */
#include "shop/equipment/shop_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ui/elements.h"
#include "engine/runtime/global.h"
#include "engine/text/localization.h"
#include "shop/equipment/shop_tile.h"
#include "shop/equipment/tool_upgrade_panel.h"

namespace vantorel {
namespace {

constexpr int kShelves = 2;
constexpr float kShelfWidth = 1880;
constexpr float kShelfHeight = 64;
/// Where the lower edges of the tiles are.
constexpr float kShelfTops[kShelves]{-44, -490};
// The shelf tops lie 446 apart, so this height leaves a gap of 46 between the rows.
constexpr float kTileHeight = 400;
constexpr float kWidestTile = 410;
constexpr float kTileGap = 28;

}  // namespace

std::string ShopPage::AddressOf(const ShopCatalogue& catalogue) {
    return "ShopPanels/" + std::to_string(static_cast<int>(catalogue.restaurant));
}

// The subscription comes last, so that LoadShopItems finds the tiles in place.
void ShopPage::Awake() {
    GetObject().Stretch();
    PrepareSave(catalogue);
    AddScenery();
    AddTiles();
    Global<Localization>().languageChanged.Subscribe(this, &ShopPage::LoadShopItems);
}

void ShopPage::AddScenery() {
    Object& page = GetObject();
    ui::Icon(page, "shop/wall");
    for (const float top : kShelfTops) {
        ui::Panel(page, "Shelf", "shop/shelf", {.at = {0, top - 8}, .size = {kShelfWidth, kShelfHeight}});
    }
    ui::Icon(page, "shop/awning", {.anchor = anchor::kTop});
    ui::Icon(page, "shop/awning_stripes", {.anchor = anchor::kTop}).SetColor(catalogue.accent);
    // The enum's number serves as the config id. The result is used without a check, so each
    // catalogue's restaurant must be in the config.
    const char* title = RestaurantsConfig::GetRestaurantById(static_cast<int>(catalogue.restaurant))->localizationKey;
    Object& sign = ui::Panel(page, "Sign", "shop/sign", {.anchor = anchor::kTop, .size = {800, 140}});
    ui::Text(sign, title, ui::kTitle, {.at = {0, -8}, .size = {660, 90}});
}

void ShopPage::AddTiles() {
    const std::vector<Offer> offers = ReadOffers(catalogue);
    const auto count = static_cast<int>(std::ranges::count(offers, true, &Offer::hasTile));
    // Rounds up, so 7 tiles give 4 columns. Hidden offers are not counted.
    const int columns = (count + kShelves - 1) / kShelves;
    // With 10 tiles there are 5 columns, and (1880 - 56) / 5 - 28 gives a width of 336.8. With 8
    // tiles the sum gives 428, which is cut to 410.
    const Vec2 size{std::min(kWidestTile, (kShelfWidth - 2 * kTileGap) / columns - kTileGap), kTileHeight};
    const float shelfGap = kShelfTops[0] - kShelfTops[1] - kTileHeight;
    Object& grid = ui::Grid(GetObject(), columns, {kTileGap, shelfGap},
                            {.at = {0, (kShelfTops[0] + kShelfTops[1] + kTileHeight) / 2}});
    // The names of a shelf are shown at one size.
    std::vector<Ref<ui::TextSizeGroup>> shelves;
    int shown = 0;
    for (const Offer& offer : offers) {
        // The index counts hidden tiles too, as LoadShopItems and ShinePlaceOf expect.
        const size_t index = tiles.size();
        const auto shelf = static_cast<size_t>(shown / columns);
        // A hidden offer joins the shelf of the next shown tile. If it follows a full last shelf,
        // it gets a further size group here.
        if (shelf == shelves.size()) {
            shelves.emplace_back(GetObject().AddChild(fmt::format("ShelfNames{}", shelf + 1)).Add<ui::TextSizeGroup>());
        }
        if (offer.hasTile) ++shown;
        ShopTile& tile = ShopTile::Make(grid, offer, catalogue.accent, size, *shelves[shelf]);
        tile.tapped.Subscribe(this, [this, index] { OnTileTapped(index); });
        tiles.emplace_back(tile);
    }
}

void ShopPage::LoadShopItems() {
    const std::vector<Offer> offers = ReadOffers(catalogue);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->Show(offers[i]);
}

void ShopPage::OnTileTapped(size_t index) {
    ShopTile& tile = tiles[index];
    // This refers to the tile's own offer, which a later Show overwrites.
    const Offer& offer = tile.GetOffer();
    if (panel) return;
    if (offer.look == TileLook::Locked) return tile.ShowLockedHint(catalogue.lockedHintSeconds);
    if (offer.look == TileLook::Finished) return tile.Shine();
    panel = GetObject().AddChild("ToolUpgradePanel").Add<ToolUpgradePanel>(catalogue, offer);
    panel->purchased.Subscribe(this, &ShopPage::LoadShopItems);
    panel->celebrated.Subscribe(this, [this, index] { ShinePlaceOf(index); });
}

// A tile that was bought may have given its place to the next of its group.
void ShopPage::ShinePlaceOf(size_t index) {
    while (!tiles.at(index)->GetOffer().hasTile) ++index;
    // The search runs forward from the tapped tile, so a shown tile must stand at that index or
    // after it; `at` throws if none does.
    tiles[index]->Shine();
}

}  // namespace vantorel
