/*
 * Builds the purchase dialog for one offer and carries it from the tap on "Confirm" to the closing
 * of the panel. Awake lays out the preview and the buttons and fixes the split between coins and
 * gems in `cost`, whose gems the payment later uses. Upgrade pays first, then stores the purchase
 * and publishes `purchased`; CoinAnimation runs the celebration, publishes `celebrated` and
 * dismisses the frame. A rewarded video can start a timed trial instead, without payment.
 */
#include "shop/equipment/tool_upgrade_panel.h"

#include "core/save/gprefs.h"
#include "core/services/quests_service.h"
#include "core/services/remote_configuration.h"
#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/wallet.h"
#include "engine/input/collider.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "shop/equipment/offer_preview.h"
#include "shop/widgets/stars_panel.h"
#include "shop/widgets/two_currency_buy_button.h"

namespace vantorel {
namespace {

constexpr float kPanelWidth = 1200;
constexpr Vec2 kButtonSize{480, 130};
constexpr auto kTrialLength = std::chrono::hours(24);

// Limits the popup by a saved time: while that time lies ahead nothing happens, and a showing
// moves it on by the remotely configured minutes. With 30 minutes configured, a purchase 10
// minutes after a popup shows none.
void TryToShowXpromoV2() {
    constexpr char kNextTimeKey[] = "XPromoTimer";
    if (GPrefs::TimeUntil(kNextTimeKey) > TimeSpan::zero()) return;
    Global<XpromoV2Manager>().ShowPopup();
    const TimeSpan pause = FromMinutes(Global<RemoteConfiguration>().GetXPromoV2Time());
    GPrefs::SetDateTime(kNextTimeKey, Now() + pause);
}

}  // namespace

void ToolUpgradePanel::Awake() {
    const ShopItem& item = offer.Item();
    // The height is 0 here because it depends on the contents; FitHeightTo sets it once the column
    // is full.
    Object& body = Open({.size = {kPanelWidth, 0}, .tint = offer.owned ? ui::Tint::Blue : ui::Tint::Green});
    frame->title->SetComposed(
        [heading = offer.owned ? item.upgradeHeading : item.buyHeading] { return TranslatePhrase(heading); });
    Object& column = ui::Column(body, 14);
    const OfferPreview preview = AddOfferPreview(column, offer, catalogue.accent);
    after = preview.after;
    indicators = preview.stars;
    AddButtons(column);
    frame->FitHeightTo(column);
}

void ToolUpgradePanel::AddButtons(Object& column) {
    // An offer without a price counts as 0, so the split needs no gems. The button then gets no
    // cost, and TryToBuy answers the tap with a message.
    const int price = offer.price.value_or(0);
    cost = ComplexCost::WithTopUp(price, Global<Wallet>().TotalCoin());
    ui::Box(column, "RoomForNote", {.size = {1, cost.Gems > 0 ? 36 : 1}});
    Object& row = ui::Row(column);

    const std::string& name = offer.Item().station.name;
    if (offer.owned && offer.Item().hasTrial && GPrefs::IsPanTimerFinished(name)) {
        tryOnceBtn = ui::IconTextButton(row, "TryOnce", "ui/video", "shop_try", ui::Tint::Purple, {.size = kButtonSize})
                         .OnTap(this, &ToolUpgradePanel::ShowRewardedVideo)
                         .GetObject();
    }
    auto& confirm = TwoCurrencyBuyButton::Make(row, "Confirm", {.size = kButtonSize});
    confirm.GetButton().OnTap(this, &ToolUpgradePanel::Upgrade);
    if (offer.price) confirm.SetCost(cost, price);
    confirmButton = confirm.GetObject();
}

void ToolUpgradePanel::Upgrade() {
    // `paid` turns a second tap away, so one panel can't charge twice. A failed payment leaves it
    // false, and the player can try again.
    if (paid || !TryToBuy()) return;
    paid = true;
    if (catalogue.showsCrossPromotion) TryToShowXpromoV2();
    StorePurchase(offer);
    Global<IQuestsService>().ToolUpgraded();
    purchased.Publish();
    CoinAnimation();
}

bool ToolUpgradePanel::TryToBuy() {
    if (offer.price) return TryPayWithTopUp(*offer.price, cost.Gems);
    InfoCanvas::ShowInfo(Translate("shop_no_price"));
    return false;
}

Routine ToolUpgradePanel::CoinAnimation() {
    // Input goes off before the wait, so the panel's buttons don't react while the effect plays.
    frame->panel->Require<InputGroup>().interactable = false;
    SoundManager::PlaySFXSound(AllAudioType::WaiterUpgraded);
    ShakeScale(confirmButton->Require<ui::PushButton>().Face(), 0.5f, 0.4f);
    PunchScale(after, Vec2{0.12f}, 0.7f, 4);
    if (indicators) indicators->PopStar(offer.level + 1);
    const VFXSystem::VFX upgradeVFX = Global<VFXSystem>().GetEffect("Celebration", frame->panel.Get());
    upgradeVFX->GetObject().SetWorldPosition(after->WorldPosition());
    upgradeVFX->Play();
    co_await Seconds(upgradeVFX->Duration());
    celebrated.Publish();
    frame->Dismiss();
}

void ToolUpgradePanel::ShowRewardedVideo() {
    tryOnceBtn->SetActive(false);
    // The reward must not depend on the panel, which may be gone by then.
    Global<AdManager>().ShowVideo("DefaultRewardedVideo", [name = offer.Item().station.name] {
        GPrefs::StartPanTimer(name, kTrialLength);
        InfoCanvas::ShowInfo(Translate("shop_trial_started"));
    });
}

}  // namespace vantorel
