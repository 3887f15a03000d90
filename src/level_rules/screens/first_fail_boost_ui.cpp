/*
 * Builds the panel that follows a loss and turns the player's answer into at most one outcome,
 * giving up or going on with the booster. Closing, spending and watching a video all meet at
 * `decided`: whichever finishes first sets it, and the others then do nothing. The booster stock
 * decides whether Continue uses one or buys one, and each change of stock refreshes the amount and
 * the price.
 */
#include "level_rules/screens/first_fail_boost_ui.h"

#include "core/events/in_app_events.h"
#include "core/model/level_data.h"
#include "core/motion/scale_effects.h"
#include "core/ui/kit.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/boosters/boosts_buy_manager.h"
#include "level_rules/goals/main_goal.h"
#include "level_rules/screens/difficulty_look.h"
#include "level_rules/screens/goal_result.h"
#include "level_rules/screens/season_card.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

/// From this share of the goal on, the panel says how little is missing.
constexpr float kCloseShare = 0.6f;

}  // namespace

void FirstFailBoostUi::Wire() {
    Object& body = MakeFrame({1120, 900});
    frame->title->SetKey(data.popupTitle);
    frame->close->OnTap(this, &FirstFailBoostUi::OnCloseClicked);
    AddChef("Worried");
    AddOffer(body);
    AddGoalResult(body, level, {.anchor = anchor::kTop, .at = {0, -6}});
    AddEncouragement(body);
    AddButtons(body);
    LevelFailedGameEventView::Add(body);
    ui::GemsIndicator(GetObject(), ui::kTopRightCorner);
    GetEvent<BoostAmountChangedEvent>().Subscribe(this, [this] { UpdateBoostData(); });
    // The event tells only of later changes, so the first fill is done by hand. It must follow
    // AddOffer and AddButtons, which make the labels and the price it writes to.
    UpdateBoostData();
}

