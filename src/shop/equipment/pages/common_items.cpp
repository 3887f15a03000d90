/*
 * Turns short descriptions of cookers, plates and drink machines into the shop groups that the
 * restaurant pages put in their catalogues. Each builder walks its stations or levels in order, so
 * list order decides numbers, dishes and cup places. Numbered and Unnumbered handle the '#' in
 * names and headings; sprite paths pass through with their '#' untouched. WithTwoBasins is a
 * second step for a group that already holds its items.
 */
#include "shop/equipment/pages/pages.h"

namespace vantorel {
namespace {

constexpr float kPlateScale = 1.2f;
constexpr float kCupScale = 0.85f;
/// Where the cups stand that the machine has at each upgrade level.
constexpr Vec2 kCupPlaces[]{{150, -75}, {-150, -75}, {220, -88}};

std::string Numbered(std::string phrase, size_t number) {
    // Only the first '#' is replaced, and a phrase without one comes back unchanged, so fixed
    // headings may be passed too.
    if (const size_t mark = phrase.find('#'); mark != std::string::npos) {
        phrase.replace(mark, 1, std::to_string(number));
    }
    return phrase;
}

/// The phrase without its number, for the one tile that offers a group's items in turn: a number there would name an
/// item among others that are never shown beside it.
std::string Unnumbered(std::string phrase) {
    if (const size_t mark = phrase.find('#'); mark != std::string::npos) {
        // The spaces before the mark go with it. In "{shop_egg_plate} #" the mark is at 17 and
        // from stops at 16, so two characters are erased and no trailing space is left.
        size_t from = mark;
        while (from > 0 && phrase[from - 1] == ' ') --from;
        phrase.erase(from, mark + 1 - from);
    }
    return phrase;
}

}  // namespace

ShopGroup Cookers(const CookerSet& set) {
    ShopGroup group{.counts = set.counts, .spots = set.spots};
    for (const Station& station : set.stations) {
        // Taken before the push, so the first cooker gets 1.
        const size_t number = group.items.size() + 1;
        group.items.push_back({.station = station,
                               .name = Numbered(set.name, number),
                               .picture = set.picture,
                               .buyHeading = Numbered(set.buyHeading, number),
                               .upgradeHeading = Numbered(set.upgradeHeading, number)});
    }
    return group;
}

ShopGroup WithTwoBasins(ShopGroup fryers, const SharedSpots& basins, const CountedThing& shown) {
    fryers.needsUpgradeOfPrevious = true;
    for (int index = 0; index < std::ssize(fryers.items); ++index) {
        // Basins are matched to fryers by position, so the items must already be in their final
        // order.
        fryers.items[index].spots = basins.OfItem(index);
        fryers.items[index].spotsAre = shown;
    }
    return fryers;
}

ShopGroup Plates(const PlateSet& set) {
    ShopGroup group{
        .firstIsFree = set.firstIsFree, .layout = set.layout, .counts = {set.countsKey, set.plate}, .spots = set.spots};
    for (const Station& station : set.stations) {
        // Also the position the new item will have, since it is read before the push.
        const size_t index = group.items.size();
        const auto number = static_cast<size_t>(group.CountWith(index));
        // Dishes repeat when there are fewer of them than plates: with two dishes, indexes 0, 1, 2
        // show dishes 0, 1, 0. The list must not be empty, because the remainder would then divide
        // by zero.
        group.items.push_back(
            {.station = station,
             .name = set.layout == GroupLayout::OneTile ? Unnumbered(set.name) : Numbered(set.name, number),
             .picture = {{set.plate, {0, 0}, kPlateScale}, set.dishes[index % set.dishes.size()]},
             .buyHeading = Numbered(set.buyHeading, number)});
    }
    return group;
}

ShopGroup DrinkMachine(const CupSet& set) {
    ItemPicture picture{{set.machine}};
    // Each cup layer starts at its own level and has no upper limit set here, so the layers
    // starting at 0, 1 and 2 add up as the machine is upgraded.
    for (int level = 0; level < std::ssize(kCupPlaces); ++level) {
        picture.push_back({.sprite = set.cup, .at = kCupPlaces[level], .scale = kCupScale, .from = level});
    }
    const ShopItem machine{.station = set.station,
                           .name = set.name,
                           .picture = picture,
                           .upgradeHeading = set.upgradeHeading,
                           .spots = set.spots,
                           .spotsAre = {set.countsKey, set.cup},
                           .firstTimedLevel = set.firstTimedLevel};
    return {.items = {machine}};
}

}  // namespace vantorel
