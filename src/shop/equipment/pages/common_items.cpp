#include <fmt/format.h>

#include "shop/equipment/pages/pages.h"

namespace vantorel {

ShopItem DrinkMachine(Station station, const std::string& machine, const std::string& cup, SpotRulePtr spots) {
    constexpr float kCupScale = 0.85f;
    return {.station = std::move(station),
            .name = "{shop_juicer}",
            .picture = {{machine},
                        {cup, {150, -75}, kCupScale},
                        {.sprite = cup, .at = {-150, -75}, .scale = kCupScale, .from = 1},
                        {.sprite = cup, .at = {220, -88}, .scale = kCupScale, .from = 2}},
            .upgradeHeading = "{JuiceUpgrade}",
            .spots = std::move(spots),
            .spotsAre = {"shop_glasses", cup}};
}

ShopGroup Plates(const std::vector<Station>& stations, int firstCount, const std::string& plate,
                 const std::vector<PictureLayer>& dishes) {
    ShopGroup group{.firstIsFree = false, .counts = {"shop_plates", plate}, .firstCount = firstCount};
    for (size_t i = 0; i < stations.size(); ++i) {
        const int number = firstCount + static_cast<int>(i);
        group.items.push_back({.station = stations[i],
                               .name = fmt::format("{{shop_plate}} {}", number),
                               .picture = {{plate, {0, 0}, 1.2f}, dishes[i % dishes.size()]},
                               .buyHeading = fmt::format("{{UnlockPlate{}}}", number)});
    }
    return group;
}

}  // namespace vantorel
