/*
 * Runs a level-complete screen on which a star card and a coin card are dealt, then counted up.
 * Wire builds the frame and the cards before it starts AwardStar and CountReward, which run side
 * by side on their own waits and use the icons and label that AddCards stored. The regular coins
 * are in the wallet from the start, whereas CountReward has the level pay the combo coins midway,
 * just before the tally counts them. AddBonus replays the coin flight for a paid bonus, and
 * Continue is the single way out, with or without an ad.
 */
#include "level_rules/screens/goal_achive_ui.h"

#include "core/motion/prize_animation.h"
#include "core/save/data_utils.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/hearts.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "level/config/level_data.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_records.h"
#include "level_rules/hud/earning_animations.h"
#include "level_rules/screens/goal_result.h"
#include "level_rules/screens/watch_ad_panel.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/ads_settings.h"

namespace vantorel {
namespace {

// A pose relative to the parent: an offset, a turn and one scale factor for both axes. It serves
// as the fixed pose of the whole hand and as the pose in which a dealt card comes to rest.
struct CardData {
    Vec2 position;
    float rotation;
    float size;
};

// The hand of cards, and each card in it.
constexpr CardData kCompositionWithAds{{0, 0}, 0, 1};
// Used when the goal result stands in for the ad panel. The hand is a tenth larger and is shifted
// down within a table that AddCards has raised.
constexpr CardData kCompositionAlone{{0, -102}, 0, 1.1f};
constexpr CardData kLeftCard{{-96.5f, 97.5f}, 14, 0.95f};
constexpr CardData kMiddleCard{{120, 118}, -3.6f, 0.95f};

// The later card is dealt from 0.45 to 0.95 s, so both cards lie still when the star takes off.
constexpr float kStarDelay = 1;
constexpr float kStarFlightSeconds = 1.1f;
/// The coins set off so that they land as the count-up starts.
constexpr float kCoinsDelay = 2.4f;
constexpr float kCountDelay = 3.4f;
constexpr float kCountSeconds = 1;
// Starts the wallet tally 0.1 s after the card's own count, and sets how long AddBonus keeps coins
// flying.
constexpr float kWalletDelay = 3.5f;
constexpr float kComboPopSeconds = 0.35f;
constexpr float kComboCountDelay = 0.5f;
constexpr int kBonusBursts = 3;
constexpr float kAdLoadingSeconds = 2;

void Apply(Object& object, const CardData& data) {
    object.SetPosition(data.position);
    object.SetRotation(data.rotation);
    object.SetScale(data.size);
}

/// It is dealt after `delay`.
Object& AddCard(Object& hand, std::string name, Sprite face, const CardData& data, float delay) {
    Object& card = ui::Panel(hand, std::move(name), face, {});
    // Each card starts invisible at the hand's centre, turned 60 further than its resting angle.
    // The left card thus spins from 74 back to 14 while it grows and slides out, and OutBack
    // carries it slightly past its pose before it settles. The pose is set at once, so nothing
    // shows during the delay.
    Apply(card, {{0, 0}, data.rotation + 60, 0});
    TweenPosition(card, data.position, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenRotation(card, data.rotation, 0.5f, Ease::OutBack).SetDelay(delay);
    TweenScale(card, data.size, 0.5f, Ease::OutBack).SetDelay(delay);
    return card;
}

Object& AddCardIcon(Object& card, Sprite icon) {
    return ui::Icon(card, icon, {.at = {0, 32}, .size = {136, 136}}).GetObject();
}

Label& AddCardAmount(Object& card) {
    return ui::Value(card, "Amount", ui::Sized(ui::kTitle, 48), {.at = {0, -80}, .size = {168, 64}});
}

}  // namespace

void GoalAchiveUI::Wire() {
    // Without coins there is nothing for the videos to raise, so the goal result is shown even on
    // a level of the moreCoins type.
    const bool withAdPanel = level.Data().adsPanelType == ADSPanelType::moreCoins && coinEarned > 0;
    Object& body = MakeFrame({1120, 930});
    frame->title->SetKey("level_complete", level.CurrentLevelOfGame());
    frame->close->OnTap(this, &GoalAchiveUI::Continue);
    AddChef("Cheer");
    AddCards(body, withAdPanel);
    if (withAdPanel) {
        WatchAdPanel::Make(body, coinEarned, {.at = {0, -150}}).OnBonusPaid.Subscribe(this, &GoalAchiveUI::AddBonus);
    } else {
        AddGoalResult(body, level, {.at = {0, -170}});
    }
    ui::TextButton(body, "Continue", "level_continue", ui::Tint::Green, {.anchor = anchor::kBottom, .size = {460, 0}})
        .OnTap(this, &GoalAchiveUI::Continue);
    // The combo coins are not in the wallet yet, so only the regular part is taken off. With 120
    // earned, 20 of them from combos, and 480 in the wallet, the tally runs from 380 to 480.
    txtGameCoin = AddWalletTally(GetObject(), std::max(0, Hearts::Instance().TotalCoin() - (coinEarned - comboCoins)));
    txtGameCoin->CountTo(Hearts::Instance().TotalCoin(), kCountSeconds, kWalletDelay);
    VFXSystem::Instance().PlayOneShot("ConfettiRain", ui::Box(GetObject(), "Sky", {.anchor = anchor::kTop}));
    AwardStar();
    // For a reward of zero the routine is not started and the coin card keeps its initial 0.
    if (coinEarned > 0) CountReward();
}

void GoalAchiveUI::AddCards(Object& body, bool withAdPanel) {
    // Without the ad panel the table's lift and the hand's shift work together: 118 - 1.45 * 102
    // is about -30, so the hand ends up slightly below where it sits with the panel, at a total
    // scale of 1.45 * 1.1, about 1.6.
    Object& table = body.AddChild("Cards", {-14, withAdPanel ? 0 : 118});
    table.SetScale(1.45f);
    Object& hand = table.AddChild("Composition");
    Apply(hand, withAdPanel ? kCompositionWithAds : kCompositionAlone);
    ui::Rays(hand, {.at = {10, 108}, .size = {370, 370}});

    Object& starCard = AddCard(hand, "StarCard", "results/card_star", kLeftCard, 0.25f);
    // Kept as the place where AwardStar's flight begins.
    starImg = AddCardIcon(starCard, "ui/star");
    AddCardAmount(starCard).SetText("+1");
    Object& coinCard = AddCard(hand, "CoinCard", "results/card_coins", kMiddleCard, 0.45f);
    // Kept as the target of FlyPrize, and ShowComboCoins uses its parent to place the sticker.
    coinImg = AddCardIcon(coinCard, "ui/coin");
    rewardCoins = CountUpText::Make(AddCardAmount(coinCard), 0);
}

Routine GoalAchiveUI::AwardStar() {
    const int stars = Hearts::Instance().TotalStar();
    const ui::CounterParts counter =
        ui::Counter(GetObject(), "Stars", "ui/star", {.anchor = anchor::kTopRight, .at = {-ui::kGap, -ui::kGap}});
    // The total already counts the star just won, so the figure starts one lower and the flight is
    // given both values, such as 11 and 12.
    counter.value.SetText(std::to_string(stars - 1));
    co_await Seconds(kStarDelay);
    VFXSystem::Instance().PlayOneShot("Celebration", starImg);
    PulseHit(starImg);
    const Vec2 from = starImg->WorldPosition();
    const Vec2 to = counter.icon.GetObject().WorldPosition();
    PrizeAnimation& star = PrizeAnimation::Create("Stars", from);
    // Puts the flying star on the popup layer at this screen's own order, so it is sorted along
    // with the screen it crosses.
    star.GetObject().SetSorting(layer::kPopup, GetObject().EffectiveSorting().order);
    star.Play(from, VFXComponent::CalcutaleMiddlePoint(from, to), to, &counter.value, stars - 1, stars,
              kStarFlightSeconds);
}

Routine GoalAchiveUI::CountReward() {
    co_await Seconds(kCoinsDelay);
    // AddChef names the chef's box "Chef" under the panel, and this lookup depends on that name.
    // The point is given in the chef's coordinates.
    FlyPrize(frame->panel->Find("Chef")->ToWorld({120, 420}));
    co_await Seconds(kCountDelay - kCoinsDelay);
    rewardCoins->CountTo(coinEarned - comboCoins, kCountSeconds);
    co_await Seconds(kCountSeconds);
    if (comboCoins == 0) co_return;
    ShowComboCoins();
    co_await Seconds(kComboPopSeconds);
    // The payment has to come before the tally's target is read two lines below; otherwise the
    // tally would count to the sum it already shows. The card needs no such care, since its target
    // is the fixed `coinEarned`.
    level.PayComboCoins();
    rewardCoins->CountTo(coinEarned, kCountSeconds, kComboCountDelay);
    txtGameCoin->CountTo(Hearts::Instance().TotalCoin(), kCountSeconds, kComboCountDelay);
}

void GoalAchiveUI::ShowComboCoins() {
    // The sticker hangs beside the coin icon under the same parent, so it moves and tilts with
    // that parent, with its own turn of -8 on top.
    Object& sticker = coinImg->Parent()->AddChild("ComboCoins", {156, 50});
    sticker.SetRotation(-8);
    ui::Icon(sticker, "ui/goal_combos", {.at = {0, 30}, .size = {84, 84}});
    ui::Value(sticker, "Caption", ui::Sized(ui::kCaption, 28), {.at = {0, -42}, .size = {150, 84}})
        .SetKey("level_combo_coins", comboCoins);
    // Starts from nothing and grows to full size in the 0.35 s that CountReward waits before it
    // pays and counts.
    sticker.SetScale(0);
    TweenScale(sticker, 1, kComboPopSeconds, Ease::OutBack);
    SoundManager::PlaySFXSound(AllAudioType::Combo4x);
}

// Coins pour in for as long as the count-up waits.
Routine GoalAchiveUI::AddBonus(int coinsWithBonus, Vec2 from) {
    rewardCoins->CountTo(coinsWithBonus, kCountSeconds, kWalletDelay);
    // Reads the wallet once, when the bonus is reported, so the bonus must have been paid by then.
    txtGameCoin->CountTo(Hearts::Instance().TotalCoin(), kCountSeconds, kWalletDelay);
    for (int i = 0; i < kBonusBursts; ++i) {
        FlyPrize(from);
        // The bursts leave at about 0, 1.17 and 2.33 s, and the counters start at 3.5 s.
        co_await Seconds(kWalletDelay / kBonusBursts);
    }
}

void GoalAchiveUI::FlyPrize(Vec2 from) {
    // Binds to the picture itself, so the hit callback can keep the reference after this method
    // has returned.
    Object& to = coinImg;
    const auto hit = [&to] {
        VFXSystem::Instance().PlayOneShot("GoalHit", to);
        PulseHit(to);
    };
    FlyEarning(level.Pools(), GetObject(),
               {.kind = EarningKind::Prize, .from = from, .to = to.WorldPosition(), .hit = hit});
}

void GoalAchiveUI::Continue() {
    // Both the close button and the Continue button end up here. The flag is set by the first tap,
    // so a second one cannot announce the leave again or start another ad.
    if (std::exchange(leaving, true)) return;
    level.AnnounceLeave(LevelCompletionStatus::Win);
    AdManager& ads = Global<AdManager>();
    const bool adIsDue =
        DataUtils::GetTotalsLevelsPlayed() >= Global<AdsSettings>().StartsAtLevel && ads.canShowInterstitialAd;
    // An ad that is due but not ready is skipped rather than waited for.
    if (adIsDue && ads.IsInterstitialReady()) {
        LeaveByInterstitial();
    } else {
        level.GoToLobby();
    }
}

Task<> GoalAchiveUI::LeaveByInterstitial() {
    Object& adLoadingScreen = ui::Shade(GetObject(), ui::kShade.WithAlpha(0.88f));
    adLoadingScreen.SetName("AdLoadingScreen");
    Object& spinner = ui::Icon(adLoadingScreen, "ui/spinner", {.at = {0, 60}, .size = {140, 140}}).GetObject();
    TweenRotation(spinner, -360, 1, Ease::Linear).SetLoops(kForever);
    ui::Text(adLoadingScreen, "level_ad_break", ui::kCaption, {.at = {0, -80}, .size = {1200, 0}});
    co_await Seconds(kAdLoadingSeconds);
    // Runs when the ad is over, by which time the screen may have been destroyed; the Ref is
    // tested before the level is touched.
    const auto switchToLobby = [screen = Ref(this)] {
        if (screen) screen->level.GoToLobby();
    };
    const auto shown = [switchToLobby] {
        level_records::RecordInterstitial();
        switchToLobby();
    };
    // Only the first callback records an interstitial; the second goes straight to the lobby.
    Global<AdManager>().ShowInterstitialAd(shown, switchToLobby);
}

}  // namespace vantorel
