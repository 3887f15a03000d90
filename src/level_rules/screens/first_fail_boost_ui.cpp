#include "level_rules/screens/first_fail_boost_ui.h"

#include "core/motion/scale_effects.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/boosts_buy_manager.h"
#include "level_rules/boosters/boosts_ingame_data.h"
#include "level_rules/boosters/boosts_resources.h"
#include "level_rules/screens/goal_result.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/purchases/in_app_events.h"

namespace vantorel {
namespace {

/// A finger that is still busy in the kitchen must not spend gems.
constexpr float kButtonsDelay = 0.6f;
constexpr float kOfferY = 62;

}  // namespace

void FirstFailBoostUi::Wire() {
    Object& body = MakeFrame({1120, 900});
    frame->title->SetKey(data.popupTitle);
    frame->close->OnTap(this, &FirstFailBoostUi::OnCloseClicked);
    AddChef("Worried");
    AddOffer(body);
    AddGoalResult(body, level, {.anchor = anchor::kTop, .at = {0, -6}});
    ui::Text(body, "fail_keep_playing", ui::kBody, {.at = {0, -150}, .size = {980, 0}});
    AddButtons(body);
    ui::GemsIndicator(GetObject(), {.anchor = anchor::kTopRight, .at = {-ui::kGap, -ui::kGap}});
    GetEvent<BoostAmountChangedEvent>().Subscribe(this, [this] { UpdateBoostData(); });
    UpdateBoostData();
}

void FirstFailBoostUi::AddOffer(Object& body) {
    const bool showsLostGoal = !data.goalFailImage.empty();
    const Vec2 place{showsLostGoal ? 170 : 0, kOfferY};
    ui::Rays(body, {.at = place, .size = {480, 480}});
    if (showsLostGoal) {
        ui::Icon(body, data.goalFailImage, {.at = {-250, kOfferY}, .size = {170, 170}});
        ui::Icon(body, "ui/arrow", {.at = {-66, kOfferY}, .size = {100, 100}});
    }
    Image& boostImage = ui::Icon(body, BoostsResources::GetSprite(data.booster), {.at = place, .size = {260, 260}});
    boostImage.GetObject().Add<PingPongScaler>(1.07f, 1.4f);
    boostAmountText = ui::Value(body, "Amount", ui::kTitle, {.at = place + Vec2{190, -90}, .size = {170, 0}});
}

void FirstFailBoostUi::AddButtons(Object& body) {
    Object& row = ui::Row(body, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 10}});
    row.SetScale(0);
    TweenScale(row, 1, 0.3f, Ease::OutBack).SetDelay(kButtonsDelay);
    showAds = ui::IconTextButton(row, "WatchAd", "ui/video", "fail_free", ui::Tint::Purple, {.size = {330, 130}});
    showAds->OnTap(this, &FirstFailBoostUi::OnContinueWithAdsClick).GetObject().SetActive(adsAvailable);

    ui::PushButton& button =
        ui::TextButton(row, "Continue", data.continueButtonText, ui::Tint::Green, {.size = {650, 130}});
    continueText = button.OnTap(this, &FirstFailBoostUi::OnContinueClick).Caption();
    const ui::CounterParts cost =
        ui::Counter(button.Face(), "Price", "ui/gem", {.anchor = anchor::kRight, .at = {-20, 10}, .size = {170, 80}});
    cost.value.SetText(std::to_string(data.continueCost));
    price = cost.root;
}

void FirstFailBoostUi::UpdateBoostData() {
    if (decided) return;
    const BoostsIngameData& inventory = BoostsIngameData::Instance();
    const int owned = inventory.GetBoostAmount(data.booster);
    const bool mustBuy = !inventory.CanUse(data.booster);
    boostAmountText->SetText(owned > 0 ? fmt::format("×{}", owned) : "");
    price->SetActive(mustBuy);
    continueText->GetObject().Stretch(22, 5, mustBuy ? price->Size().x + 26 : 22, 20);
}

void FirstFailBoostUi::OnCloseClicked() {
    if (!seasonWarning.Confirm() || std::exchange(decided, true)) return;
    Dismiss();
    OnClosed.Publish();
}

void FirstFailBoostUi::OnContinueClick() {
    if (decided) return;
    if (BoostsIngameData::Instance().CanUse(data.booster) ||
        BoostsBuyManager::BuyBoosts(data.booster, 1, data.continueCost)) {
        ApplyBoostAndClosePopup(false);
    } else {
        GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({});
    }
}

void FirstFailBoostUi::OnContinueWithAdsClick() {
    showAds->SetInteractable(false);
    const auto watched = [popup = Ref(this)] {
        if (popup && !popup->decided) popup->ApplyBoostAndClosePopup(true);
    };
    const auto cancelled = [button = showAds] {
        if (button) button->GetObject().SetActive(false);
    };
    Global<AdManager>().ShowVideo("fail_and_continue", watched, cancelled);
}

void FirstFailBoostUi::ApplyBoostAndClosePopup(bool freeApply) {
    decided = true;
    Dismiss();
    OnContinued.Publish(freeApply);
    Boosts::ApplyBoost(data.booster, freeApply);
}

}  // namespace vantorel
