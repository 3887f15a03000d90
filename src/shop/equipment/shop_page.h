#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "shop/equipment/catalogue.h"

namespace vantorel {

class ShopTile;
class ToolUpgradePanel;

/// A restaurant's equipment on the shop's shelves. It covers its parent.
class ShopPage : public Component {
public:
    explicit ShopPage(const ShopCatalogue& catalogue) : catalogue(catalogue) {}

    /// The address of the template that makes a restaurant's page.
    static std::string AddressOf(const ShopCatalogue& catalogue);

private:
    void Awake() override;
    void AddScenery();
    void AddTiles();
    void LoadShopItems();
    void OnTileTapped(size_t index);
    void ShinePlaceOf(size_t index);

    const ShopCatalogue& catalogue;
    std::vector<Ref<ShopTile>> tiles;
    Ref<ToolUpgradePanel> panel;
};

}  // namespace vantorel
