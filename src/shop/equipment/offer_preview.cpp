/*
 * Shows what a purchase or an upgrade changes: two wells with the item before and after, and below
 * them a row for each figure. AddOfferPreview makes the wells and leaves the contents to
 * ShowUpgrade for an owned item and to ShowPurchase for a new one. Both write their figures
 * through AddChange, so the rows look alike. The offer must be one that still has a next step,
 * because the level or item after the current one is read without a check.
 */
#include "shop/equipment/offer_preview.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "shop/equipment/item_picture.h"
#include "shop/widgets/stars_panel.h"

namespace vantorel {
namespace {

// Two wells take 940 of the row's 1080, which leaves 140 between them for an arrow 116 wide.
constexpr Vec2 kWellSize{470, 330};
constexpr Vec2 kPictureSize{420, 270};
constexpr Vec2 kRowSize{1080, 96};
constexpr Color kPlainWell = Color::Hex(0xe0b884);

/// Returns the new figure.
Label& AddChange(Object& column, std::string name, const CountedThing& what, std::string from, std::string to) {
    Object& row = ui::Panel(column, std::move(name), "ui/inset", {.size = kRowSize});
    // Offsets count leftwards from the right edge: the new figure covers 24 to 214, the arrow 220
    // to 284, and the old figure starts at 290, so the three do not overlap.
    const auto rightAt = [](float x, Vec2 size) { return ui::Place{anchor::kRight, {x, -2}, size}; };
    ui::Icon(row, what.icon, {.anchor = anchor::kLeft, .at = {24, -2}, .size = {100, 80}});
    ui::Text(row, what.name, ui::Aligned(ui::kBody, TextAlign::Left),
             {.anchor = anchor::kLeft, .at = {140, -2}, .size = {470, 70}});
    ui::Value(row, "From", ui::kNumber, rightAt(-290, {170, 70})).SetText(std::move(from));
    ui::Icon(row, "shop/arrow", rightAt(-220, {64, 56}));
    Label& result = ui::Value(row, "To", ui::Colored(ui::Sized(ui::kNumber, 54), ui::kGreen), rightAt(-24, {190, 80}));
    result.SetText(std::move(to));
    return result;
}

void AddCountChange(Object& column, const CountedThing& what, int from, int to) {
    if (from != to) AddChange(column, "Count", what, std::to_string(from), std::to_string(to));
}

std::string SecondsText(float seconds) {
    // A time of 0 or less shows the unit without a figure.
    return (seconds > 0 ? fmt::format("{}", seconds) : "") + Translate("Seconds");
}

void AddTimeChange(Object& column, float from, float to) {
    Label& result = AddChange(column, "CookTime", {"shop_cook_time", "ui/clock"}, SecondsText(from), SecondsText(to));
    // Red replaces the green of AddChange when cooking gets slower, as it can when an upgraded
    // machine gives way to a new one at level 0.
    if (to > from) result.SetColor(ui::kRed);
}

/// The first `count` of a group as they look now, at the size at which `slots` of them fit.
void AddGroup(Object& parent, const ShopGroup& group, int count, int slots) {
    // Up to two stand in one column, more in two rows. For 5 slots that is 3 columns and (5 + 2) /
    // 3 = 2 rows, so cells of 140 by 135.
    const int columns = slots <= 2 ? 1 : (slots + 1) / 2;
    const Vec2 cell = kPictureSize / Vec2{columns, (slots + columns - 1) / columns};
    Object& grid = ui::Grid(parent, columns, {4, 4});
    for (int number = 1; number <= count; ++number) {
        // Those that the kitchen starts with look like the first one on sale.
        const ShopItem& item = group.items[std::max(0, number - group.CountWith(0))];
        AddItemPicture(grid, item.picture, SavedLevel(item), {.size = cell});
    }
}

StarsPanel& AddStars(Object& well, int level) {
    Object& pill =
        ui::Panel(well, "Level", "ui/pill_dark", {.anchor = anchor::kBottom, .at = {0, -18}, .size = {150, 62}});
    StarsPanel& stars = StarsPanel::Make(pill, kTopUpgradeLevel, 56, {.at = {0, 1}});
    stars.ShowStars(level);
    return stars;
}

StarsPanel& ShowUpgrade(Object& column, Object& before, Object& after, const Offer& offer) {
    const ShopItem& item = offer.Item();
    const int next = offer.level + 1;
    AddItemPicture(before, item.picture, offer.level, {.at = {0, 8}, .size = kPictureSize});
    AddItemPicture(after, item.picture, next, {.at = {0, 8}, .size = kPictureSize});
    // With firstTimedLevel 1, the upgrade from level 0 shows no time, and the one from level 1
    // does.
    if (offer.level >= item.firstTimedLevel) {
        AddTimeChange(column, item.station.CookTime(offer.level), item.station.CookTime(next));
    }
    if (const std::optional<SpotPromise> promise = PromisedSpots(offer)) {
        // Adds no row when the rule gives the same count at both levels.
        AddCountChange(column, item.spotsAre, item.spots->CountAt(offer.level), promise->count);
    }
    AddStars(before, offer.level);
    return AddStars(after, next);
}

void ShowPurchase(Object& column, Object& before, Object& after, const Offer& offer) {
    const ShopItem& item = offer.Item();
    const std::optional<SpotPromise> promise = PromisedSpots(offer);
    const int count = promise ? promise->count : offer.group->CountWith(offer.index);
    AddCountChange(column, offer.group->counts, count - 1, count);
    if (offer.group->layout != GroupLayout::Replacing) {
        // Both wells are laid out for the larger count, so the items keep their size and the new
        // one simply fills a free cell.
        AddGroup(before, *offer.group, count - 1, count);
        AddGroup(after, *offer.group, count, count);
        return;
    }
    // Needs an index above 0, as Previous throws for the first item. A Replacing group therefore
    // has to start with a free one.
    const ShopItem& old = offer.Previous();
    AddItemPicture(before, old.picture, SavedLevel(old), {.size = kPictureSize});
    AddItemPicture(after, item.picture, 0, {.size = kPictureSize});
    // The old one's upgrades go with it, which the player should see before paying.
    if (SavedLevel(old) > 0) AddTimeChange(column, old.station.CookTime(SavedLevel(old)), item.station.CookTime(0));
}

}  // namespace

OfferPreview AddOfferPreview(Object& column, const Offer& offer, Color accent) {
    Object& pictures = ui::Box(column, "Pictures", {.size = {kRowSize.x, kWellSize.y + 14}});
    Object& before = AddPictureWell(pictures, kPlainWell, {.anchor = anchor::kTopLeft, .size = kWellSize});
    Object& after = AddPictureWell(pictures, accent, {.anchor = anchor::kTopRight, .size = kWellSize});
    before.SetName("Before");
    after.SetName("After");
    // Added before the item's picture, so that the rays lie behind it. They are 330 * 1.15 = 379.5
    // across, a little more than the well's height.
    ui::Rays(after, {.size = Vec2{kWellSize.y * 1.15f}});
    Object& arrow = ui::Icon(pictures, "shop/arrow", {.at = {-6, 8}, .size = {116, 100}}).GetObject();
    // Swings between x -6 and 8, half a second each way, for as long as the tween runs.
    TweenPositionX(arrow, 8, 0.5f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);

    // Only an upgrade has stars to hand back; for a purchase the pointer keeps its null default.
    if (offer.owned) return {after, &ShowUpgrade(column, before, after, offer)};
    ShowPurchase(column, before, after, offer);
    return {after};
}

}  // namespace vantorel
