/*
 * Shows a price on a button by building a row of icons and figures for it. Each SetCost() replaces
 * the whole row, since the parts needed depend on the price. The overload with a full price also
 * shows how many coins the player has against that price, when gems make up the rest.
 */
#include "shop/widgets/two_currency_buy_button.h"

#include <fmt/format.h>

#include "core/wallet/wallet.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

constexpr Vec2 kIconSize{68, 68};

void AddCaption(Object& row, std::string name, std::string text) {
    Label& label = ui::Value(row, std::move(name), ui::Sized(ui::kTitle, 50));
    label.SetText(std::move(text));
    // Sized to its text plus 12 units, so that the row can set the parts side by side whatever the
    // number of digits.
    label.GetObject().SetSize(label.PreferredSize() + Vec2{12, 0});
}

void AddAmount(Object& row, std::string name, Sprite icon, int amount) {
    // A currency that is not asked for leaves no icon and no zero.
    if (amount <= 0) return;
    ui::Icon(row, icon, {.size = kIconSize});
    AddCaption(row, std::move(name), std::to_string(amount));
}

}  // namespace

TwoCurrencyBuyButton& TwoCurrencyBuyButton::Make(Object& parent, std::string name, ui::Place place) {
    ui::PushButton& button =
        ui::Spends(ui::SpriteButton(parent, std::move(name), ui::Tinted("button", ui::Tint::Green), place));
    auto& made = button.GetObject().Add<TwoCurrencyBuyButton>();
    made.button = button;
    made.coinsNotEnoughLabel = ui::Value(button.GetObject(), "CoinsNotEnough", ui::Sized(ui::kNumber, 36),
                                         {.anchor = anchor::kTop, .at = {0, 50}, .size = {place.size.x, 50}});
    return made;
}

void TwoCurrencyBuyButton::SetCost(ComplexCost cost) {
    // Hidden by default, so a note from an earlier split price does not stay above a plain one.
    coinsNotEnoughLabel->GetObject().SetActive(false);
    if (amounts) amounts->Destroy();
    amounts = ui::Row(button->Face(), 6, {.at = {0, 8}});
    AddAmount(amounts, "CoinsCost", "ui/coin", cost.Coins);
    // The plus appears only between two amounts: 300 coins and 5 gems get one, 300 coins alone do
    // not.
    if (cost.Coins > 0 && cost.Gems > 0) AddCaption(amounts, "Plus", "+");
    AddAmount(amounts, "GemsCost", "ui/gem", cost.Gems);
    // Both amounts were skipped, so the price is nothing and the row would otherwise be blank.
    if (amounts->ChildCount() == 0) AddCaption(amounts, "Free", Translate("shop_free"));
}

void TwoCurrencyBuyButton::SetCost(ComplexCost cost, int fullPrice) {
    SetCost(cost);
    // Gems in the split price mean that the coins did not cover it.
    coinsNotEnoughLabel->GetObject().SetActive(cost.Gems > 0);
    // With 120 coins and a full price of 500 it reads "120/500", the 120 in red. The wallet is
    // read only now, so call SetCost() again when the coins change.
    coinsNotEnoughLabel->SetText(fmt::format("<color=#D80E2A>{}</color>/{}", Global<Wallet>().TotalCoin(), fullPrice));
}

}  // namespace vantorel
