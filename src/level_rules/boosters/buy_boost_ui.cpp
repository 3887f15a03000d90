/*
 * Shows a sheet that sells one pack of a booster, and sends the player to the shop when the gems
 * run short. Both the first tap and the return from the shop end in `TryBuy`, which alone pays,
 * announces the purchase and dismisses the sheet.
 */
#include "level_rules/boosters/buy_boost_ui.h"

#include "core/catalog/boost_type.h"
#include "core/events/in_app_events.h"
#include "core/motion/scale_effects.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/boosts_resources.h"
#include "level_rules/boosters/boost_widgets.h"
#include "level_rules/boosters/boosts_buy_manager.h"

namespace vantorel {
namespace {

/// In front of its opener, and behind any popup that comes later.
constexpr int kOrderAboveOpener = 20;

}  // namespace

BuyBoostUI& BuyBoostUI::Open(Object& opener, BoostType boostType) {
    // As a child of its opener the sheet shares its layer, 20 orders higher: an opener at order 5
    // gets a sheet at 25.
    Object& root = opener.AddChild("BuyBoostUI");
    const Sorting sorting = opener.EffectiveSorting();
    root.SetSorting(sorting.layer, sorting.order + kOrderAboveOpener);
    return root.Add<BuyBoostUI>(boostType);
}

void BuyBoostUI::Awake() {
    const std::string title = BoostNameKey(currentBoostType);
    frame = ui::DialogFrame::Make(GetObject(), {.title = title, .size = {920, 760}, .tint = ui::Tint::Purple});
    Object& body = frame->body;
    ui::Rays(body, {.at = {0, 135}, .size = {440, 440}});
    Image& icon = ui::Icon(body, BoostsResources::GetSprite(currentBoostType), {.at = {0, 135}, .size = {260, 260}});
    icon.GetObject().Add<PingPongScaler>(1.06f, 1.6f);
    AddPackSizeText(body, 84, {190, 55});
    ui::Text(body, BoostInfoKey(currentBoostType), ui::kBody, {.at = {0, -85}, .size = {760, 120}});
    AddBuyPackButton(body, {.anchor = anchor::kBottom}).OnTap(this, &BuyBoostUI::PressOK);
    ui::GemsIndicator(GetObject(), ui::kTopRightCorner);
    frame->close->OnTap(this, [this] { frame->Dismiss(); });
    frame->Appear();
}

void BuyBoostUI::PressOK() {
    if (TryBuy()) return;
    // The sheet may be gone by the time the shop closes, so the reference is checked. If gems are
    // still short, the sheet stays open and the shop isn't opened a second time.
    const auto onReturnFromShop = [popup = Ref(this)] {
        if (popup) popup->TryBuy();
    };
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({.closeCallback = onReturnFromShop});
}

bool BuyBoostUI::TryBuy() {
    if (!BoostsBuyManager::BuyBoosts(currentBoostType)) return false;
    SoundManager::PlaySFXSound(AllAudioType::WaiterUpgraded);
    // Published before the dismissal, and only after the pack is in stock, so a listener can use
    // the booster at once.
    OnPurchaseDone.Publish(currentBoostType);
    frame->Dismiss();
    return true;
}

}  // namespace vantorel
