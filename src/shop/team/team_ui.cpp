/*
 * Shows the team's level and sells the next one. UpgradePopup() puts the level, the stats and the
 * price on screen and keeps that price in `upgradeCost`, which OnUpgradeClicked() charges. A paid
 * upgrade is stored at once, and DoUpgrade() then plays it out: shake, flying stars, growing bars,
 * applause, and a last UpgradePopup(). `purchaseRunning` blocks a second purchase for all of that
 * time, while `upgradeAnimating` covers just the part after the shake and blocks taps on the
 * cards.
 */
#include "shop/team/team_ui.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/sound/sound_manager.h"
#include "core/vfx/vfx_system.h"
#include "core/wallet/wallet.h"
#include "engine/animation/rig.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "shop/team/team_figure.h"
#include "shop/team/team_level.h"
#include "shop/team/team_stat_row.h"
#include "shop/widgets/character_selector.h"
#include "shop/widgets/stars_panel.h"
#include "shop/widgets/two_currency_buy_button.h"

namespace vantorel {
namespace {

constexpr CharacterType kDefaultCharacter = CharacterType::FLYNN;
constexpr float kShakeSeconds = 1;
/// The panel is nearly as wide as the screen.
constexpr float kShakeStrength = 0.04f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kSecondsBetweenStars = 0.5f;
constexpr float kBarSeconds = 1;
constexpr float kCelebrationSeconds = 1.5f;
/// Of a figure, in its own units.
constexpr Vec2 kChest{0, 2.4f};

}  // namespace

void TeamUI::OnEnable() {
    // Comes first because it fills `allWaiters`, which card taps and flying stars index by
    // character type.
    DressFigures();
    UpgradePopup();
    characterSelector->SetActiveCharacter(kDefaultCharacter);
}

void TeamUI::OnDisable() {
    // If the tab closes before DoUpgrade() reaches its end, flags left set would block purchases
    // and card taps when it opens again.
    purchaseRunning = false;
    upgradeAnimating = false;
}

void TeamUI::OnCharacterSelected(CharacterType type) {
    // A wave now would cut off the cheer of a figure that a star has just reached.
    if (upgradeAnimating) return;
    characterSelector->SetActiveCharacter(type);
    allWaiters[static_cast<size_t>(type)]->React("Wave");
}

void TeamUI::UpgradePopup() {
    const TeamUpgradesData& table = team::Table();
    const int topLevel = table.GetMaxTeamUpgradeLevel();
    // The table may end below the stored level, and Row() throws for a level it lacks: level 3
    // with a table up to 2 shows row 2.
    const int level = std::min(team::Level(), topLevel);
    const WaiterStats& now = table.Row(level).stats;
    const WaiterStats& top = table.Row(topLevel).stats;
    const TeamUpgradeData* next = team::NextUpgrade();

    starsInPopup->ShowStars(level);
    for (const CharacterType type : EnumValues<CharacterType>()) characterSelector->StarsOf(type).ShowStars(level);
    timeRow->Show(now.WaitTime, next ? std::optional(next->stats.WaitTime) : std::nullopt, top.WaitTime);
    tipsRow->Show(now.CoinsEarn, next ? std::optional<float>(next->stats.CoinsEarn) : std::nullopt, top.CoinsEarn);
    topLevelMark->SetActive(!next);
    upgradeButton->GetObject().SetActive(next != nullptr);
    if (!next) return;
    // The split into coins and gems depends on the coins held now, so it is right only for the
    // wallet as it stands at this call.
    upgradeCost = ComplexCost::Get(next->cost, Global<Wallet>().TotalCoin());
    upgradeButton->SetCost(upgradeCost, next->cost);
}

void TeamUI::OnUpgradeClicked() {
    const TeamUpgradeData* next = team::NextUpgrade();
    // TryPay() stands last, so nothing is charged while a purchase is being shown or when there is
    // no next level.
    if (purchaseRunning || !next || !TryPay(upgradeCost)) return;
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::WaiterUpgrade, {{"WaiterUpgrade", next->cost}});
    // Stored before the animation starts, so that leaving halfway does not lose a paid level.
    team::StoreUpgrade();
    SoundManager::PlaySFXSound(AllAudioType::WaiterUpgraded);
    DoUpgrade();
}

Routine TeamUI::DoUpgrade() {
    // StoreUpgrade() has already run, so this is the level just bought, and also the number of the
    // star that pops and flies.
    const int level = team::Level();
    purchaseRunning = true;
    Global<VFXSystem>().PlayOneShot("ButtonBoost", upgradeButton->GetObject());
    // A shake still under way would otherwise leave the panel at an odd scale for the new one to
    // start from.
    CompleteTweens(*popup);
    ShakeScale(popup, kShakeSeconds, kShakeStrength);
    starsInPopup->PopStar(level);
    co_await Seconds(kShakeSeconds);

    upgradeAnimating = true;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        SendStar(type, level);
        co_await Seconds(kSecondsBetweenStars);
    }
    // The last star left half a second ago and flies for 1.5, so it lands just as the one-second
    // growth ends.
    timeRow->GrowToNext(kBarSeconds);
    tipsRow->GrowToNext(kBarSeconds);
    co_await Seconds(kBarSeconds);

    tobrin->GetAnimator().Play("Applause");
    Global<VFXSystem>().PlayOneShot("Celebration", GetObject());
    co_await Seconds(kCelebrationSeconds);
    upgradeAnimating = false;
    purchaseRunning = false;
    // Has to wait until here: it sets the bars to the new level, which would wipe out the growth
    // from the old one.
    UpgradePopup();
}

void TeamUI::SendStar(CharacterType type, int level) {
    const Ref<TeamUpgradeCharacterAnimation> figure = allWaiters[static_cast<size_t>(type)];
    const Ref<StarsPanel> stars = characterSelector->StarsOf(type);
    const Vec2 target = figure->GetObject().ToWorld(kChest);
    // The captures are copies because the callback runs 1.5 seconds later, after this call has
    // returned and perhaps after DressFigures() has replaced the figure.
    Global<VFXSystem>().PlayCurved("Stars", starsInPopup->GetStarPosition(level), target, kFlightSeconds, [=] {
        if (!figure) return;
        Global<VFXSystem>().PlayAt("WaiterHighlight", target);
        SoundManager::PlaySFXSound("StarCollect");
        figure->React("Cheer");
        stars->PopStar(level);
    });
}

}  // namespace vantorel
