/*
 * Builds small booster parts for several screens. Most are made once and left alone; the stock
 * mark stays live and redraws itself from the player's stock whenever it is enabled or an amount
 * changes.
 */
#include "level_rules/boosters/boost_widgets.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "core/model/boosters_model.h"
#include "core/text/localization_consts.h"
#include "core/ui/kit.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "engine/text/localization.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts_buy_manager.h"

namespace vantorel {
namespace {

constexpr Color kLockedTint = Color::Hex(0x8a7a70, 0.55f);

}  // namespace

BoostStockMark& BoostStockMark::Make(Object& parent, BoostType type, float side) {
    // OnEnable refreshes at once and uses both `amountText` and `plus`, so they are set during the
    // wiring and not after Build has returned.
    const auto wire = [&](Object& root) {
        // Pushes the mark an eighth of its side beyond the corner, to the right and down.
        root.AnchorTo(anchor::kBottomRight, {side / 8, -side / 8});
        root.SetSize({side, side});
        auto& mark = root.Add<BoostStockMark>(type);
        Object& dot = ui::Panel(root, "Count", "ui/badge", {.size = {side, side}});
        mark.amountText =
            ui::Value(dot, "Amount", ui::Sized(ui::kSmallCaption, side * 0.6f), {.size = {2 * side, side}});
        mark.plus = ui::Icon(root, "ui/round_green", {.size = {side, side * 1.08f}}).GetObject();
        ui::Icon(mark.plus, "ui/plus", {.at = {0, side * 0.06f}, .size = Vec2{side * 0.66f}});
    };
    return Build(parent, "Stock", wire).Require<BoostStockMark>();
}

// The subscription lasts only while the mark is enabled; the refresh that follows makes up for
// changes missed in between.
void BoostStockMark::OnEnable() {
    GetEvent<BoostAmountChangedEvent>().Subscribe(WhileEnabled(), [this] { Refresh(); });
    Refresh();
}

void BoostStockMark::Refresh() {
    const int amount = Global<BoostsIngameData>().GetBoostAmount(type);
    amountText->SetText(std::to_string(amount));
    // The badge is reached as the label's parent and has no field of its own, so the label must
    // stay its direct child.
    Object& dot = *amountText->GetObject().Parent();
    dot.SetActive(amount > 0);
    // The height never changes, so it still gives the original side after the badge has been
    // widened, and repeated refreshes do not add up.
    const float side = dot.Size().y;
    // Round for short numbers, wider for long ones. With a side of 40, a text 20 wide keeps 40,
    // while one 50 wide gives 66.
    dot.SetSize({std::max(side, amountText->PreferredSize().x + side * 0.4f), side});
    // Moves the badge left by half of what it gained, so its right edge stays put: at 66 wide the
    // centre is at -13 and the edge still at 20.
    dot.SetPosition({(side - dot.Size().x) / 2, 0});
    plus->SetActive(amount == 0);
}

void AddLockedBoostIcon(Object& parent, BoostType type, ui::Place place) {
    Image& icon = ui::Icon(parent, BoostsResources::GetSprite(type), place);
    icon.SetColor(kLockedTint);
    // A child of the dimmed icon, so it moves with it, and sized from the same place: an icon of
    // 100 gets a padlock of 58.
    ui::Icon(icon.GetObject(), "ui/lock", {.size = place.size * 0.58f});
}

std::string BoostInfoText(BoostType type) {
    const BoostersModel& model = Global<BoostersModel>();
    if (model.IsUnlocked(type)) return Translate(BoostInfoKey(type));
    // The level number is appended after the translated phrase, so each translation has to read
    // well with the number last.
    return fmt::format("{} {}", Translate(LocalizationConsts::Shop::UnlocksAtLevelInfoKey), model.GetUnlockLevel(type));
}

ui::PushButton& AddBuyPackButton(Object& parent, ui::Place place) {
    return ui::PriceButton(parent, "Buy", "ui/gem", BoostsBuyManager::kPackGems, place);
}

// Takes the number from BoostsBuyManager, so the label follows a change of the pack's size.
void AddPackSizeText(Object& parent, float textSize, Vec2 position) {
    ui::Value(parent, "PackSize", ui::Sized(ui::kTitle, textSize), {.at = position, .size = {2 * textSize, 0}})
        .SetText(fmt::format("×{}", BoostsBuyManager::kPackSize));
}

}  // namespace vantorel
