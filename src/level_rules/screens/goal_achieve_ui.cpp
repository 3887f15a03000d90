/*
 * Builds the screen for a won level and plays its rewards in timed steps. Wire lays everything
 * out, then starts AwardStar and CountReward side by side, each pacing itself with waits counted
 * from that moment. The wallet has been paid before the screen opens, so the star and coin
 * counters begin at lower figures and climb to the real ones. AddBonus runs when the ad panel
 * reports a paid bonus and raises both coin counters again. The close button and the Continue
 * button share one exit, which leads to the lobby directly or by way of an interstitial ad.
 */
#include "level_rules/screens/goal_achieve_ui.h"

#include <algorithm>

#include "core/model/ads_settings.h"
#include "core/model/level_data.h"
#include "core/model/progress.h"
#include "core/motion/pops.h"
#include "core/motion/prize_animation.h"
#include "core/services/chest_challenge.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/wallet.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_records.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/screens/friends_goal.h"
#include "level_rules/screens/goal_result.h"
#include "level_rules/screens/reward_cards.h"
#include "level_rules/screens/watch_ad_panel.h"
#include "monetization/ads/ad_manager.h"

namespace vantorel {
namespace {

// In the chef's own coordinates; CountReward turns it into a world position from which the coins
// set off.
constexpr Vec2 kChefsHand{120, 420};
constexpr float kStarDelay = 1;
constexpr float kStarFlightSeconds = 1.1f;
/// The coins set off so that they land as the count-up starts.
constexpr float kCoinsDelay = 2.4f;
constexpr float kCountDelay = 3.4f;
constexpr float kCountSeconds = 1;
constexpr float kWalletDelay = 3.5f;
constexpr float kComboPopSeconds = 0.35f;
constexpr float kComboCountDelay = 0.5f;
constexpr int kBonusBursts = 3;
constexpr float kAdLoadingSeconds = 2;
/// The goal board stands beside the frame, opposite the chef, in the room that a 16:9 or 4:3 screen leaves there.
constexpr float kBoardScale = 0.66f;

}  // namespace

void GoalAchieveUI::Wire() {
    // The ad panel needs a reward above zero to raise. It takes the spot of the goal result, so
    // only one of the two is shown.
    const bool withAdPanel = level.Data().adsPanelType == ADSPanelType::moreCoins && coinEarned > 0;
    // MakeFrame sets `frame`, which AddChef and the title and close lines use, so it has to come
    // first.
    Object& body = MakeFrame({1120, 930});
    frame->title->SetKey("level_complete", level.CurrentLevelOfGame());
    frame->close->OnTap(this, &GoalAchieveUI::Continue);
    AddChef("Cheer");
    // A box of the size that the smaller board is drawn at keeps its right edge at the anchor.
    Object& boardPlace =
        ui::Box(GetObject(), "FriendsGoalPlace",
                {.anchor = anchor::kRight, .at = {-16, -20}, .size = FriendsGoalUI::kUsualSize * kBoardScale});
    FriendsGoalUI::Make(boardPlace, false).GetObject().SetScale(kBoardScale);
    cards = RewardCards::Make(body, level.Data().DifficultyLevel, withAdPanel, seasonCoins);
    if (withAdPanel) {
        WatchAdPanel::Make(body, coinEarned, {.at = {0, -156}}).OnBonusPaid.Subscribe(this, &GoalAchieveUI::AddBonus);
    } else {
        AddGoalResult(body, level, {.at = {0, -156}});
    }
    ui::TextButton(body, "Continue", "level_continue", ui::Tint::Green, {.anchor = anchor::kBottom, .size = {460, 0}})
        .OnTap(this, &GoalAchieveUI::Continue);
    const int wallet = Global<Wallet>().TotalCoin();
    // The wallet already holds the whole reward, combo coins included. With 500 in it, 120 earned
    // and 20 of those from combos, the tally starts at 380 and climbs to 480; CountReward brings
    // it to 500 later. The max keeps the start from dropping below zero.
    txtGameCoin = AddWalletTally(GetObject(), std::max(0, wallet - coinEarned));
    txtGameCoin->CountTo(wallet - comboCoins, kCountSeconds, kWalletDelay);
    Global<VFXSystem>().PlayOneShot("ConfettiRain", ui::Box(GetObject(), "Sky", {.anchor = anchor::kTop}));
    if (const auto& addChest = Global<LevelChestCollectable>().add) addChest(GetObject(), true);
    AwardStar();
    CountReward();
}

Routine GoalAchieveUI::AwardStar() {
    const int stars = Global<Wallet>().TotalStar();
    const ui::CounterParts counter = ui::Counter(GetObject(), "Stars", "ui/star", ui::kTopRightCorner);
    // The new star is already in the total, so the counter opens one short: with 12 stars it reads
    // 11 while the star is on its way.
    counter.value.SetText(std::to_string(stars - 1));
    co_await Seconds(kStarDelay);
    Global<VFXSystem>().PlayOneShot("Celebration", cards->starImg);
    PulseHit(cards->starImg);
    const Vec2 from = cards->starImg->WorldPosition();
    const Vec2 to = counter.icon.GetObject().WorldPosition();
    PrizeAnimation& star = PrizeAnimation::Create("Stars", from);
    star.GetObject().SetSorting(layer::kPopup, GetObject().EffectiveSorting().order);
    star.Play(from, VFXComponent::CalcutaleMiddlePoint(from, to), to, &counter.value, stars - 1, stars,
              kStarFlightSeconds);
}

Routine GoalAchieveUI::CountReward() {
    co_await Seconds(kCoinsDelay);
    cards->RevealCoins();
    // A reward of zero still gets its card revealed, but no coins fly and nothing is counted.
    if (coinEarned == 0) co_return;
    FlyPrize(frame->panel->Find("Chef")->ToWorld(kChefsHand));
    co_await Seconds(kCountDelay - kCoinsDelay);
    // The regular coins count from 3.4 to 4.4 s, the combo coins pop in until 4.75 s and the last
    // count begins at 5.25 s. The tally's first count ends at 4.5 s, so its second one does not
    // cut into it.
    cards->rewardCoins->CountTo(coinEarned - comboCoins, kCountSeconds);
    co_await Seconds(kCountSeconds);
    if (comboCoins == 0) co_return;
    cards->ShowComboCoins(comboCoins, kComboPopSeconds);
    co_await Seconds(kComboPopSeconds);
    cards->rewardCoins->CountTo(coinEarned, kCountSeconds, kComboCountDelay);
    txtGameCoin->CountTo(Global<Wallet>().TotalCoin(), kCountSeconds, kComboCountDelay);
}

// Coins pour in for as long as the count-up waits.
Routine GoalAchieveUI::AddBonus(int coinsWithBonus, Vec2 from) {
    cards->rewardCoins->CountTo(coinsWithBonus, kCountSeconds, kWalletDelay);
    // The target is read here, so the bonus must be in the wallet before OnBonusPaid is raised.
    txtGameCoin->CountTo(Global<Wallet>().TotalCoin(), kCountSeconds, kWalletDelay);
    for (int i = 0; i < kBonusBursts; ++i) {
        FlyPrize(from);
        // Three bursts, 3.5 / 3 or about 1.17 s apart, fill the wait before both counters move.
        co_await Seconds(kWalletDelay / kBonusBursts);
    }
}

void GoalAchieveUI::FlyPrize(Vec2 from) {
    Object& to = cards->coinImg;
    // The hit runs after FlyPrize has returned. The capture refers to the coin picture itself, not
    // to a local, so it holds for as long as that picture exists.
    const auto hit = [&to] {
        Global<VFXSystem>().PlayOneShot("GoalHit", to);
        PulseHit(to);
    };
    FlyEarning(level.Pools(), GetObject(),
               {.kind = EarningKind::Prize, .from = from, .to = to.WorldPosition(), .hit = hit});
}

void GoalAchieveUI::Continue() {
    // The exchange yields the old value: the first tap gets false and goes on, later taps get true
    // and stop, so the leave is announced once.
    if (std::exchange(leaving, true)) return;
    level.AnnounceLeave(LevelCompletionStatus::Win);
    AdManager& ads = Global<AdManager>();
    const bool adIsDue = Progress::LevelsWon() >= Global<AdsSettings>().StartsAtLevel && ads.canShowInterstitialAd;
    if (adIsDue && ads.IsInterstitialReady()) {
        LeaveByInterstitial();
    } else {
        level.GoToLobby();
    }
}

Task<> GoalAchieveUI::LeaveByInterstitial() {
    Object& adLoadingScreen = ui::Shade(GetObject(), ui::kShade.WithAlpha(0.88f));
    adLoadingScreen.SetName("AdLoadingScreen");
    Object& spinner = ui::Icon(adLoadingScreen, "ui/spinner", {.at = {0, 60}, .size = {140, 140}}).GetObject();
    TweenRotation(spinner, -360, 1, Ease::Linear).SetLoops(kForever);
    ui::Text(adLoadingScreen, "level_ad_break", ui::kCaption, {.at = {0, -80}, .size = {1200, 0}});
    co_await Seconds(kAdLoadingSeconds);
    // The ad may outlast this screen, so the callback holds a Ref and does nothing if the screen
    // is gone.
    const auto switchToLobby = [screen = Ref(this)] {
        if (screen) screen->level.GoToLobby();
    };
    const auto shown = [switchToLobby] {
        level_records::RecordInterstitial();
        switchToLobby();
    };
    // The first callback records the interstitial and then leaves; the second leaves without
    // recording one. Both lead to the lobby, so the player isn't left on the loading shade.
    Global<AdManager>().ShowInterstitialAd(shown, switchToLobby);
}

}  // namespace vantorel