void FirstFailBoostUi::AddOffer(Object& body) {
    Object& stage = AddStage(body, level.Data().DifficultyLevel, {.at = {0, 48}, .size = {1000, 340}});
    const bool showsLostGoal = !data.goalFailImage.empty();
    // With a picture of the lost goal, the booster moves right to 170 to leave room for the medal
    // at -280 and the arrow between them; without one it stands in the middle.
    const Vec2 place{showsLostGoal ? 170 : 0, 0};
    AddStageLight(stage, place);
    if (showsLostGoal) {
        Object& lostGoal = ui::Icon(stage, "ui/medal", {.at = {-280, 0}, .size = {220, 220}}).GetObject();
        ui::Icon(lostGoal, data.goalFailImage, {.at = {0, 4}, .size = {140, 140}});
        Object& arrow = ui::Icon(stage, "ui/arrow", {.at = {-90, 0}, .size = {110, 110}}).GetObject();
        TweenPositionX(arrow, -62, 0.5f, Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    }
    Image& boostImage = ui::Icon(stage, BoostsResources::GetSprite(data.booster), {.at = place, .size = {270, 270}});
    boostImage.GetObject().Add<PingPongScaler>(1.07f, 1.4f);
    boostAmountText = ui::Value(stage, "Amount", ui::kTitle, {.at = place + Vec2{200, -100}, .size = {170, 0}});
}

void FirstFailBoostUi::AddEncouragement(Object& body) {
    Label& text = ui::Value(body, "Encouragement", ui::kBody, {.at = {0, -172}, .size = {980, 0}});
    const int reached = level.CurrentMainGoalValue();
    const int goal = level.Data().MainGoalValue;
    // Having 40 of 50 is a share of 0.8, so the text names the missing 10. A loss by the secondary
    // goal is left out because the main goal may be complete by then, leaving nothing missing to
    // name.
    if (data.failType != FailedType::Secondary && GoalShare(reached, goal) >= kCloseShare) {
        text.SetKey("fail_so_close", goal - reached);
    } else {
        text.SetKey("fail_keep_playing");
    }
}

void FirstFailBoostUi::AddButtons(Object& body) {
    Object& row = ui::Row(body, ui::kGap, {.anchor = anchor::kBottom, .at = {0, 10}});
    showAds = ui::IconTextButton(row, "WatchAd", "ui/video", "fail_free", ui::Tint::Purple, {.size = {330, 130}});
    // Without ads the button is still made but hidden, so `showAds` is set either way.
    showAds->OnTap(this, &FirstFailBoostUi::OnContinueWithAdsClick).GetObject().SetActive(adsAvailable);

    ui::PushButton& button =
        ui::Spends(ui::TextButton(row, "Continue", data.continueButtonText, ui::Tint::Green, {.size = {650, 130}}));
    continueText = button.OnTap(this, &FirstFailBoostUi::OnContinueClick).Caption();
    const ui::CounterParts cost =
        ui::Counter(button.Face(), "Price", "ui/gem", {.anchor = anchor::kRight, .at = {-20, 10}, .size = {170, 80}});
    cost.value.SetText(std::to_string(data.continueCost));
    // Kept so that UpdateBoostData can hide the price and read its width.
    price = cost.root;
}

void FirstFailBoostUi::UpdateBoostData() {
    // Once the panel is on its way out, a change of stock no longer alters its look.
    if (decided) return;
    const BoostsIngameData& inventory = Global<BoostsIngameData>();
    const int owned = inventory.GetBoostAmount(data.booster);
    // CanUse decides, not the amount owned. OnContinueClick asks the same, so the price is on show
    // just when a tap would try to buy.
    const bool mustBuy = !inventory.CanUse(data.booster);
    boostAmountText->SetText(owned > 0 ? fmt::format("x{}", owned) : "");
    price->SetActive(mustBuy);
    // Keeps the caption clear of the price: the margin on that side is 170 + 26 = 196 while the
    // price shows, and 22 otherwise.
    continueText->GetObject().Stretch(22, 5, mustBuy ? price->Size().x + 26 : 22, 20);
}

void FirstFailBoostUi::OnCloseClicked() {
    // The order matters: `decided` is set only after the season warning has let the close through,
    // so a close that is held back leaves the panel usable. A further tap finds it already set and
    // publishes nothing.
    if (!seasonWarning.Confirm() || std::exchange(decided, true)) return;
    frame->Dismiss();
    OnClosed.Publish();
}

void FirstFailBoostUi::OnContinueClick() {
    if (decided) return;
    // Buying is tried only when the stock cannot be used, and then for one booster. If it fails,
    // the purchase panel opens and `decided` stays false, so the player can come back and tap
    // again.
    if (Global<BoostsIngameData>().CanUse(data.booster) ||
        BoostsBuyManager::BuyBoosts(data.booster, 1, data.continueCost)) {
        ApplyBoostAndClosePopup(false);
    } else {
        GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({});
    }
}

void FirstFailBoostUi::OnContinueWithAdsClick() {
    // Blocks a second video while one runs. Nothing here enables the button again: a cancelled
    // video hides it, so the offer is good for one try.
    showAds->SetInteractable(false);
    // The panel may be gone or decided by the time the video ends, hence the weak reference and
    // the test; without them the level could be continued twice.
    const auto watched = [popup = Ref(this)] {
        if (popup && !popup->decided) popup->ApplyBoostAndClosePopup(true);
    };
    const auto cancelled = [button = showAds] {
        if (button) button->GetObject().SetActive(false);
    };
    Global<AdManager>().ShowVideo("fail_and_continue", watched, cancelled);
}

void FirstFailBoostUi::ApplyBoostAndClosePopup(bool freeApply) {
    // Set before anything is published or applied, so that whatever those calls set off finds the
    // choice already made. `freeApply` is true only when a video has paid.
    decided = true;
    frame->Dismiss();
    OnContinued.Publish(freeApply);
    Boosts::ApplyBoost(data.booster, freeApply);
}

}  // namespace vantorel
